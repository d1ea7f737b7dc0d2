/*
 * Turns a periodic rate into the equivalent effective and nominal annual rates, and describes the
 * screen that asks for the inputs. The calculation is local to this unit and leaves it as the
 * .compute pointer in the description that ProblemSA returns. Typed values arrive in the order of
 * the description's .values list, and results go back in the order of its .results list. The power
 * comes from EffectiveRateWorking, which the nominal-to-effective screen also uses.
 */
#include "compound/compound_problems.hpp"

#include <vector>

#include "compound/effective_rate_power.hpp"

namespace quorva::compound {
namespace {

using numeric::Extended;

// The prompt text repeats this limit, so the two change together. With the 100 % rate limit the
// largest power is 2^120, about 1.3e36, which Real6 still holds; raising either limit means
// checking that again.
constexpr std::int16_t kMaxPeriodsPerYear = 120;
constexpr Extended kMaxRatePercent = 100.0L;

// Example: m = 12 and i% = 1 give i = 0.01, a power of about 1.126825, I% of about 12.6825 and j%
// = 12.
shell::Outcome SolveAnnualRates(const std::vector<Extended>& values) {
  // The power takes a 16-bit integer exponent, while the nominal rate below multiplies by the same
  // count kept as Extended.
  const auto periods = static_cast<std::int16_t>(values[0]);
  const Extended i = values[1] / 100.0L;
  const Extended m = values[0];
  // The nominal rate comes from the typed percentage, not through i.
  const EffectiveRateSteps effective = EffectiveRateWorking(i, periods);
  // I% must come first and j% second: RealResult(0, ...) and RealResult(1, ...) in the rows and
  // the report pick them by position. The labelled list after them holds the intermediate steps.
  return shell::Solution{{effective.percent, m * values[1]},
                         {{"i = i% / 100", i},
                          {"(1 + i)^m, Real6", effective.power},
                          {"(1 + i)^m, senza l'arrotondamento a 6 byte", effective.unrounded}}};
}

}  // namespace

const shell::Problem& ProblemSA() {
  using shell::IntValue;
  using shell::RealResult;
  using shell::RealValue;
  // Built once, on the first call; later calls return the same object. IntValue and RealValue
  // refer to .values by index (0 is m, 1 is i%), so reordering that list means changing
  // SolveAnnualRates, the rows and the report too.
  static const shell::Problem problem{
      .code = "SA",
      .title = {.text = "                      RICERCA DEL TASSO ANNUO EQUIVALENTE",
                .empty_after = 2},
      .values =
          {
              {.symbol = "m",
               .prompt = "  Numero di periodi in un anno (intero, max. 120):  ",
               .reader = shell::Reader::kCount,
               .limit = kMaxPeriodsPerYear,
               .meaning = "il numero dei periodi in un anno"},
              {.symbol = "i%",
               .prompt = "  Tasso ",
               .stressed = "periodico ",
               .prompt_end = "in percentuale (max. 100)      :  ",
               .limit = kMaxRatePercent,
               .meaning = "il tasso di interesse di un periodo, in percentuale"},
          },
      .results =
          {
              {"I%", "il tasso effettivo annuo equivalente", "I% = ((1 + i)^m - 1) * 100"},
              {"j%",
               "il tasso nominale annuo equivalente, convertibile m volte l'anno (sullo "
               "schermo risc., riscuotibile)",
               "j% = m * i%"},
          },
      .compute = &SolveAnnualRates,
      .rows =
          {
              {},
              {},
              {},
              {{"    Tasso del periodo considerato     = ", RealValue(1, 6, 2), " %"}},
              {{"    Durata del periodo                = ", "  1/", IntValue(0, 0), " di anno"}},
              {},
              {{"    Tasso effettivo annuo equivalente = ", RealResult(0, 12, 8), " %"}, 14},
              {{"    Tasso nominale annuo equivalente  = ", RealResult(1, 12, 8), " % risc. ",
                IntValue(0, 0), " volte l'anno"}},
              {},
          },
      .report =
          {
              {},
              {{"       Tasso del periodo considerato    = ", RealValue(1, 6, 2), " %"}},
              {{"       Durata del periodo               = ", "  1/", IntValue(0, 0), " di anno"}},
              {},
              {{"       Tasso eff. annuo equiv. = ", RealResult(0, 12, 8), " %"}},
              {},
              {{"       Tasso nom. annuo equiv. = ", RealResult(1, 12, 8), " % riscuotibile ",
                IntValue(0, 0), " volte l'anno"}},
              {},
          },
      .actions = shell::ActionLines{5},
  };
  return problem;
}

}  // namespace quorva::compound
