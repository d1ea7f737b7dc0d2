/*
 * Finds how many periods a principal needs to reach a given amount at a periodic rate, and
 * describes the screen for it. The calculation divides two logarithm differences from zero growth
 * and either returns a solution or refuses a rate too small to count. For a solved case
 * PeriodCountRemarks adds an explanation when the count is negative. ProblemSN ties these together
 * through .compute, .reasons and .remarks.
 */
#include "compound/compound_problems.hpp"

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "compound/compound_help_texts.hpp"
#include "numeric/ln_exp.hpp"

namespace quorva::compound {
namespace {

using numeric::Extended;

// Each limit is repeated in its prompt. The amount may be up to 1000 times the largest principal.
constexpr Extended kMaxPrincipal = 100000000.0L;
constexpr Extended kMaxRatePercent = 100.0L;
constexpr Extended kMaxMontante = 100000000000.0L;

// A positive rate below about 5.4e-18 % vanishes beside 1: no number of periods follows.
constexpr std::string_view kRateTooSmallMessage =
    " Tasso troppo piccolo: il numero dei periodi non è calcolabile ";

// Example: C = 1000, i% = 5 and M = 1102.5 give a difference of about 0.09758 and a divisor of
// about 0.04879, so n is about 2. Swapping C and M gives about -2.
shell::Outcome SolvePeriodCount(const std::vector<Extended>& values) {
  const Extended i = values[1] / 100.0L;
  // Subtracting logarithms avoids forming M / C, a quotient that could overflow or vanish for
  // extreme inputs. Both amounts must be positive.
  const Extended difference = numeric::Ln(values[2]) - numeric::Ln(values[0]);
  const Extended divisor = numeric::Ln(i + 1.0L);
  // When i is lost in the sum, 1 + i is exactly 1 and its logarithm 0, so this test has to come
  // before the division. A rate of 0.0001 % passes: the divisor is then about 1e-6.
  if (divisor == 0.0L) return shell::Refusal{kRateTooSmallMessage};
  return shell::Solution{
      {difference / divisor},
      {{"i = i% / 100", i}, {"ln M - ln C", difference}, {"ln(1 + i)", divisor}}};
}

// A montante below the principal gives a negative count, which needs saying.
std::vector<std::string> PeriodCountRemarks(const shell::Case& worked) {
  // The emptiness test must come first, because it guards the access to element 0. The comparison
  // is strict, so M equal to C, where n is 0, adds no remark.
  if (worked.solution.results.empty() || !(worked.solution.results[0] < 0.0L)) return {};
  return {
      "Qui M è minore di C: ln M − ln C è negativo e quindi anche n. Un n negativo dice "
      "quanti periodi prima il capitale valeva M: C · (1 + i)^n = M con n < 0 è uno sconto, "
      "non una capitalizzazione."};
}

}  // namespace

const shell::Problem& ProblemSN() {
  using shell::IntValue;
  using shell::RealResult;
  using shell::RealValue;
  // A single object, built on the first call. The refusal message in .reasons is the same constant
  // that SolvePeriodCount returns, which keeps the longer explanation attached to it. The rows
  // show the rate to two decimals, while the calculation uses the value as typed.
  static const shell::Problem problem{
      .code = "SN",
      .title = {.text = "                         RICERCA DEL NUMERO DEI PERIODI"},
      .values =
          {
              {.symbol = "C",
               .prompt = "  Inserire il principale (max. 100'000'000):  ",
               .limit = kMaxPrincipal,
               .meaning = "il principale, il capitale investito all'inizio"},
              {.symbol = "i%",
               .prompt = "  Inserire il tasso di interesse ",
               .stressed = "periodico ",
               .prompt_end = "in percentuale (max. 100):  ",
               .limit = kMaxRatePercent,
               .meaning = "il tasso di interesse di un periodo, in percentuale"},
              {.symbol = "M",
               .prompt = "  Inserire il montante (max. 100'000'000'000):  ",
               .limit = kMaxMontante,
               .meaning = "il montante da raggiungere"},
          },
      .results = {{"n", "il numero dei periodi, con la sua frazione",
                   "n = (ln M - ln C) / ln(1 + i)"}},
      .compute = &SolvePeriodCount,
      .rows =
          {
              {},
              {},
              {},
              {{"                C = ", RealValue(0, 10, 0)}},
              {{"                i = ", RealValue(1, 13, 2), " %"}},
              {{"                M = ", RealValue(2, 10, 0)}},
              {},
              {{"                n = ", RealResult(0, 19, 8)}, 14},
              {},
              {},
          },
      .report =
          {
              {},
              {{"       C = ", RealValue(0, 10, 0)}},
              {{"       i = ", RealValue(1, 13, 2), " %"}},
              {{"       M = ", RealValue(2, 10, 0)}},
              {},
              {{"       n = ", RealResult(0, 19, 8)}},
              {},
          },
      .actions = shell::ActionLines{3, false},
      .reasons = {{kRateTooSmallMessage, kRateTooSmallForPeriodsReason}},
      .remarks = &PeriodCountRemarks,
  };
  return problem;
}

}  // namespace quorva::compound
