/*
 * Finds the periodic rate that compounds to a given effective annual rate, together with the
 * matching nominal rate, and describes the screen for both. This is the inverse of the
 * annual-rates calculation: it takes an m-th root where that one raises to the m-th power.
 * ProblemSP returns the description, and its .compute pointer leads to the calculation. The root
 * goes through Real6, so both results carry its rounding.
 */
#include "compound/compound_problems.hpp"

#include <vector>

#include "numeric/power.hpp"

namespace quorva::compound {
namespace {

using numeric::Extended;

// Both limits are written again in the prompts. The rate limit also sets the largest base of the
// root: 1000 % gives I = 10 and 1 + I = 11.
constexpr std::int16_t kMaxPeriodsPerYear = 365;
constexpr Extended kMaxRatePercent = 1000.0L;

// Example: m = 2 and I% = 21 give a base of 1.21, a root of about 1.1, i% of about 10 and j% of
// about 20.
shell::Outcome SolvePeriodicRate(const std::vector<Extended>& values) {
  const Extended effective = values[1] / 100.0L;
  // Stays Extended, with no integer cast, because it serves as the denominator of the exponent and
  // as a factor of the nominal rate. It must not be zero.
  const Extended m = values[0];
  // 1 + I lies within (1, 11]: its m-th root always fits Real6.
  const Extended root = numeric::PowerFracExtended(1.0L + effective, 1.0L, m).value();
  const Extended i = root - 1.0L;
  const Extended periodic_rate_percent = i * 100.0L;
  // The nominal rate is m times the computed periodic rate, so the rounding of the root is
  // multiplied by m as well. The last step repeats the root without Real6, with the exponent given
  // as the single quotient 1 / m instead of a numerator and a denominator.
  return shell::Solution{{periodic_rate_percent, m * periodic_rate_percent},
                         {{"I = I% / 100", effective},
                          {"(1 + I)^(1/m), Real6", root},
                          {"(1 + I)^(1/m), senza l'arrotondamento a 6 byte",
                           numeric::PowerUnrounded(1.0L + effective, 1.0L / m)}}};
}

}  // namespace

const shell::Problem& ProblemSP() {
  using shell::IntValue;
  using shell::RealResult;
  using shell::RealValue;
  // Constructed on the first call, then returned by reference each time. In the rows and the
  // report, value index 0 is m and 1 is I%, while result index 0 is i% and 1 is j%; the two
  // numberings are separate, so changing either list means checking both layouts.
  static const shell::Problem problem{
      .code = "SP",
      .title = {.text = "      RICERCA DEL TASSO ",
                .stressed = "PERIODICO ",
                .text_end = "EQUIVALENTE A UN TASSO EFFETTIVO ANNUO",
                .empty_before = 1},
      .values =
          {
              {.symbol = "m",
               .prompt = " Numero di periodi in un anno (intero, max. 365) :  ",
               .reader = shell::Reader::kCount,
               .limit = kMaxPeriodsPerYear,
               .meaning = "il numero dei periodi in un anno"},
              {.symbol = "I%",
               .prompt = " Tasso annuo effettivo in percentuale (max. 1000):  ",
               .limit = kMaxRatePercent,
               .meaning = "il tasso effettivo annuo, in percentuale"},
          },
      .results =
          {
              {"i%", "il tasso periodico equivalente", "i% = ((1 + I)^(1/m) - 1) * 100"},
              {"j%",
               "il tasso nominale annuo equivalente, convertibile m volte l'anno (sullo "
               "schermo risc., riscuotibile)",
               "j% = m * i%"},
          },
      .compute = &SolvePeriodicRate,
      .rows =
          {
              {},
              {},
              {},
              {},
              {{"      Tasso effettivo annuo           :  ", RealValue(1, 6, 2), "    %"}},
              {{"      Durata del periodo              :  ", "  1/", IntValue(0, 0), " di anno"}},
              {},
              {{"      Tasso periodico equivalente     :  ", RealResult(0, 12, 8), " %"}, 14},
              {{"      Tasso nominale annuo equivalente:  ", RealResult(1, 12, 8), " %", " risc. ",
                IntValue(0, 2), " volte l'anno"}},
              {},
              {},
          },
      .report =
          {
              {},
              {{"       Tasso effettivo annuo:             ", RealValue(1, 6, 2), "    %"}},
              {{"       Durata del periodo   :             ", "   1/", IntValue(0, 0), " di anno"}},
              {},
              {{"       Tasso periodico equivalente:       ", RealResult(0, 12, 8), " %"}},
              {},
              {{"       Tasso nominale annuo equivalente:  ", RealResult(1, 12, 8), " % ", "risc. ",
                IntValue(0, 0), " volte l'anno"}},
              {},
          },
      // The last action line stands on row 25: ending it would scroll the screen.
      .actions = shell::ActionLines{4, true, false},
  };
  return problem;
}

}  // namespace quorva::compound
