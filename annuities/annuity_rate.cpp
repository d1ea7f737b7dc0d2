/*
 * Finds the annual effective rate of an annuity from A, RP, n and k. The screen's hook first
 * refuses values for which no search is worth starting, then shows a notice and calls the
 * problem's compute function. That function searches for the periodic rate at which the factor a
 * comes down to A / RP, and compounds it over k payments. Values travel as one vector in the order
 * A, RP, n, k, and each failure becomes a refusal whose message also selects its explanation.
 */
#include "annuities/annuity_rate.hpp"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "annuities/annuity_help_texts.hpp"
#include "annuities/annuity_problems.hpp"
#include "annuities/rate_search.hpp"
#include "console/console.hpp"
#include "numeric/number_format.hpp"
#include "numeric/power.hpp"
#include "numeric/powers_of_ten.hpp"

namespace quorva::annuities {
namespace {

// The two count limits also keep n and k well within int16_t, to which SolveAnnuityRate casts
// them.
constexpr Extended kMaxPresentValue = 1000000000.0L;
constexpr std::int16_t kMaxPayments = 1200;
constexpr std::int16_t kMaxPaymentsPerYear = 365;
// The ordinary green with the blink attribute added; SearchOnScreen sets plain 2 again as soon as
// the notice is written.
constexpr int kThinkingColour = 2 + console::kBlink;

constexpr std::string_view kPaymentsTooSmallMessage =
    "Deve essere A < (n * R), es. se A = 10 e R = 1 allora n > 10 ";
constexpr std::string_view kPaymentTooLargeMessage =
    "Tasso troppo elevato: deve essere R <= 1000 * A";
constexpr std::string_view kAnnualRateTooLargeMessage =
    "Tasso annuo effettivo troppo alto: non rappresentabile";

}  // namespace

// For i = 0.01 and k = 12 the growth is about 1.126825 and the percentage about 12.6825.
std::optional<AnnualRateSteps> EffectiveAnnualRateWorking(Extended periodic_rate,
                                                          std::int16_t payments_per_year) {
  const auto growth = numeric::PowerIntExtended(1.0L + periodic_rate, payments_per_year);
  if (!growth) return std::nullopt;
  const Extended annual = *growth - 1.0L;
  // The percentage comes from the Real6 power; the unrounded one is carried along just for
  // comparison in the working.
  return AnnualRateSteps{*growth, numeric::PowerUnrounded(1.0L + periodic_rate, payments_per_year),
                         annual * 100.0L};
}

std::optional<Extended> EffectiveAnnualRatePercent(Extended periodic_rate,
                                                   std::int16_t payments_per_year) {
  const auto steps = EffectiveAnnualRateWorking(periodic_rate, payments_per_year);
  if (!steps) return std::nullopt;
  return steps->percent;
}

namespace {

// The checks that come before the search, in the screen's order.
std::optional<shell::Refusal> RefuseSearch(const std::vector<Extended>& values) {
  // The indices follow the order of .values in ProblemRI: 0 is A, 1 is RP, 2 is n.
  const Extended present_value = values[0];
  const Extended payment = values[1];
  // RP is unchecked at input, so this test also stops an RP of 0 or less: with A above 0, n * RP
  // cannot exceed it. The later division A / RP relies on that. Equality is refused too: A = 10,
  // RP = 1 and n = 10 fail, while n = 11 passes.
  if (!(present_value < values[2] * payment)) return shell::Refusal{kPaymentsTooSmallMessage};
  // Beyond this the search would take too long (and, far beyond, never end).
  if (payment > kMaxPaymentRatio * present_value) return shell::Refusal{kPaymentTooLargeMessage};
  return std::nullopt;
}

// A point of the search's grid with the decimals of its step: the sums of the steps carry
// digits of rounding beyond them that mean nothing.
Extended OnGrid(Extended value, int decimals) {
  // With 2 decimals, 0.0799999999 becomes 7.99999999, rounds to 8 and comes back as 0.08.
  const Extended scale = numeric::PowerOfTen(decimals);
  return numeric::Round(value * scale) / scale;
}

// Writes a grid point without its trailing zeros: "0.10" becomes "0.1", and "0.00" loses its zeros
// and then the point, leaving "0".
std::string GridText(Extended value, int decimals) {
  std::string text = numeric::FormatReal(OnGrid(value, decimals), 0, decimals);
  // Without a point the zeros belong to the whole part, and removing them would turn 10 into 1.
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0')
      text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  return text;
}

shell::Outcome SolveAnnuityRate(const std::vector<Extended>& values) {
  // SearchOnScreen has made the same checks, but repeating them lets this function be called
  // without the screen and still never divide by an RP of 0.
  if (auto refusal = RefuseSearch(values)) return *refusal;
  const Extended target = values[0] / values[1];
  const RateSearch search = TraceRateSearch(target, static_cast<std::int16_t>(values[2]));
  // The compounding takes the rate as the search left it; the rounding to the grid further down
  // serves the displayed working and does not touch the result.
  const auto annual = EffectiveAnnualRateWorking(search.rate, static_cast<std::int16_t>(values[3]));
  if (!annual) return shell::Refusal{kAnnualRateTooLargeMessage};
  shell::Solution solution{{annual->percent}, {{"A / RP", target}}};
  // Where each pass leaves the rate: between the last point at which a was above A / RP (or
  // 0) and the next point of its grid.
  constexpr const char* kSteps[kRateSearchPasses] = {"0.01", "0.0001", "0.000001", "0.00000001",
                                                     "0.0000000001"};
  // Pass 0 has step 0.01 and 2 decimals, pass 4 has step 0.0000000001 and 10, so kSteps must stay
  // in line with 2 * (pass + 1). If pass 0 ends at 0.07, its line reads from 0.07 to 0.08.
  for (std::size_t pass = 0; pass < kRateSearchPasses; ++pass) {
    const int decimals = 2 * static_cast<int>(pass + 1);
    const bool last = pass + 1 == kRateSearchPasses;
    // The last pass has both ends recorded by the search, so its upper end is the rate found and
    // not a sum of low and step.
    const Extended low = last ? search.previous : search.pass_ends[pass];
    const Extended high = last ? search.rate : low + numeric::PowerOfTen(-decimals);
    solution.working.push_back({"con passo " + std::string(kSteps[pass]) + ": i fra " +
                                    GridText(low, decimals) + " e " + GridText(high, decimals),
                                0.0L, false});
  }
  const Extended rate = OnGrid(search.rate, 2 * static_cast<int>(kRateSearchPasses));
  solution.working.push_back({"i = estremo destro dell'ultimo intervallo", rate});
  solution.working.push_back({"v = 1 / (1 + i)", 1.0L / (1.0L + search.rate)});
  solution.working.push_back({"a = (1 - v^n) / i", search.factor});
  solution.working.push_back({"(1 + i)^k, Real6", annual->growth});
  solution.working.push_back({"(1 + i)^k, senza l'arrotondamento a 6 byte", annual->unrounded});
  return solution;
}

// The search with "STO PENSANDO" blinking meanwhile, once the values pass the checks before
// it; the line is deleted after the search.
shell::Outcome SearchOnScreen(console::Console& console, const shell::Problem& problem,
                              const std::vector<Extended>& values) {
  console.WriteLn();
  // Checking before the notice means that a refusal here appears without "STO PENSANDO" ever being
  // written.
  if (auto refusal = RefuseSearch(values)) return *refusal;
  console.TextColor(kThinkingColour);
  console.Write("                                  STO PENSANDO");
  console.TextColor(2);
  // The computation holds this thread until it ends, so the notice has to be presented before it
  // starts.
  console.Present();
  shell::Outcome outcome = problem.compute(values);
  // A refusal, such as an annual rate out of range, leaves the cursor as it was; the notice is
  // deleted in both cases.
  if (std::holds_alternative<shell::Solution>(outcome)) console.HideCursor();
  console.screen().DelLine();
  return outcome;
}

}  // namespace

// The description is built on the first call and lives until the program ends, so callers may keep
// the reference. The numbers in RealValue and IntValue are positions in .values, and those in
// RealResult positions in the solution's results: reordering either list means changing rows,
// report and the compute function together.
const shell::Problem& ProblemRI() {
  using shell::IntValue;
  using shell::RealResult;
  using shell::RealValue;
  static const shell::Problem problem{
      .code = "RI",
      .title = {.text = "               RICERCA DEL TASSO ANNUO EFFETTIVO DELLA RENDITA",
                .colour = 11,
                .empty_before = 1},
      .values =
          {
              {.symbol = "A",
               .prompt = "  Inserire il valore attuale (max. 1'000'000'000):  ",
               .limit = kMaxPresentValue,
               .meaning = "il valore attuale della rendita"},
              // The payment has no limit of its own: the checks before the search cover it.
              {.symbol = "RP",
               .prompt = "  Inserire la rata periodica:   ",
               .meaning = "la rata posticipata, pagata alla fine di ogni periodo",
               .checked = false},
              {.symbol = "n",
               .prompt = "  Inserire il numero totale di pagamenti (intero, max. 1200):  ",
               .reader = shell::Reader::kCount,
               .limit = kMaxPayments,
               .meaning = "il numero delle rate"},
              {.symbol = "k",
               .prompt = "  Inserire il numero di pagamenti in un anno (intero, max. 365):  ",
               .reader = shell::Reader::kCount,
               .limit = kMaxPaymentsPerYear,
               .meaning = "il numero delle rate in un anno"},
          },
      .results = {{"I%", "il tasso annuo effettivo della rendita",
                   "I% = ((1 + i)^k - 1) * 100, con i trovato per passi successivi: il primo i per "
                   "cui a <= A / RP, dove a = (1 - v^n) / i, v = 1 / (1 + i)"}},
      .compute = &SolveAnnuityRate,
      .rows =
          {
              {},
              {},
              {{"                A                    = ", RealValue(0, 13, 2)}},
              {{"                RP                   = ", RealValue(1, 13, 2)}},
              {{"                n                    = ", IntValue(2, 10)}},
              {{"                Rate in un anno      = ", IntValue(3, 10)}},
              {},
              {{"                i (effettivo annuo)  = ", RealResult(0, 18, 7), " %"}, 11},
          },
      .report =
          {
              {},
              {{"       A                    = ", RealValue(0, 10, 0)}},
              {{"       RP                   = ", RealValue(1, 10, 0)}},
              {{"       n                    = ", IntValue(2, 10)}},
              {{"       Rate in un anno      = ", IntValue(3, 10)}},
              {},
              {{"       i (effettivo annuo)  = ", RealResult(0, 18, 7), " %"}},
              {},
          },
      .actions = shell::ActionLines{2},
      .hooks = {.solve = &SearchOnScreen},
      .reasons = {{kPaymentsTooSmallMessage, kPaymentsTooSmallReason},
                  {kPaymentTooLargeMessage, kPaymentTooLargeReason},
                  {kAnnualRateTooLargeMessage, kAnnualRateTooLargeReason}},
  };
  return problem;
}

}  // namespace quorva::annuities
