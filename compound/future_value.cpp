/*
 * Computes the amount a principal grows to at compound interest, and describes the screen that
 * collects principal, rate and number of periods. ProblemSM returns the description; its .compute
 * pointer leads to the calculation, which receives the values in the listed order and returns the
 * amount with its intermediate steps. The growth factor passes through Real6, while the other
 * arithmetic stays in Extended.
 */
#include "compound/compound_problems.hpp"

#include <vector>

#include "numeric/power.hpp"

namespace quorva::compound {
namespace {

using numeric::Extended;

// The three limits also appear in the prompts, so a change here needs one there. The rate and
// period limits bound the growth factor as well, and the unconditional .value() below relies on
// that.
constexpr Extended kMaxPrincipal = 100000000.0L;
constexpr Extended kMaxRatePercent = 40.0L;
constexpr std::int16_t kMaxPeriods = 250;

// Example: C = 1000, i% = 5 and n = 2 give growth 1.05, a factor of about 1.1025 and M of about
// 1102.5.
shell::Outcome SolveFutureValue(const std::vector<Extended>& values) {
  const Extended principal = values[0];
  // n is the third value typed, so it is read from index 2; the limit of 250 fits the 16-bit
  // exponent.
  const auto periods = static_cast<std::int16_t>(values[2]);
  const Extended i = values[1] / 100.0L;
  const Extended growth = i + 1.0L;
  // Within the screen's limits the power stays below 1.4^250, well inside the Real6 range.
  const Extended factor = numeric::PowerIntExtended(growth, periods).value();
  // At the limits the factor is about 3.4e36 and the product about 3.4e44, beyond the range of a
  // 6-byte real, so this multiplication has to stay in Extended.
  const Extended montante = factor * principal;
  // The unrounded power is listed beside the Real6 one for comparison; M is built from the Real6
  // factor alone.
  return shell::Solution{
      {montante},
      {{"i = i% / 100", i},
       {"1 + i", growth},
       {"(1 + i)^n, Real6", factor},
       {"(1 + i)^n, senza l'arrotondamento a 6 byte", numeric::PowerUnrounded(growth, periods)}}};
}

}  // namespace

const shell::Problem& ProblemSM() {
  using shell::IntValue;
  using shell::RealResult;
  using shell::RealValue;
  // Initialised on the first call and kept for the rest of the program. The rows show n before the
  // rate although it was typed after it: the indices 2 and 1 follow .values, not the order on
  // screen.
  static const shell::Problem problem{
      .code = "SM",
      .title = {.text = "                             RICERCA DEL MONTANTE"},
      .values =
          {
              {.symbol = "C",
               .prompt = "  Inserire il principale (max 100'000'000)           :  ",
               .limit = kMaxPrincipal,
               .meaning = "il principale, il capitale investito all'inizio"},
              {.symbol = "i%",
               .prompt = "  Inserire il tasso di interesse ",
               .stressed = "periodico ",
               .prompt_end = "(max. 40) :  ",
               .limit = kMaxRatePercent,
               .meaning = "il tasso di interesse di un periodo, in percentuale"},
              {.symbol = "n",
               .prompt = "  Inserire il numero di periodi (Intero, max 250)    :  ",
               .reader = shell::Reader::kCount,
               .limit = kMaxPeriods,
               .meaning = "il numero dei periodi di capitalizzazione"},
          },
      .results = {{"M", "il montante dopo n periodi", "M = C * (1 + i)^n"}},
      .compute = &SolveFutureValue,
      .rows =
          {
              {},
              {},
              {},
              {{"                C = ", RealValue(0, 10, 0)}},
              {{"                n = ", IntValue(2, 10)}},
              {{"                i = ", RealValue(1, 13, 2), " %"}},
              {},
              {{"                M = ", RealResult(0, 19, 8)}, 14},
              {},
              {},
          },
      .report =
          {
              {},
              {{"       C = ", RealValue(0, 10, 0)}},
              {{"       n = ", IntValue(2, 10)}},
              {{"       i = ", RealValue(1, 13, 2), " %"}},
              {},
              {{"       M = ", RealResult(0, 19, 8)}},
              {},
          },
      .actions = shell::ActionLines{4},
  };
  return problem;
}

}  // namespace quorva::compound
