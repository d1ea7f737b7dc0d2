#include "app/calculation_codes.hpp"

#include <cctype>
#include <utility>

#include "amortization/plan_formats.hpp"
#include "amortization/plan_parameters.hpp"
#include "amortization/plan_problem.hpp"
#include "app/problems.hpp"
#include "app/word_excerpt.hpp"
#include "shell/problem.hpp"

namespace quorva::app {
namespace {

using numeric::Extended;

constexpr std::string_view kRateKindMessage = "Scrivere N se il tasso è nominale, E se è effettivo";

// The messages stand in a box on the screen, framed by blanks; on a line of their own the words
// are enough.
std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return "";
  const auto last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

std::string Upper(std::string_view word) {
  std::string upper(word);
  for (char& c : upper)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

// "C i% n"
std::string Symbols(const std::vector<shell::Value>& values) {
  std::string out;
  for (const shell::Value& value : values)
    out += (out.empty() ? "" : " ") + std::string(value.symbol);
  return out;
}

Refusal RefusalOf(const shell::Value& value, std::string_view word, std::string_view message) {
  return Refusal{
      "",
      std::string(value.symbol) + " = " + Excerpt(word) + " (" + std::string(value.meaning) + ")",
      Trimmed(message)};
}

// The screen's refusal as the command line tells it: the value and the word typed for it, or
// only the message where the values are refused together or a prompt could not be made.
Refusal RefusalOfWords(const shell::Problem& problem, const std::vector<std::string_view>& words,
                       const shell::Refusal& refusal) {
  if (refusal.value == shell::Refusal::kAfterValues || refusal.at_prompt) {
    return Refusal{"", "", Trimmed(refusal.message)};
  }
  const auto k = static_cast<std::size_t>(refusal.value);
  return RefusalOf(problem.values[k], words[k], refusal.message);
}

// The words as the text typed at the prompts, one a value; none beyond the last word.
shell::TypedText Typed(const std::vector<std::string_view>& words) {
  return [&words](std::size_t k, const std::string&) -> std::optional<std::string> {
    if (k >= words.size()) return std::nullopt;
    return std::string(words[k]);
  };
}

// The first field of the screen's result rows that shows the quantity, in its format; the
// report's where the rows do not show it.
std::optional<shell::Field> ScreenField(const shell::Problem& problem, shell::Field::Source source,
                                        int index) {
  for (const auto* lines : {&problem.rows, &problem.report}) {
    for (const shell::Line& line : *lines) {
      for (const shell::Piece& piece : line.pieces) {
        const auto* field = std::get_if<shell::Field>(&piece);
        if (field != nullptr && field->source == source && field->index == index) return *field;
      }
    }
  }
  return std::nullopt;
}

std::string Shown(const shell::Problem& problem, const shell::Case& worked,
                  shell::Field::Source source, int index, std::string_view otherwise) {
  const auto field = ScreenField(problem, source, index);
  if (!field) return std::string(otherwise);
  return Trimmed(shell::LineText(shell::Line{{*field}}, worked));
}

Calculation ResultCalculation(const shell::Problem& problem,
                              const std::vector<std::string_view>& words, shell::Case worked) {
  Calculation calculation;
  calculation.code = std::string(problem.code);
  for (std::size_t k = 0; k < problem.values.size(); ++k) {
    calculation.inputs.push_back(
        {std::string(problem.values[k].symbol), worked.values[k],
         Shown(problem, worked, shell::Field::Source::kValue, static_cast<int>(k), words[k])});
  }
  for (std::size_t k = 0; k < problem.results.size(); ++k) {
    calculation.results.push_back(
        {std::string(problem.results[k].symbol), worked.solution.results[k],
         Shown(problem, worked, shell::Field::Source::kResult, static_cast<int>(k), "")});
  }
  calculation.write_file = [&problem, worked = std::move(worked)](output::OutputFiles& files) {
    files.WriteReport(shell::ReportOf(problem, worked));
  };
  return calculation;
}

CalculationOutcome CalculateResult(const shell::Problem& problem,
                                   const std::vector<std::string_view>& words) {
  if (words.size() != problem.values.size()) {
    return UsageError{std::string(problem.code) + " richiede " +
                      std::to_string(problem.values.size()) + " valori (" +
                      Symbols(problem.values) +
                      "); valori scritti: " + std::to_string(words.size())};
  }
  shell::Dialogue dialogue = shell::AcceptValues(problem, Typed(words));
  if (const auto* refusal = std::get_if<shell::Refusal>(&dialogue)) {
    return RefusalOfWords(problem, words, *refusal);
  }
  // As many words as values: the text cannot run out.
  return ResultCalculation(problem, words, std::get<shell::Case>(std::move(dialogue)));
}

std::optional<bool> NominalRate(std::string_view word) {
  if (word == "N" || word == "n") return true;
  if (word == "E" || word == "e") return false;
  return std::nullopt;
}

ShownValue Amount(std::string_view name, Extended x) {
  return ShownValue{std::string(name), x, Trimmed(amortization::FormatScheduleAmount(x))};
}

CalculationOutcome CalculatePlan(const amortization::PlanProblem& plan,
                                 const std::vector<std::string_view>& words) {
  const shell::Problem& problem = *plan.problem;
  const auto usage = [&] {
    return UsageError{std::string(problem.code) + " richiede i valori " + PlanValuesPattern() +
                      "; valori scritti: " + std::to_string(words.size())};
  };
  if (words.size() < 2) return usage();
  const auto nominal = NominalRate(words[1]);
  if (nominal && words.size() != amortization::DialogueValues(*nominal).size() + 1) {
    return usage();
  }

  // A is asked before the rate kind, the other values after it; with a rate kind that is
  // neither N nor E only A is asked.
  const shell::Problem& dialogue = amortization::DialogueProblem(nominal.value_or(false));
  std::vector<std::string_view> typed{words[0]};
  if (nominal) typed.insert(typed.end(), words.begin() + 2, words.end());
  shell::Dialogue asked = shell::AcceptValues(dialogue, Typed(typed));
  if (const auto* refusal = std::get_if<shell::Refusal>(&asked)) {
    return RefusalOfWords(dialogue, typed, *refusal);
  }
  if (std::holds_alternative<shell::TextRanOut>(asked)) {
    return Refusal{"",
                   std::string(kRateKindSymbol) + " = " + Excerpt(words[1]) + " (" +
                       std::string(kRateKindMeaning) + ")",
                   std::string(kRateKindMessage)};
  }
  const shell::Case& path = std::get<shell::Case>(asked);
  const std::vector<Extended>& accepted = path.values;
  // A, n, i%: on the nominal path i% = j% / m.
  const std::vector<Extended>& values = path.solution.results;
  // The dialogue has made every check of the values; what is left is the plan's own.
  shell::Outcome outcome = problem.compute(values);
  if (const auto* refusal = std::get_if<shell::Refusal>(&outcome)) {
    return Refusal{"", "", Trimmed(refusal->message)};
  }
  shell::Case worked{values, std::get<shell::Solution>(outcome)};

  Calculation calculation;
  calculation.code = std::string(problem.code);
  // A, n and i% as the plan's header and listing show them; m and j% appear only in the
  // dialogue, as typed.
  const auto input_shown = [](const shell::Value& value, Extended x, std::string_view word) {
    if (value.symbol == "A") return Trimmed(amortization::FormatPlanCapital(x));
    if (value.symbol == "i%") return Trimmed(amortization::FormatPlanRate(x));
    if (value.symbol == "n") return std::to_string(static_cast<std::int16_t>(x));
    return std::string(word);
  };
  const std::vector<shell::Value>& order = dialogue.values;
  calculation.inputs.push_back({"A", accepted[0], input_shown(order[0], accepted[0], words[0])});
  calculation.inputs.push_back({std::string(kRateKindSymbol), std::nullopt, *nominal ? "N" : "E"});
  for (std::size_t k = 1; k < order.size(); ++k) {
    calculation.inputs.push_back(
        {std::string(order[k].symbol), accepted[k], input_shown(order[k], accepted[k], typed[k])});
  }
  if (*nominal) {
    calculation.results.push_back(
        {"i%", values[2], Trimmed(amortization::FormatPlanRate(values[2]))});
  }
  for (std::size_t k = 0; k < problem.results.size(); ++k) {
    const Extended x = worked.solution.results[k];
    calculation.results.push_back(
        {std::string(problem.results[k].symbol), x, Trimmed(plan.result_shown(x))});
  }
  calculation.write_file = [&problem, worked](output::OutputFiles& files) {
    files.WriteListing(problem.code, [&](output::LineSink& out) { problem.listing(worked, out); });
  };
  calculation.rows = [&plan, worked](const std::function<void(const ShownRow&)>& each) {
    plan.rows(worked, [&each](std::int16_t k, const amortization::PlanRow& row) {
      each(ShownRow{k,
                    {Amount("RP", row.payment), Amount("QK", row.principal),
                     Amount("QI", row.interest), Amount("DR", row.debt)}});
    });
  };
  calculation.chart = [&plan, worked] { return plan.chart(worked); };
  return calculation;
}

}  // namespace

bool IsResultCode(std::string_view code) {
  const std::string upper = Upper(code);
  return FindProblem(upper) != nullptr && amortization::FindPlan(upper) == nullptr;
}

std::string PlanValuesPattern() {
  const auto path = [](bool nominal) {
    const std::string values = Symbols(amortization::DialogueValues(nominal));
    // The rate kind stands right after A.
    const auto after_capital = values.find(' ');
    return values.substr(0, after_capital) + (nominal ? " N" : " E") + values.substr(after_capital);
  };
  return path(true) + " oppure " + path(false);
}

CalculationOutcome Calculate(std::string_view code, const std::vector<std::string_view>& values) {
  const shell::Problem* problem = FindProblem(Upper(code));
  if (problem == nullptr) {
    std::string codes;
    for (const shell::Problem* each : AllProblems())
      codes += " " + std::string(each->code);
    return UsageError{"codice sconosciuto: " + Excerpt(code) + " (i codici:" + codes + ")"};
  }
  const amortization::PlanProblem* plan = amortization::FindPlan(problem->code);
  CalculationOutcome outcome =
      plan != nullptr ? CalculatePlan(*plan, values) : CalculateResult(*problem, values);
  if (auto* refusal = std::get_if<Refusal>(&outcome)) refusal->code = std::string(problem->code);
  return outcome;
}

}  // namespace quorva::app
