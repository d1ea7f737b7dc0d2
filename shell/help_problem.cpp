/*
 * Builds the help for a problem's input values and for its worked result. PromptInfoOf describes
 * one value, with a unit and an example chosen from its symbol or its reader. ProblemWorking
 * collects inputs, steps and results in a map from symbol to number, and WithNumbers uses the map
 * to rewrite each formula. The order of filling matters, because a formula can show only the
 * numbers already in the map.
 */
#include "shell/help_problem.hpp"

#include <map>
#include <string>

namespace quorva::shell {
namespace {

bool IsPercent(std::string_view symbol) {
  return !symbol.empty() && symbol.back() == '%';
}

bool IsAmount(std::string_view symbol) {
  return symbol == "C" || symbol == "M" || symbol == "A" || symbol == "RP";
}

// The symbol is tested before the reader, so a percentage or an amount keeps its own text even
// when it is read as a count. An empty result makes PromptInfoOf leave the unit out.
std::string UnitOf(const Value& value) {
  if (IsPercent(value.symbol)) {
    return "Si scrive in percentuale, senza il segno %: 5 vuol dire 5 %, cioè 0.05 nei "
           "calcoli.";
  }
  if (IsAmount(value.symbol)) {
    return "È un importo, in una valuta qualsiasi; si scrive senza separatori delle migliaia "
           "(1000000, non 1'000'000 né 1.000.000).";
  }
  if (value.reader == Reader::kCount) return "È un numero intero.";
  return {};
}

std::string ExampleOf(const Value& value) {
  if (IsPercent(value.symbol)) return "4.5";
  if (IsAmount(value.symbol)) return "25000";
  // Has to precede the general count case, which would otherwise answer "10" for these two
  // symbols.
  if (value.symbol == "m" || value.symbol == "k") return "12";
  if (value.reader == Reader::kCount) return "10";
  return "10.5";
}

// Code points of a symbol or a formula token: letters, digits after the first, %, ^ not.
bool IsSymbolChar(char32_t ch) {
  return (ch >= U'A' && ch <= U'Z') || (ch >= U'a' && ch <= U'z') || (ch >= U'0' && ch <= U'9') ||
         ch == U'%' || ch == U'ä' || ch == U'Σ' || ch == U'_';
}

std::string Pretty(std::string_view formula) {
  std::string text(formula);
  // The blanks belong to the match, so a sign without them, as in "-5", stays as it is. The
  // replacement does not contain the pattern, so the loop ends.
  for (std::size_t at = text.find(" * "); at != std::string::npos; at = text.find(" * ", at))
    text.replace(at, 3, " · ");
  for (std::size_t at = text.find(" - "); at != std::string::npos; at = text.find(" - ", at))
    text.replace(at, 3, " − ");
  return text;
}

// The right-hand side of every equation of the formula with the known symbols replaced by
// their numbers: "M = C * (1 + i)^n" -> "M = 1000 · (1 + 0.05)^10".
std::string WithNumbers(std::string_view formula, const std::map<std::u32string, Extended>& known) {
  const std::u32string text = console::DecodeUtf8(Pretty(formula));
  std::u32string out;
  bool right_side = false;
  for (std::size_t at = 0; at < text.size();) {
    const char32_t ch = text[at];
    // A comma ends one equation and starts the next, whose left side must again keep its symbols.
    if (ch == U'=') right_side = true;
    if (ch == U',') right_side = false;
    if (!IsSymbolChar(ch)) {
      out += ch;
      ++at;
      continue;
    }
    // Takes the longest run of symbol characters, so "i%" is looked up as one name and not as "i"
    // followed by a percent sign.
    std::size_t end = at;
    while (end < text.size() && IsSymbolChar(text[end]))
      ++end;
    const std::u32string token = text.substr(at, end - at);
    const auto found = known.find(token);
    // Names missing from the map, and plain numbers such as 100, are copied unchanged.
    if (right_side && found != known.end()) {
      out += console::DecodeUtf8(FullValue(found->second));
    } else {
      out += token;
    }
    at = end;
  }
  return console::EncodeUtf8(out);
}

// The name a step defines, when its label is an equation ("i = i% / 100" defines i).
std::u32string DefinedName(std::string_view label) {
  // A left side with blanks or operators, such as "1 + i", is no single name and gives an empty
  // result, so the step is shown but not stored under a name.
  const auto equals = label.find(" = ");
  if (equals == std::string_view::npos) return {};
  const std::u32string name = console::DecodeUtf8(label.substr(0, equals));
  for (char32_t ch : name) {
    if (!IsSymbolChar(ch)) return {};
  }
  return name;
}

std::string Trim(std::string text) {
  const auto first = text.find_first_not_of(' ');
  const auto last = text.find_last_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// The result rows that show a result, as the screen writes them.
std::string PrintedResults(const Problem& problem, const Case& worked) {
  std::string printed;
  for (const Line& line : problem.rows) {
    // One result field is enough to keep the whole row, with its labels and other fields.
    bool shows_result = false;
    for (const Piece& piece : line.pieces) {
      if (const auto* field = std::get_if<Field>(&piece)) {
        shows_result = shows_result || field->source == Field::Source::kResult;
      }
    }
    if (!shows_result) continue;
    if (!printed.empty()) printed += ";  ";
    printed += Trim(LineText(line, worked));
  }
  return printed;
}

}  // namespace

PromptInfo PromptInfoOf(const Value& value) {
  PromptInfo info;
  info.limit = value.limit;
  info.checked_alone = value.checked;
  std::string meaning;
  if (!value.symbol.empty()) meaning = std::string(value.symbol) + ": ";
  meaning += std::string(value.meaning) + ".";
  const std::string unit = UnitOf(value);
  if (!unit.empty()) meaning += " " + unit;
  info.value = ValueMeaning{meaning, ExampleOf(value)};
  return info;
}

Working ProblemWorking(const Problem& problem, const Case& worked) {
  std::map<std::u32string, Extended> known;
  // Stops at the shorter of the two lists, so a case with fewer values than the problem is not
  // read past its end.
  for (std::size_t k = 0; k < problem.values.size() && k < worked.values.size(); ++k) {
    known[console::DecodeUtf8(problem.values[k].symbol)] = worked.values[k];
  }
  Working working;
  for (const auto& step : worked.solution.working) {
    const std::u32string name = DefinedName(step.label);
    // A step that defines a name already in the map replaces its number for the formulas below.
    if (!name.empty()) known[name] = step.value;
    working.steps.push_back({std::string(Pretty(step.label)), {}, step.value});
  }
  std::string formulas;
  std::string numbers;
  for (std::size_t k = 0; k < problem.results.size(); ++k) {
    const Result& result = problem.results[k];
    // Leaves before anything is appended, so a result without a computed value adds no formula,
    // step or note.
    if (k >= worked.solution.results.size()) break;
    if (!formulas.empty()) {
      formulas += ";  ";
      numbers += ";  ";
    }
    formulas += Pretty(result.formula);
    numbers += WithNumbers(result.formula, known);
    working.steps.push_back({std::string(result.symbol), {}, worked.solution.results[k]});
    working.notes.push_back(std::string(result.symbol) + ": " + std::string(result.meaning) + ".");
    // Stored after its own formula has been written, so later results can show this number on
    // their right-hand side.
    known[console::DecodeUtf8(result.symbol)] = worked.solution.results[k];
  }
  working.formula = formulas;
  working.with_numbers = numbers;
  working.printed = PrintedResults(problem, worked);
  return working;
}

}  // namespace quorva::shell
