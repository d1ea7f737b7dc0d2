#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorva::output {

// Sends text to the printer. Empty on success, otherwise a short message in Italian.
class Printer {
 public:
  virtual ~Printer() = default;
  virtual std::optional<std::string> Print(std::string_view utf8_text) = 0;
};

// The system's print spooler: `lp`, found on PATH and started with an argument vector (no
// shell), the text on its standard input.
class SpoolerPrinter : public Printer {
 public:
  std::optional<std::string> Print(std::string_view utf8_text) override;
};

}  // namespace quorva::output
