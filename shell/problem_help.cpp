#include "shell/problem_help.hpp"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "numeric/decimal.hpp"
#include "numeric/number_format.hpp"

namespace quorva::shell {
namespace {

bool IsPercent(std::string_view symbol) {
  return !symbol.empty() && symbol.back() == '%';
}

bool IsAmount(std::string_view symbol) {
  return symbol == "C" || symbol == "M" || symbol == "A" || symbol == "RP";
}

std::string UnitOf(const Value& value) {
  if (IsPercent(value.symbol)) {
    return "Si scrive senza il segno %: 5 vuol dire 5 %, cioè 0.05 nei calcoli.";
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
  if (value.symbol == "m" || value.symbol == "k") return "12";
  if (value.reader == Reader::kCount) return "10";
  return "10.5";
}

// Code points of a symbol or a formula token: letters, digits after the first, %, ^ not.
bool IsSymbolChar(char32_t ch) {
  return (ch >= U'A' && ch <= U'Z') || (ch >= U'a' && ch <= U'z') || (ch >= U'0' && ch <= U'9') ||
         ch == U'%' || ch == U'ä' || ch == U'Σ' || ch == U'_';
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
    text.replace(at, from.size(), to);
    at += to.size();
  }
}

// The formulas of the descriptions as a textbook writes them.
std::string Pretty(std::string_view formula) {
  std::string text(formula);
  ReplaceAll(text, ", Real6", " (reale di 6 byte)");
  ReplaceAll(text, ", senza l'arrotondamento a 6 byte", " (senza arrotondamento)");
  ReplaceAll(text, " <= ", " ≤ ");
  for (std::size_t at = text.find(" * "); at != std::string::npos; at = text.find(" * ", at))
    text.replace(at, 3, " · ");
  for (std::size_t at = text.find(" - "); at != std::string::npos; at = text.find(" - ", at))
    text.replace(at, 3, " − ");
  return text;
}

// "(169.81)" becomes "169.81": parentheses that held an expression and now hold one number.
std::u32string WithoutBareParentheses(const std::u32string& text) {
  std::u32string out;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == U'(') {
      const std::size_t close = text.find(U')', at);
      const std::u32string inside =
          close == std::u32string::npos ? U"" : text.substr(at + 1, close - at - 1);
      const bool number = !inside.empty() &&
                          inside.find_first_not_of(U"0123456789.e+-−") == std::u32string::npos &&
                          inside.find(U' ') == std::u32string::npos;
      if (number) {
        out += inside;
        at = close;
        continue;
      }
    }
    out += text[at];
  }
  return out;
}

// The numbers known so far: symbols (C, i, n) and expressions already computed ("v^n").
struct KnownNumbers {
  std::map<std::u32string, Extended> symbols;
  std::vector<std::pair<std::u32string, Extended>> expressions;  // the longest first
};

// The right-hand side of every equation of the formula with the known numbers put in:
// "M = C * (1 + i)^n" -> "M = 1000 · (1 + 0.05)^10". With `use_expressions` an expression
// already computed is replaced by its value ("(1 − v^n) / i" -> "(1 − 0.6139...) / 0.05"). An
// expression without "=" is all right-hand side.
std::string WithNumbers(std::string_view formula, const KnownNumbers& known, bool use_expressions) {
  const std::u32string text = console::DecodeUtf8(Pretty(formula));
  std::u32string out;
  bool right_side = text.find(U'=') == std::u32string::npos;
  for (std::size_t at = 0; at < text.size();) {
    const char32_t ch = text[at];
    if (ch == U'=') right_side = true;
    if (ch == U',') right_side = false;
    if (right_side && use_expressions) {
      bool replaced = false;
      for (const auto& [expression, value] : known.expressions) {
        if (text.compare(at, expression.size(), expression) == 0) {
          out += console::DecodeUtf8(help::FullValue(value));
          at += expression.size();
          replaced = true;
          break;
        }
      }
      if (replaced) continue;
    }
    if (!IsSymbolChar(ch)) {
      out += ch;
      ++at;
      continue;
    }
    std::size_t end = at;
    while (end < text.size() && IsSymbolChar(text[end]))
      ++end;
    const std::u32string token = text.substr(at, end - at);
    const auto found = known.symbols.find(token);
    if (right_side && found != known.symbols.end()) {
      out += console::DecodeUtf8(help::FullValue(found->second));
    } else {
      out += token;
    }
    at = end;
  }
  return console::EncodeUtf8(WithoutBareParentheses(out));
}

