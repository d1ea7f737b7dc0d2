/*
 * Computes the present value of an annuity paid at the end of each period, and describes the
 * screen that asks for its data and shows the result. The description is one table holding the
 * prompts, limits, result rows and report, with a pointer to the solver. Accepted values reach the
 * solver as a vector in prompt order, and it gives back either a refusal or the result with its
 * working.
 */
#include "annuities/annuity_problems.hpp"

#include <vector>

#include "annuities/annuity_factor.hpp"
#include "annuities/annuity_help_texts.hpp"

namespace quorva::annuities {
namespace {

using numeric::Extended;

constexpr Extended kMaxPayment = 1000000000.0L;
constexpr Extended kMaxRatePercent = 50.0L;
// Also keeps the count well inside the std::int16_t that the solver casts it to.
constexpr std::int16_t kMaxPayments = 600;

// Reads RP, i% and n by position. With RP = 100, i% = 50 and n = 2: i = 0.5, v^2 = 0.4444, a =
// 1.1111 and A is about 111.11.
shell::Outcome SolvePresentValue(const std::vector<Extended>& values) {
  const auto payments = static_cast<std::int16_t>(values[2]);
  const Extended i = values[1] / 100.0L;
  const AnnuityFactorSteps factor = AnnuityFactorWorking(i, payments);
  // The negated test below also refuses a NaN, which a test for a <= 0 would let through.
  const Extended a = factor.a;
  // A factor of 0 would show a present value of 0 for any payment.
  if (!(a > 0.0L)) return shell::Refusal{kRateTooSmallMessage};
  return shell::Solution{{values[0] * a},
                         {{"i = i% / 100", i},
                          {"v = 1 / (1 + i)", factor.v},
                          {"v^n, Real6", factor.vn},
                          {"v^n, senza l'arrotondamento a 6 byte", factor.vn_unrounded},
                          {"a = (1 - v^n) / i", a}}};
}

}  // namespace

const shell::Problem& ProblemRA() {
  using shell::IntValue;
  using shell::RealResult;
  using shell::RealValue;
  // The order of the values fixes the indexes used by the solver and by RealValue and IntValue in
  // the rows and report, so a reordering must change them all.
  static const shell::Problem problem{
      .code = "RA",
      .title = {.text = "                    RICERCA DEL VALORE ATTUALE DELLA RENDITA",
                .colour = 11,
                .empty_before = 1},
      .values =
          {
              {.symbol = "RP",
               .prompt = " Inserisci la rata posticipata (max. 1'000'000'000):  ",
               .limit = kMaxPayment,
               .meaning = "la rata posticipata, pagata alla fine di ogni periodo"},
              {.symbol = "i%",
               .prompt = " Inserisci il tasso di interesse ",
               .stressed = "periodico ",
               .prompt_end = "in % (max. 50): ",
               .limit = kMaxRatePercent,
               .meaning = "il tasso di interesse di un periodo, in percentuale"},
              {.symbol = "n",
               .prompt = " Inserisci il numero di periodi (intero, max. 600):  ",
               .reader = shell::Reader::kCount,
               .limit = kMaxPayments,
               .meaning = "il numero delle rate"},
          },
      .results = {{"A", "il valore attuale della rendita all'inizio del primo periodo",
                   "A = RP * a, a = (1 - v^n) / i, v = 1 / (1 + i)"}},
      .compute = &SolvePresentValue,
      .rows =
          {
              {},
              {},
              {},
              {},
              {{"                RP =  ", RealValue(0, 14, 2)}},
              {{"                i  =  ", RealValue(1, 14, 2), " %"}},
              {{"                n  =  ", IntValue(2, 11)}},
              {},
              {{"                A  =  ", RealResult(0, 18, 6)}, 11},
          },
      .report =
          {
              {},
              {{"       RP  =     ", RealValue(0, 14, 2)}},
              {{"       i   =     ", RealValue(1, 14, 2), " %"}},
              {{"       n   =     ", IntValue(2, 11)}},
              {},
              {{"       A   =     ", RealResult(0, 18, 6)}},
              {},
          },
      .actions = shell::ActionLines{3},
      .reasons = {{kRateTooSmallMessage, kRateTooSmallReason}},
  };
  // The static object outlives every caller, so the reference may be kept, as a calculation's
  // write_file does.
  return problem;
}

}  // namespace quorva::annuities
