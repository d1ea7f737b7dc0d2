/*
 * Discounts a future amount back to the principal that produces it at compound interest, and
 * describes the screen that asks for amount, rate and periods. It builds the same growth factor as
 * the future-value calculation but divides by it. ProblemSC returns the description, whose
 * .compute pointer leads to the calculation; the values arrive in the order listed there.
 */
#include "compound/compound_problems.hpp"

#include <vector>

#include "numeric/power.hpp"

namespace quorva::compound {
namespace {

using numeric::Extended;

// The prompts repeat these limits. They differ from those of the future-value screen, so not every
// case solved there can be entered here in reverse: a 250-period case exceeds the 200 allowed.
constexpr Extended kMaxMontante = 1000000000.0L;
constexpr Extended kMaxRatePercent = 50.0L;
constexpr std::int16_t kMaxPeriods = 200;

// Example: M = 1102.5, i% = 5 and n = 2 give growth 1.05, a factor of about 1.1025 and C of about
// 1000.
shell::Outcome SolvePrincipal(const std::vector<Extended>& values) {
  // Narrowed because the power takes a 16-bit integer exponent; the limit of 200 fits.
  const auto periods = static_cast<std::int16_t>(values[2]);
  const Extended i = values[1] / 100.0L;
  const Extended growth = 1.0L + i;
  // Within the screen's limits the power stays below 1.5^200, inside the Real6 range.
  const Extended factor = numeric::PowerIntExtended(growth, periods).value();
  // For a rate that is not negative the factor is at least 1, so the division cannot meet a zero
  // and C never exceeds M. The quotient uses the Real6 factor; the unrounded one appears only
  // among the steps.
  return shell::Solution{
      {values[0] / factor},
      {{"i = i% / 100", i},
       {"1 + i", growth},
       {"(1 + i)^n, Real6", factor},
       {"(1 + i)^n, senza l'arrotondamento a 6 byte", numeric::PowerUnrounded(growth, periods)}}};
}

}  // namespace

const shell::Problem& ProblemSC() {
  using shell::IntValue;
  using shell::RealResult;
  using shell::RealValue;
  // Built on the first call and reused. Index 0 is M, 1 the rate and 2 the number of periods, in
  // .values, SolvePrincipal, the rows and the report alike. A change of order has to be made in
  // all four, since the positions alone link them.
  static const shell::Problem problem{
      .code = "SC",
      .title = {.text = "                            RICERCA DEL PRINCIPALE"},
      .values =
          {
              {.symbol = "M",
               .prompt = "  Inserire il montante (max. 1'000'000'000):  ",
               .limit = kMaxMontante,
               .meaning = "il montante, il valore alla fine degli n periodi"},
              {.symbol = "i%",
               .prompt = "  Inserire il tasso di interesse ",
               .stressed = "periodico ",
               .prompt_end = "in percentuale (max. 50):  ",
               .limit = kMaxRatePercent,
               .meaning = "il tasso di interesse di un periodo, in percentuale"},
              {.symbol = "n",
               .prompt = "  Inserire il numero di pagamenti (intero, max. 200):  ",
               .reader = shell::Reader::kCount,
               .limit = kMaxPeriods,
               .meaning =
                   "il numero dei periodi di capitalizzazione fra C e M: la richiesta lo chiama "
                   "numero di pagamenti"},
          },
      .results = {{"C", "il principale che dopo n periodi diventa M", "C = M / (1 + i)^n"}},
      .compute = &SolvePrincipal,
      .rows =
          {
              {},
              {},
              {{"                M = ", RealValue(0, 10, 0)}},
              {{"                n = ", IntValue(2, 10)}},
              {{"                i = ", RealValue(1, 13, 2), " %"}},
              {},
              {{"                C = ", RealResult(0, 19, 8)}, 14},
              {},
          },
      .report =
          {
              {},
              {{"       M = ", RealValue(0, 10, 0)}},
              {{"       n = ", IntValue(2, 10)}},
              {{"       i = ", RealValue(1, 13, 2), " %"}},
              {},
              {{"       C = ", RealResult(0, 19, 8)}},
              {},
          },
      .actions = shell::ActionLines{6},
  };
  return problem;
}

}  // namespace quorva::compound
