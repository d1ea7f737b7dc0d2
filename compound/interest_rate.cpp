#include "compound/compound_problems.hpp"

#include <string>
#include <string_view>
#include <vector>

#include "compound/compound_help_texts.hpp"
#include "console/console.hpp"
#include "numeric/ln_exp.hpp"

namespace quorva::compound {
namespace {

using numeric::Extended;

constexpr Extended kMaxAmount = 1000000000.0L;
constexpr Extended kMaxPeriods = 5000.0L;

constexpr std::string_view kRatioOutOfRangeMessage =
    " Rapporto M / C fuori dai limiti di calcolo: tasso non calcolabile ";
constexpr std::string_view kRateOutOfRangeMessage =
    " Tasso troppo grande: fuori dai limiti di calcolo ";

shell::Outcome SolveInterestRate(const std::vector<Extended>& values) {
  const Extended ratio = values[1] / values[0];
  // An overflowing ratio has no logarithm and a vanished one would give exactly -100 %:
  // neither leads to the rate. A subnormal one is still a value and is taken as it is.
  if (ratio == 0.0L || !numeric::IsFinite(ratio)) return shell::Refusal{kRatioOutOfRangeMessage};
  const Extended g = numeric::Ln(ratio) / values[2];
  const Extended i = numeric::Exp(g) - 1.0L;
  const Extended rate_percent = i * 100.0L;
  if (!numeric::IsFinite(rate_percent)) return shell::Refusal{kRateOutOfRangeMessage};
  return shell::Solution{{rate_percent},
                         {{"M / C", ratio}, {"g = ln(M / C) / n", g}, {"i = e^g - 1", i}}};
}

// The working takes the root through ln and e^x: say once that it is the same.
std::vector<std::string> RootRemarks(const shell::Case&) {
  return {
      "La radice (M/C)^(1/n) si calcola come e^(ln(M/C)/n) = e^g: per questo il calcolo "
      "passa per g e per i = e^g − 1."};
}

// The rows follow one empty line written while the cursor still shows.
void EmptyLineBeforeRows(console::Console& console) {
  console.WriteLn();
}

}  // namespace

const shell::Problem& ProblemSI() {
  using shell::RealResult;
  using shell::RealValue;
  static const shell::Problem problem{
      .code = "SI",
      .title = {.text = "                         RICERCA DEL TASSO DI INTERESSE"},
      .values =
          {
              {.symbol = "C",
               .prompt = "  Inserire il Principale (max. 1'000'000'000):  ",
               .limit = kMaxAmount,
               .meaning = "il principale, il capitale investito all'inizio"},
              {.symbol = "M",
               .prompt = "  Inserire il Montante (max 1'000'000'000)   :  ",
               .limit = kMaxAmount,
               .meaning = "il montante, il valore alla fine degli n periodi"},
              {.symbol = "n",
               .prompt = "  Inserire il numero di pagamenti (max. 5000):  ",
               .limit = kMaxPeriods,
               .meaning = "il numero dei periodi, anche non intero: la richiesta lo chiama "
                          "numero di pagamenti"},
          },
      .results = {{"i%", "il tasso di interesse periodico, in percentuale",
                   "i% = ((M / C)^(1/n) - 1) * 100", "100 * i"}},
      .compute = &SolveInterestRate,
      .rows =
          {
              {},
              {{"                C = ", RealValue(0, 10, 0)}},
              {{"                M = ", RealValue(1, 10, 0)}},
              // A fractional n shows rounded; the rate was computed from the typed value.
              {{"                n = ", RealValue(2, 10, 0)}},
              {},
              {{"                i = ", RealResult(0, 19, 8), " %"}, 14},
          },
      .report =
          {
              {},
              {{"       C = ", RealValue(0, 10, 0)}},
              {{"       M = ", RealValue(1, 10, 0)}},
              {{"       n = ", RealValue(2, 10, 0)}},
              {},
              {{"       i = ", RealResult(0, 19, 8), " %"}},
              {},
          },
      .actions = shell::ActionLines{6},
      .hooks = {.before_rows = &EmptyLineBeforeRows},
      .reasons = {{kRatioOutOfRangeMessage, kRatioOutOfRangeReason},
                  {kRateOutOfRangeMessage, kRateOutOfRangeReason}},
      .remarks = &RootRemarks,
  };
  return problem;
}

}  // namespace quorva::compound
