#pragma once

// One problem of the program as data: what it asks, how it refuses, what it computes and how
// it writes its results on the screen and in its report. The screen driver
// (shell/problem_screen.hpp) runs any description as the screen the user sees; everything in
// this header is pure and needs no Console, so the command line and the help read the same
// description.
//
// Using a description without a screen (the command line):
//
//   const shell::Problem& p = *app::FindProblem("SM");      // app/problems.hpp
//   const shell::Dialogue d = shell::AcceptValues(p, [&](std::size_t k, const std::string&) {
//     return std::optional<std::string>(words[k]);         // the text typed for value k
//   });                                                     // every check, then the compute
//   if (auto* r = std::get_if<shell::Refusal>(&d)) -> r->message (r->value: which value)
//   const shell::Case& c = std::get<shell::Case>(d);
//   shell::ReportOf(p, c)             -> the report lines (the frame is OutputFiles' business)
//   shell::LineText(p.rows[k], c)     -> one result row as the screen shows it
//   c.solution.results[k]             -> the k-th result, described by p.results[k]
//   c.solution.working                -> the intermediate values, in the order computed
//
// For the help: p.values[k].meaning and .symbol, p.results[k].meaning and .formula, and the
// working of a solved case. On a screen the driver (shell/problem_screen.cpp) has the Problem
// and the Case at hand.
//
// The plans (AF, AI) have a description too, for the values (A, n and the periodic effective
// i%), the compute and the listing: `listing(case, sink)` gives the listing's lines, which
// OutputFiles::WriteListing frames with its banner. Their screen keeps its own dialogue
// (amortization/plan_parameters.cpp), so there `rows`, `report` and `actions` are empty; what
// runs a plan without its screen finds it, its rows and its chart through
// amortization/plan_problem.hpp.
//
// A value is an Extended in prompt order; a count is held as its whole value (cast it to
// std::int16_t after the checks). The descriptions are static objects, one function each,
// declared by area (compound/compound_problems.hpp, annuities/annuity_problems.hpp,
// amortization/french_plan.hpp and italian_plan.hpp); app/problems.hpp lists them all.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "numeric/real6.hpp"
#include "output/report.hpp"
#include "shell/action_lines.hpp"
#include "shell/messages.hpp"

namespace quorva::console {
class Console;
}

