/*
 * Builds the help text for the calculation codes by walking the problem list and turning each
 * value and result into wrapped lines. The small helpers feed one another: limits become grouped
 * digits, these join the meaning as bounds, and HelpLine lays the result out in columns. A code
 * for which FindPlan returns nothing takes its values straight from its description, while a plan
 * takes them from two lists of dialogue values. No state is kept between calls.
 */
#include "app/calculation_help.hpp"

#include <algorithm>
#include <string_view>

#include "amortization/plan_parameters.hpp"
#include "amortization/plan_problem.hpp"
#include "app/calculation_codes.hpp"
#include "app/problems.hpp"
#include "numeric/number_format.hpp"
#include "shell/problem.hpp"

namespace quorva::app {
namespace {

constexpr std::size_t kTextColumn = 15;
constexpr std::size_t kWidth = 79;

// Bytes of the form 10xxxxxx continue a character and are not counted, so "più" is 4 bytes but 3
// columns. Measuring with size() would wrap accented text too early.
std::size_t CodePoints(std::string_view utf8) {
  std::size_t count = 0;
  for (const char c : utf8)
    count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return count;
}

// One entry: the symbol in its column, then the text wrapped within the width under its start.
std::string HelpLine(std::string_view lead, std::string_view symbol, std::string_view text) {
  std::string line = std::string(lead) + std::string(symbol);
  std::size_t used = CodePoints(line);
  // A lead and symbol too long for the column still get one space: the 9-character "      -> "
  // with "k RP QK QI DR" makes 22, so its text starts at 23. Continuation lines go back to column
  // 15.
  line.append(used < kTextColumn ? kTextColumn - used : 1, ' ');
  used = std::max(used + 1, kTextColumn);
  bool first = true;
  std::string out;
  std::size_t start = 0;
  while (start < text.size()) {
    auto end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view word = text.substr(start, end - start);
    // The first word is never wrapped, which avoids a line holding a symbol alone. A later word
    // may end exactly at column 79; the 1 is the space before it.
    if (!first && used + 1 + CodePoints(word) > kWidth) {
      out += line + "\n";
      line = std::string(kTextColumn, ' ');
      used = kTextColumn;
    } else if (!first) {
      line += ' ';
      ++used;
    }
    first = false;
    line += word;
    used += CodePoints(word);
    // After the last word this steps past the end of the text, which ends the loop.
    start = end + 1;
  }
  return out + line + "\n";
}

// A limit as the prompts write it: 100'000'000.
std::string Grouped(numeric::Extended limit) {
  std::string digits = numeric::FormatReal(limit, 0, 0);
  // The position is signed so that short numbers go to zero or below and get no mark. Working from
  // the right keeps the remaining positions valid: 100000000 has 9 digits and takes marks at 6,
  // then at 3.
  for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
    digits.insert(static_cast<std::size_t>(at), "'");
  return digits;
}

std::string ValueHelp(const shell::Value& value) {
  std::string bounds;
  if (value.reader == shell::Reader::kCount) bounds = "intero";
  if (value.limit) {
    // A limit takes precedence over the plain positive check, so a count with limit 1000 reads
    // "intero, max. 1'000".
    bounds += (bounds.empty() ? "" : ", ") + std::string("max. ") + Grouped(*value.limit);
  } else if (value.checked) {
    bounds += (bounds.empty() ? "" : ", ") + std::string("maggiore di 0");
  }
  std::string text(value.meaning);
  // After a meaning that ends in parentheses, the bounds follow a semicolon, not another pair.
  if (!bounds.empty()) text += text.ends_with(')') ? "; " + bounds : " (" + bounds + ")";
  return HelpLine("      ", value.symbol, text);
}

std::string ResultsHelp(const shell::Problem& problem) {
  std::string help;
  for (const auto& result : problem.results)
    help += HelpLine("      -> ", result.symbol, result.meaning);
  return help;
}

std::string TitleOf(const shell::Problem& problem) {
  const std::string title = std::string(problem.title.text) + std::string(problem.title.stressed) +
                            std::string(problem.title.text_end);
  const auto first = title.find_first_not_of(' ');
  return first == std::string::npos ? "" : title.substr(first);
}

}  // namespace

std::string CodesHelp() {
  std::string help;
  for (const shell::Problem* problem : AllProblems()) {
    help += "\n  " + std::string(problem->code) + "  " + TitleOf(*problem) + "\n";
    if (amortization::FindPlan(problem->code) == nullptr) {
      for (const auto& value : problem->values)
        help += ValueHelp(value);
      help += ResultsHelp(*problem);
      continue;
    }
    // The plans: the nominal path's values, then the effective path's rate.
    help += "      " + PlanValuesPattern() + "\n";
    const std::vector<shell::Value> nominal = amortization::DialogueValues(true);
    help += ValueHelp(nominal[0]);
    help += HelpLine("      ", "N, E", kRateKindMeaning);
    for (std::size_t k = 1; k < nominal.size(); ++k)
      help += ValueHelp(nominal[k]);
    // Only the last value of the effective path is listed, so the rate must stay last in that
    // list, and neither list may be empty.
    help += ValueHelp(amortization::DialogueValues(false).back());
    help += ResultsHelp(*problem);
    help += HelpLine("      -> ", "k RP QK QI DR", "il piano, una riga per periodo");
  }
  return help;
}

}  // namespace quorva::app
