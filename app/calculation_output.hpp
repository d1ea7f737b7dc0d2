#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/calculation.hpp"

namespace quorva::app {

// What standard output receives for each calculation.
enum class OutputFormat {
  kReport,  // the report or listing as a print hands it to the spooler
  kCsv,
  kJson,
  kSvg,  // a plan's chart as one SVG picture; the command gives it a single plan only
};

// A format the command offers besides the report, as its options and its help show it.
struct FormatOption {
  std::string_view option;  // "--csv"
  OutputFormat format;
  // Its lines in the command's help, after the option's column.
  std::vector<std::string_view> help;
  bool with_batch = true;  // false: one calculation only, not with "-"
};

// The formats in the order of the usage and the help: --csv, --json, --svg. The command's
// options, usage and help are made from this list, so a further format is one more entry here
// and one more case in CalculationOutput::Next (and its writer).
const std::vector<FormatOption>& FormatOptions();

// Writes calculations one after another in one format: the texts of Begin, each Calculation
// and End, joined, are the whole standard output. A batch gives each JSON object its input line
// and puts the objects in one array; consecutive results of one code share one CSV header.
class CalculationOutput {
 public:
  // `printed_text` gives the report or listing as a print hands it to the spooler.
  CalculationOutput(OutputFormat format, bool batch,
                    std::function<std::string(const Calculation&)> printed_text)
      : format_(format), batch_(batch), printed_text_(std::move(printed_text)) {}

  std::string Begin() const;
  std::string Next(const Calculation& calculation, std::optional<int> line);
  std::string End() const;

 private:
  OutputFormat format_;
  bool batch_;
  std::function<std::string(const Calculation&)> printed_text_;
  int written_ = 0;
  std::string last_csv_header_;  // with the code it belongs to
};

}  // namespace quorva::app