namespace quorva::shell {

using numeric::Extended;

// How a value is read from its typed word: a real number (ParseReal) or a whole number of the
// 32-bit range (ParseWhole), whose range test decides whether it is a count of the problem.
enum class Reader { kReal, kCount };

// Why a value or a whole problem is refused. `message` is the text as given to the message
// box (InputError writes 8 blanks and then it, blinking; the common messages have blanks of
// their own at both ends). `value` is the index (in prompt order) of the value refused, or of
// the value whose prompt could not be made from those before it; kAfterValues when the
// compute refused the values together.
struct Refusal {
  static constexpr int kAfterValues = -1;
  std::string_view message = {};
  int value = kAfterValues;
  // True when it is the prompt of `value` that could not be made: nothing was typed for it.
  bool at_prompt = false;
};

// A prompt made from the values typed before it (RN: the bound of the payment), or why it
// cannot be made.
using PromptFrom = std::variant<std::string, Refusal> (*)(const std::vector<Extended>& before);

// One value the problem asks, in prompt order.
struct Value {
  std::string_view symbol = {};  // "C", "i%", "n", as in the result rows
  // The prompt: `prompt`, then `stressed` in white (empty: none), then `prompt_end`, all on
  // one line after which the typed word is echoed.
  std::string_view prompt = {};
  std::string_view stressed = {};
  std::string_view prompt_end = {};
  Reader reader = Reader::kReal;
  // The largest value accepted (kAboveLimitMessage above it); empty: no upper limit.
  std::optional<Extended> limit = {};
  // A short meaning in Italian, for the help.
  std::string_view meaning = {};
  // Shown when the value is not above 0 (only when `checked`).
  std::string_view not_positive_message = kNotPositiveMessage;
  // False: any number the grammar reads is taken (RI's payment: the problem's own checks
  // after all the values cover it).
  bool checked = true;
  // When set, the prompt is made from the values before it instead of the three pieces.
  PromptFrom prompt_from = nullptr;
  // For the help, what is accepted where a limit does not say it (RN's payment: above the
  // bound its prompt shows); empty: from the limit.
  std::string_view accepted = {};
};

// One result of the problem, in the order of Solution::results.
struct Result {
  std::string_view symbol = {};   // "M"
  std::string_view meaning = {};  // Italian, for the help
  std::string_view formula = {};  // "M = C * (1 + i)^n"; empty: not a formula of its own
  // For the working's last lines, how the result comes from the steps before it where that is
  // not the formula's right side ("100 * i"); a step that defines the result already shows it.
  std::string_view from_steps = {};
};

// One intermediate value of the working: what it is and its value in extended.
struct Step {
  std::string label = {};  // "1 + i", "(1 + i)^n, Real6"; words after ", " describe it
  Extended value = 0.0L;
  // False where the label says it all ("con passo 0.01: i fra 0 e 0.01").
  bool shows_value = true;
};

// What the compute found: the results (as described by Problem::results) and the working.
struct Solution {
  std::vector<Extended> results = {};
  std::vector<Step> working = {};
};

using Outcome = std::variant<Refusal, Solution>;
// The pure arithmetic of a problem: the accepted values in prompt order (a count as its whole
// value) to the results, or why they have none.
using Compute = Outcome (*)(const std::vector<Extended>& values);

// The working values of one problem, kept between screens for its report: the values as
// accepted and what they gave.
struct Case {
  std::vector<Extended> values = {};
  Solution solution = {};
};

// A number in a row: which quantity (a value or a result, by index) and its format.
struct Field {
  enum class Source { kValue, kResult };
  enum class Kind { kReal, kInt };
  Source source = Source::kValue;
  int index = 0;
  Kind kind = Kind::kReal;
  int width = 0;
  int decimals = 0;  // FormatReal's decimals; unused for kInt (FormatInt)
};

// Value k or result k written with FormatReal(x, width, decimals) or FormatInt(x, width).
constexpr Field RealValue(int k, int width, int decimals) {
  return {Field::Source::kValue, k, Field::Kind::kReal, width, decimals};
}
constexpr Field IntValue(int k, int width) {
  return {Field::Source::kValue, k, Field::Kind::kInt, width, 0};
}
constexpr Field RealResult(int k, int width, int decimals) {
  return {Field::Source::kResult, k, Field::Kind::kReal, width, decimals};
}

// One line of the result rows or of the report: text and numbers in turn, in its colour (the
// colour is the screen's; a report ignores it). An empty line has no pieces.
using Piece = std::variant<std::string_view, Field>;
struct Line {
  std::vector<Piece> pieces = {};
  int colour = 2;
};

// The title line of the screen: `empty_before` empty lines after the cleared screen, the
// title in `colour` with `stressed` in white in it (SP), then `empty_after` empty lines.
struct Title {
  std::string_view text = {};
  std::string_view stressed = {};
  std::string_view text_end = {};
  int colour = 14;
  int empty_before = 0;
  int empty_after = 1;
};

// For the help at a message box: why the problem refuses with one of its own messages.
struct RefusalReason {
  std::string_view message = {};
  std::string_view reason = {};
};

struct Problem;

// Where a screen does something the driver does not: each hook is written once, in the
// problem's own file.
struct ScreenHooks {
  // Instead of the plain call of `compute` once every value is accepted: what the screen shows
  // meanwhile (RI: "STO PENSANDO" during the rate search). Returns the outcome; a refusal is
  // then shown by the driver like any other.
  Outcome (*solve)(console::Console& console, const Problem& problem,
                   const std::vector<Extended>& values) = nullptr;
  // Written once the values are solved, while the cursor still shows; the driver then hides
  // it and writes the rows (SI, RR: one empty line).
  void (*before_rows)(console::Console& console) = nullptr;
};

// One problem. The screen, in order: the cleared screen and the title, each value's prompt
// and typed word (a refused value shows its message and the screen starts over), the result
// rows one after another from the line after the dialogue, then the action lines (`actions`)
// and their key loop; the report is `report` under the frame of its code.
struct Problem {
  std::string_view code = {};  // "SM": the menu letters, the report's and the listing's code
  Title title = {};
  std::vector<Value> values = {};
  std::vector<Result> results = {};
  Compute compute = nullptr;
  std::vector<Line> rows = {};    // on the screen, starting with their empty lines
  std::vector<Line> report = {};  // the report's own lines
  ActionLines actions = {};
  ScreenHooks hooks = {};
  // The plans only: the listing's lines (without its frame) for the values of a case.
  void (*listing)(const Case& worked, output::LineSink& out) = nullptr;
  // Why each of the problem's own refusals is made, for the help of its message box.
  std::vector<RefusalReason> reasons = {};
  // For the working, what a student should know about a result that surprises (a negative
  // number of periods, a payment number 0); empty when nothing does.
  std::vector<std::string> (*remarks)(const Case& worked) = nullptr;
};

// The reason the problem gives for a message, or empty.
std::string_view ReasonFor(const Problem& problem, std::string_view message);

// The typed word read by the value's reader; empty on a format error (kFormatErrorMessage).
std::optional<Extended> ReadValue(const Value& value, std::string_view word);
// The message of a value read but not accepted: not above 0, or above the limit.
std::optional<std::string_view> CheckValue(const Value& value, Extended typed);
// The prompt of value k, made from the values before it where the value says so.
std::variant<std::string, Refusal> PromptOf(const Problem& problem, std::size_t k,
                                            const std::vector<Extended>& before);

// The text typed for value k, asked once the prompt is made (from the values accepted before
// it): the screen writes the prompt and waits for a line, the command line takes its k-th word,
// a test its k-th line. Empty when there is no more text: the loop stops there.
using TypedText =
    std::function<std::optional<std::string>(std::size_t k, const std::string& prompt)>;
// What turns the accepted values into the outcome: the problem's compute, or on the screen its
// `solve` hook, which shows something meanwhile.
using SolveValues = std::function<Outcome(const std::vector<Extended>& values)>;
// The text ran out before value `value` (only a test's lines run out).
struct TextRanOut {
  std::size_t value = 0;
};
using Dialogue = std::variant<Case, Refusal, TextRanOut>;

// Value k typed as `text`: read by the value's reader (kFormatErrorMessage when it is not a
// number of its grammar), then not above 0 and the limit (CheckValue). A refusal names k.
std::variant<Extended, Refusal> AcceptValue(const Problem& problem, std::size_t k,
                                            std::string_view text);
// The one value loop of every problem, for the screen, the command line and the tests: for each
// value in prompt order its prompt (PromptOf: RN's payment cannot be asked when its bound
// overflows), the text typed for it (AcceptValue); once all are accepted the compute (or
// `solve`). The first refusal ends it.
Dialogue AcceptValues(const Problem& problem, const TypedText& typed,
                      const SolveValues& solve = {});

// One row or report line as text.
std::string LineText(const Line& line, const Case& worked);
// The report of a solved case.
output::Report ReportOf(const Problem& problem, const Case& worked);

}  // namespace quorva::shell