void KnowExpression(KnownNumbers& known, std::string_view expression, Extended value) {
  std::u32string text = console::DecodeUtf8(Pretty(expression));
  if (text.size() < 3) return;  // a bare symbol is known by its name
  known.expressions.emplace_back(std::move(text), value);
  std::stable_sort(known.expressions.begin(), known.expressions.end(),
                   [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
}

// The name a step defines, when its label is an equation ("i = i% / 100" defines i).
std::u32string DefinedName(std::string_view label) {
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
    bool shows_result = false;
    for (const Piece& piece : line.pieces) {
      if (const auto* field = std::get_if<Field>(&piece)) {
        shows_result = shows_result || field->source == Field::Source::kResult;
      }
    }
    if (!shows_result) continue;
    if (!printed.empty()) printed += ";  ";
    std::string text = Trim(LineText(line, worked));
    // The columns of the screen are not needed on one line.
    for (auto at = text.find("  "); at != std::string::npos; at = text.find("  "))
      text.erase(at, 1);
    printed += text;
  }
  return printed;
}

// The typed values that the result rows show rounded, each with what the working used.
std::vector<std::string> RoundedValues(const Problem& problem, const Case& worked) {
  std::vector<std::string> notes;
  for (const Line& line : problem.rows) {
    for (const Piece& piece : line.pieces) {
      const auto* field = std::get_if<Field>(&piece);
      if (field == nullptr || field->source != Field::Source::kValue ||
          field->kind != Field::Kind::kReal) {
        continue;
      }
      const auto k = static_cast<std::size_t>(field->index);
      if (k >= worked.values.size() || k >= problem.values.size()) continue;
      const Extended typed = worked.values[k];
      const std::string shown = Trim(numeric::FormatReal(typed, field->width, field->decimals));
      const auto read_back = numeric::ParseDecimal(shown);
      if (read_back && *read_back == typed) continue;
      const std::string to = field->decimals == 0 ? "all'unità"
                             : field->decimals == 1
                                 ? "a un decimale"
                                 : "a " + std::to_string(field->decimals) + " decimali";
      notes.push_back("Sullo schermo " + std::string(problem.values[k].symbol) + " = " + shown +
                      " è arrotondato " + to + ": i calcoli usano il valore scritto, " +
                      help::FullValue(typed) + ".");
    }
  }
  return notes;
}

}  // namespace

help::PromptInfo PromptInfoOf(const Value& value) {
  help::PromptInfo info;
  info.limit = value.limit;
  info.checked_alone = value.checked;
  info.accepted = value.accepted;
  std::string meaning;
  if (!value.symbol.empty()) meaning = std::string(value.symbol) + ": ";
  meaning += std::string(value.meaning) + ".";
  const std::string unit = UnitOf(value);
  if (!unit.empty()) meaning += " " + unit;
  info.value = help::ValueMeaning{meaning, ExampleOf(value)};
  return info;
}

help::Working ProblemWorking(const Problem& problem, const Case& worked) {
  KnownNumbers known;
  for (std::size_t k = 0; k < problem.values.size() && k < worked.values.size(); ++k) {
    known.symbols[console::DecodeUtf8(problem.values[k].symbol)] = worked.values[k];
  }
  const std::size_t results = std::min(problem.results.size(), worked.solution.results.size());
  // The results are known numbers too: a step may name one (N in "v^N").
  for (std::size_t k = 0; k < results; ++k)
    known.symbols[console::DecodeUtf8(problem.results[k].symbol)] = worked.solution.results[k];

  help::Working working;
  std::set<std::u32string> defined;

  for (const auto& step : worked.solution.working) {
    // Words after a comma describe the value; only the expression before them gets numbers.
    const std::string expression = step.label.substr(0, step.label.find(", "));
    const std::u32string name = DefinedName(step.label);
    const auto equals = expression.find(" = ");
    const std::string right =
        name.empty() || equals == std::string::npos ? expression : expression.substr(equals + 3);
    // A step that computes an earlier expression again (the power without its 6-byte rounding,
    // for comparison) starts from the same numbers, not from the earlier value, and later steps
    // keep using the value the result was computed from.
    const std::u32string pretty_right = console::DecodeUtf8(Pretty(right));
    KnownNumbers without_it = known;
    std::erase_if(without_it.expressions,
                  [&](const auto& known_one) { return known_one.first == pretty_right; });
    const bool again = without_it.expressions.size() != known.expressions.size();
    std::string how = WithNumbers(right, without_it, true);
    if (how == Pretty(right)) how.clear();
    working.steps.push_back({Pretty(step.label), how, step.value, step.shows_value});
    defined.insert(console::DecodeUtf8(Pretty(expression)));
    if (!name.empty()) {
      known.symbols[name] = step.value;
      defined.insert(name);
    }
    if (!again) KnowExpression(known, right, step.value);
  }

  // The formulas with the values typed and those of the steps: i rather than i% / 100.
  for (std::size_t k = 0; k < results; ++k) {
    const std::string_view formula = problem.results[k].formula;
    if (formula.empty()) continue;
    const std::string separator = working.formula.empty() ? "" : ";  ";
    working.formula += separator + Pretty(formula);
    working.with_numbers += separator + WithNumbers(formula, known, false);
  }

  for (std::size_t k = 0; k < results; ++k) {
    const Result& result = problem.results[k];
    working.notes.push_back(std::string(result.symbol) + ": " + std::string(result.meaning) + ".");
    // A result that a step already showed is not shown again.
    if (defined.contains(console::DecodeUtf8(Pretty(result.symbol)))) continue;
    std::string name(result.symbol);
    std::string how;
    if (!result.from_steps.empty()) {
      name += " = " + Pretty(result.from_steps);
      how = WithNumbers(result.from_steps, known, true);
    } else {
      // The first equation of the formula, with every number it uses.
      const std::string_view formula = result.formula.substr(0, result.formula.find(", "));
      const auto equals = formula.find(" = ");
      if (equals != std::string_view::npos) {
        const std::string_view right = formula.substr(equals + 3);
        how = WithNumbers(right, known, true);
        if (how == Pretty(right)) how.clear();
      }
    }
    working.steps.push_back({name, how, worked.solution.results[k]});
  }
  if (problem.remarks) {
    for (auto& remark : problem.remarks(worked))
      working.notes.push_back(std::move(remark));
  }
  working.printed = PrintedResults(problem, worked);
  working.rounded = RoundedValues(problem, worked);
  return working;
}

}  // namespace quorva::shell
