#include "shell/working.hpp"

#include <string>
#include <vector>

#include "numeric/general_format.hpp"

namespace quorva::shell {
namespace {

constexpr int kSignificantDigits = 18;

}  // namespace

std::string FullValue(numeric::Extended value) {
  if (value == 0.0L) return "0";
  return numeric::FormatGeneral(value, kSignificantDigits);
}

std::vector<std::string> WorkingParagraphs(const Working& working) {
  std::vector<std::string> lines;
  lines.push_back("Formula:       " + working.formula);
  if (!working.with_numbers.empty()) lines.push_back("Con i numeri:  " + working.with_numbers);
  lines.emplace_back();
  for (const auto& step : working.steps) {
    std::string line = "  " + step.name + " = ";
    if (!step.how.empty()) line += step.how + " = ";
    line += FullValue(step.value);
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
  return lines;
}

}  // namespace quorva::shell
