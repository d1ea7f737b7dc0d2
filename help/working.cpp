#include "help/working.hpp"

#include <string>
#include <string_view>
#include <vector>

#include "numeric/general_format.hpp"

namespace quorva::help {
namespace {

constexpr int kSignificantDigits = 18;
// Between the formulas of a working that has several.
constexpr std::string_view kFormulaSeparator = ";  ";

}  // namespace

std::string FullValue(numeric::Extended value) {
  if (value == 0.0L) return "0";
  const std::string text = numeric::FormatGeneral(value, kSignificantDigits);
  // The minus sign of the text, not a hyphen (an exponent keeps its own, as typed: 2e-2).
  if (!text.empty() && text.front() == '-') return "−" + text.substr(1);
  return text;
}

std::vector<std::string> WorkingParagraphs(const Working& working) {
  std::vector<std::string> lines;
  // Each formula on its own line, under the one before.
  auto one_a_line = [&lines](const std::string& heading, const std::string& formulas) {
    std::size_t from = 0;
    for (std::string prefix = heading;; prefix = std::string(heading.size(), ' ')) {
      const std::size_t end = formulas.find(kFormulaSeparator, from);
      lines.push_back(prefix + formulas.substr(from, end - from));
      if (end == std::string::npos) return;
      from = end + kFormulaSeparator.size();
    }
  };
  one_a_line("Formula:       ", working.formula);
  if (!working.with_numbers.empty()) one_a_line("Con i numeri:  ", working.with_numbers);
  lines.emplace_back();
  for (const auto& step : working.steps) {
    std::string line = "  " + step.name;
    if (!step.how.empty()) line += " = " + step.how;
    if (step.shows_value) line += " = " + FullValue(step.value);
    lines.push_back(line);
  }
  for (const auto& note : working.notes) {
    if (&note == &working.notes.front()) lines.emplace_back();
    lines.push_back(note);
  }
  if (!working.printed.empty()) {
    lines.emplace_back();
    lines.push_back("Sullo schermo: " + working.printed);
  }
  lines.insert(lines.end(), working.rounded.begin(), working.rounded.end());
  return lines;
}

}  // namespace quorva::help
