/*
 * Converts a nominal annual rate, convertible m times a year, into the effective annual rate, and
 * describes the screen for it. The nominal rate is first divided into a periodic one, then
 * EffectiveRateWorking compounds it over the year. ProblemSE hands out the description, whose
 * .compute pointer leads to the calculation.
 */
#include "compound/compound_problems.hpp"

#include <vector>

#include "compound/effective_rate_power.hpp"

namespace quorva::compound {
namespace {

using numeric::Extended;

// Both limits are repeated in the prompts. Together they keep the power small: (1 + j/m)^m stays
// below e^j, so at j = 10 it is under about 22027 for any m, and m = 1 gives 11.
constexpr Extended kMaxRatePercent = 1000.0L;
constexpr std::int16_t kMaxPeriodsPerYear = 365;

// The order here is j% and then m, the reverse of the annual-rates screen. Example: j% = 12 and m
// = 4 give j = 0.12, i = 0.03, a power of about 1.125509 and I% of about 12.5509.
shell::Outcome SolveEffectiveRate(const std::vector<Extended>& values) {
  const auto periods = static_cast<std::int16_t>(values[1]);
  const Extended j = values[0] / 100.0L;
  // Divides by the Extended value, so the quotient keeps its fraction; m must not be zero.
  const Extended i = j / values[1];
  const EffectiveRateSteps effective = EffectiveRateWorking(i, periods);
  // One result, then the steps in the order they are computed. The step labelled i is what the
  // second formula in .results refers to, where the first is written with j / m.
  return shell::Solution{{effective.percent},
                         {{"j = j% / 100", j},
                          {"i = j / m", i},
                          {"(1 + i)^m, Real6", effective.power},
                          {"(1 + i)^m, senza l'arrotondamento a 6 byte", effective.unrounded}}};
}

}  // namespace

const shell::Problem& ProblemSE() {
  using shell::IntValue;
  using shell::RealResult;
  using shell::RealValue;
  // Created on the first call and shared afterwards. The rows and the report find j% at index 0
  // and m at index 1, so the order of .values is tied to both of them and to SolveEffectiveRate.
  static const shell::Problem problem{
      .code = "SE",
      .title = {.text = "      RICERCA DEL TASSO EFFETTIVO ANNUO EQUIVALENTE", .empty_before = 1},
      .values =
          {
              {.symbol = "j%",
               .prompt = " Tasso NOMINALE annuo in percentuale (max. 1000)        :  ",
               .limit = kMaxRatePercent,
               .meaning = "il tasso nominale annuo, in percentuale"},
              {.symbol = "m",
               .prompt = " Riscuotibile quante volte nell'anno? (intero, max. 365):  ",
               .reader = shell::Reader::kCount,
               .limit = kMaxPeriodsPerYear,
               .meaning = "quante volte in un anno il tasso nominale è convertibile: la "
                          "richiesta dice riscuotibile"},
          },
      .results = {{"I%", "il tasso effettivo annuo equivalente", "I% = ((1 + j / m)^m - 1) * 100",
                   "((1 + i)^m - 1) * 100"}},
      .compute = &SolveEffectiveRate,
      .rows =
          {
              {},
              {},
              {},
              {},
              {{"      Tasso nominale annuo              :             ", RealValue(0, 6, 2),
                "       %"}},
              {{"      Riscuotibile                      :              ", IntValue(1, 0),
                " volte l'anno"}},
              {},
              {{"      Tasso effettivo annuo equivalente :             ", RealResult(0, 12, 8),
                " %"},
               14},
              {},
              {},
          },
      .report =
          {
              {},
              {{"       Tasso nominale annuo    :             ", RealValue(0, 6, 2), "    %"}},
              {{"       Riscuotibile            :             ", IntValue(1, 0),
                " volte nell' anno"}},
              {},
              {{"       Tasso annuo equivalente :             ", RealResult(0, 12, 8), " %"}},
              {},
          },
      .actions = shell::ActionLines{4},
  };
  return problem;
}

}  // namespace quorva::compound
