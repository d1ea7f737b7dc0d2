/*
 * Computes what a series of equal payments, each made at the end of its period, is worth at the
 * end of the last one, and describes that calculation as a shell::Problem. The order of the
 * `.values` entries, payment, rate, number of periods, ties everything together: the compute
 * function and the screen and report rows all refer to the inputs by position.
 */
#include "annuities/annuity_problems.hpp"

#include <vector>

#include "annuities/annuity_factor.hpp"
#include "annuities/annuity_help_texts.hpp"
#include "numeric/power.hpp"

namespace quorva::annuities {
namespace {

using numeric::Extended;

constexpr Extended kMaxPayment = 1000000.0L;
// Together with kMaxPayments this bounds the power: 1.4^260 is about 9.8e37, while Real6 ends near
// 1.7e38. Raising either limit can push the growth factor out of range.
constexpr Extended kMaxRatePercent = 40.0L;
constexpr std::int16_t kMaxPayments = 260;

shell::Outcome SolveAccumulatedValue(const std::vector<Extended>& values) {
  // The count arrives as an Extended like the other inputs and is turned back into an integer for
  // the power.
  const auto payments = static_cast<std::int16_t>(values[2]);
  const Extended i = values[1] / 100.0L;
  // The limits keep the power below 1.4^260, inside the Real6 range.
  const Extended growth = numeric::PowerIntExtended(1.0L + i, payments).value();
  // For RP = 100, i% = 10 and n = 2 the growth is 1.21, s = 0.21 / 0.1 = 2.1 and the result 210. A
  // tiny rate can leave the growth at exactly 1 and s at 0. The test below is written as "not
  // greater than 0" so that it also catches a NaN, which 0 / 0 would give for a rate of zero.
  const Extended s = (growth - 1.0L) / i;
  // A factor of 0 would show an accumulated value of 0 for any payment.
  if (!(s > 0.0L)) return shell::Refusal{kRateTooSmallMessage};
  // The first list holds the results, which RealResult(0, ...) in the rows picks by position; the
  // second holds the intermediate steps. The unrounded power is there for comparison only and does
  // not enter s.
  return shell::Solution{
      {values[0] * s},
      {{"i = i% / 100", i},
       {"(1 + i)^n, Real6", growth},
       {"(1 + i)^n, senza l'arrotondamento a 6 byte", numeric::PowerUnrounded(1.0L + i, payments)},
       {"s = ((1 + i)^n - 1) / i", s}}};
}

}  // namespace

const shell::Problem& ProblemRS() {
  using shell::IntValue;
  using shell::RealResult;
  using shell::RealValue;
  // Built once, on the first call; later calls return the same object. Reordering `.values` means
  // changing the indexes in SolveAccumulatedValue, `.rows` and `.report` as well.
  static const shell::Problem problem{
      .code = "RS",
      .title = {.text = "                       RICERCA DEL MONTANTE DELLA RENDITA",
                .colour = 11,
                .empty_before = 1},
      .values =
          {
              {.symbol = "RP",
               .prompt = " Inserisci la rata posticipata (max. 1'000'000):  ",
               .limit = kMaxPayment,
               .meaning = "la rata posticipata, pagata alla fine di ogni periodo"},
              {.symbol = "i%",
               .prompt = " Inserisci il tasso di interesse ",
               .stressed = "periodico ",
               .prompt_end = "in % (max. 40): ",
               .limit = kMaxRatePercent,
               .meaning = "il tasso di interesse di un periodo, in percentuale"},
              {.symbol = "n",
               .prompt = " Inserisci il numero di periodi (intero, max. 260):  ",
               .reader = shell::Reader::kCount,
               .limit = kMaxPayments,
               .meaning = "il numero delle rate"},
          },
      .results = {{"Σ", "il montante della rendita alla fine dell'ultimo periodo",
                   "Σ = RP * s, s = ((1 + i)^n - 1) / i"}},
      .compute = &SolveAccumulatedValue,
      .rows =
          {
              {},
              {},
              {},
              {},
              {{"                RP =  ", RealValue(0, 15, 4)}},
              {{"                i  =  ", RealValue(1, 13, 2), " %"}},
              {{"                n  =  ", IntValue(2, 10)}},
              {},
              {{"                Σ  =  ", RealResult(0, 19, 8)}, 11},
          },
      .report =
          {
              {},
              {{"       RP  =     ", RealValue(0, 15, 4)}},
              {{"       i   =     ", RealValue(1, 13, 2), " %"}},
              {{"       n   =     ", IntValue(2, 10)}},
              {},
              {{"       Σ   =     ", RealResult(0, 19, 8)}},
              {},
          },
      .actions = shell::ActionLines{4},
      .reasons = {{kRateTooSmallMessage, kRateTooSmallReason}},
  };
  return problem;
}

}  // namespace quorva::annuities
