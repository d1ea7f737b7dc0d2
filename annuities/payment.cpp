/*
 * Computes the constant payment that repays a present value A in n periods, both at the end of
 * each period (RP) and at its start (RA). The problem description gathers A, i% and n, hands them
 * in that order to SolvePayment, and lays out the two results on the screen and in the report. A
 * factor of 0 ends in a refusal instead of a division.
 */
#include "annuities/annuity_problems.hpp"

#include <vector>

#include "annuities/annuity_factor.hpp"
#include "annuities/annuity_help_texts.hpp"
#include "console/console.hpp"

namespace quorva::annuities {
namespace {

using numeric::Extended;

// At the extremes, 50 % and 600 payments, v^n is too small for Real6 and becomes 0; a is then 1 /
// i = 2 and RP is A / 2, still a proper result.
constexpr Extended kMaxPresentValue = 1000000000.0L;
constexpr Extended kMaxRatePercent = 50.0L;
constexpr std::int16_t kMaxPayments = 600;

// For A = 1000, i% = 10 and n = 2: v = 0.909091, v^n = 0.826446, a = 1.735537, so RP = 576.19 and
// RA = 523.81.
shell::Outcome SolvePayment(const std::vector<Extended>& values) {
  const auto payments = static_cast<std::int16_t>(values[2]);
  const Extended i = values[1] / 100.0L;
  const AnnuityFactorSteps factor = AnnuityFactorWorking(i, payments);
  const Extended a = factor.a;
  // At i% = 0.00000000001 v differs from 1 by 1E-13, less than Real6 can hold, so v^n is 1 and a
  // is 0. The test has to come before A / a.
  if (!(a > 0.0L)) return shell::Refusal{kRateTooSmallMessage};
  const Extended rp = values[0] / a;
  // Paying one period earlier saves one period's interest, hence a single division by 1 + i.
  const Extended ra = rp / (1.0L + i);
  // RP must stay first and RA second, as .results and the RealResult indices count on it.
  return shell::Solution{{rp, ra},
                         {{"i = i% / 100", i},
                          {"v = 1 / (1 + i)", factor.v},
                          {"v^n, Real6", factor.vn},
                          {"v^n, senza l'arrotondamento a 6 byte", factor.vn_unrounded},
                          {"a = (1 - v^n) / i", a}}};
}

// The rows follow one empty line written while the cursor still shows.
void EmptyLineBeforeRows(console::Console& console) {
  // This line comes on top of the empty entries that open .rows, so the gap above the values
  // depends on both places.
  console.WriteLn();
}

}  // namespace

// Returns the same static description on each call. The limit on n keeps it within the int16_t of
// SolvePayment's cast, and the rate is entered in percent, divided by 100 there and shown again as
// typed.
const shell::Problem& ProblemRR() {
  using shell::IntValue;
  using shell::RealResult;
  using shell::RealValue;
  static const shell::Problem problem{
      .code = "RR",
      .title = {.text = "                              RICERCA DELLA RATA",
                .colour = 11,
                .empty_before = 1},
      .values =
          {
              {.symbol = "A",
               .prompt = "  Inserire il valore attuale della rendita (max. 1'000'000'000):  ",
               .limit = kMaxPresentValue,
               .meaning = "il valore attuale della rendita"},
              {.symbol = "i%",
               .prompt = "  Inserire il tasso di interesse ",
               .stressed = "periodico ",
               .prompt_end = " in % (max. 50):  ",
               .limit = kMaxRatePercent,
               .meaning = "il tasso di interesse di un periodo, in percentuale"},
              {.symbol = "n",
               .prompt = "  Inserire il numero di rate (intero, max. 600):  ",
               .reader = shell::Reader::kCount,
               .limit = kMaxPayments,
               .meaning = "il numero delle rate"},
          },
      .results =
          {
              {"RP", "la rata posticipata, pagata alla fine di ogni periodo",
               "RP = A / a, a = (1 - v^n) / i, v = 1 / (1 + i)"},
              {"RA", "la rata anticipata, pagata all'inizio di ogni periodo", "RA = RP / (1 + i)"},
          },
      .compute = &SolvePayment,
      .rows =
          {
              {},
              {},
              {},
              {{"                A  =    ", RealValue(0, 14, 2)}},
              {{"                i  =    ", RealValue(1, 14, 2)}},
              {{"                n  =    ", IntValue(2, 11)}},
              {},
              {{"                RP =    ", RealResult(0, 20, 8)}, 11},
              {{"                RA =    ", RealResult(1, 20, 8)}},
          },
      .report =
          {
              {},
              {{"       A   =     ", RealValue(0, 14, 2)}},
              {{"       i   =     ", RealValue(1, 14, 2), " %"}},
              {{"       n   =     ", IntValue(2, 11)}},
              {},
              {{"       RP  =     ", RealResult(0, 20, 8)}},
              {},
              {{"       RA  =     ", RealResult(1, 20, 8)}},
              {},
          },
      // Three empty lines before the actions; the last one is not ended.
      .actions = shell::ActionLines{3, true, false},
      .hooks = {.before_rows = &EmptyLineBeforeRows},
      .reasons = {{kRateTooSmallMessage, kRateTooSmallReason}},
  };
  return problem;
}

}  // namespace quorva::annuities
