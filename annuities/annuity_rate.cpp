#include "annuities/annuity_rate.hpp"

#include <vector>

#include "annuities/annuity_dialogue.hpp"
#include "annuities/rate_search.hpp"
#include "numeric/number_format.hpp"
#include "numeric/power.hpp"
#include "shell/entry.hpp"
#include "shell/result_actions.hpp"

namespace quorva::annuities {
namespace {

using numeric::FormatInt;
using numeric::FormatReal;

constexpr Extended kMaxPresentValue = 1000000000.0L;
constexpr std::int16_t kMaxPayments = 1200;
constexpr std::int16_t kMaxPaymentsPerYear = 365;
constexpr int kThinkingColour = 2 + console::kBlink;

// Asks A, RP, n and k and checks that a rate can be searched for; false when the screen must
// start again.
bool AskValues(console::Console& console, AnnuityRateCase& values) {
  WriteTitle(console, "               RICERCA DEL TASSO ANNUO EFFETTIVO DELLA RENDITA");

  console.Write("  Inserire il valore attuale (max. 1'000'000'000):  ");
  const auto present_value = shell::AskReal(console, kMaxPresentValue);
  if (!present_value) return false;

  // The payment has no limit of its own: the check below covers it.
  console.Write("  Inserire la rata periodica:   ");
  const auto payment = shell::EnterReal(console);
  if (!payment) {
    shell::InputError(console, shell::kFormatErrorMessage);
    return false;
  }

  console.Write("  Inserire il numero totale di pagamenti (intero, max. 1200):  ");
  const auto payments = shell::AskCount(console, kMaxPayments);
  if (!payments) return false;

  console.Write("  Inserire il numero di pagamenti in un anno (intero, max. 365):  ");
  const auto per_year = shell::AskCount(console, kMaxPaymentsPerYear);
  if (!per_year) return false;
  console.WriteLn();

  if (!(*present_value < static_cast<Extended>(*payments) * *payment)) {
    shell::InputError(console, kPaymentsTooSmallMessage);
    return false;
  }
  // Beyond this the search would take too long (and, far beyond, never end).
  if (*payment > kMaxPaymentRatio * *present_value) {
    shell::InputError(console, kPaymentTooLargeMessage);
    return false;
  }
  values.present_value = *present_value;
  values.payment = *payment;
  values.payments = *payments;
  values.payments_per_year = *per_year;
  return true;
}

// The search with "STO PENSANDO" blinking meanwhile; false when the rate found has no
// effective annual rate that can be shown.
bool SearchRate(console::Console& console, AnnuityRateCase& values) {
  console.TextColor(kThinkingColour);
  console.Write("                                  STO PENSANDO");
  console.TextColor(2);
  console.Present();

  const Extended target = values.present_value / values.payment;
  const Extended rate = SearchPeriodicRate(target, values.payments);
  const auto annual = EffectiveAnnualRatePercent(rate, values.payments_per_year);
  if (!annual) {
    console.screen().DelLine();
    shell::InputError(console, kAnnualRateTooLargeMessage);
    return false;
  }
  console.HideCursor();
  values.annual_rate_percent = *annual;
  console.screen().DelLine();
  return true;
}

}  // namespace

std::optional<Extended> EffectiveAnnualRatePercent(Extended periodic_rate,
                                                   std::int16_t payments_per_year) {
  const auto growth = numeric::PowerIntExtended(1.0L + periodic_rate, payments_per_year);
  if (!growth) return std::nullopt;
  const Extended annual = *growth - 1.0L;
  return annual * 100.0L;
}

void FindAnnuityRate(shell::Session& session, AnnuityRateCase& values) {
  console::Console& console = session.console;
  while (!AskValues(console, values) || !SearchRate(console, values)) {
  }

  console.WriteLn();
  console.WriteLn();
  console.WriteLn("                A                    = " +
                  FormatReal(values.present_value, 13, 2));
  console.WriteLn("                RP                   = " + FormatReal(values.payment, 13, 2));
  console.WriteLn("                n                    = " + FormatInt(values.payments, 10));
  console.WriteLn("                Rate in un anno      = " +
                  FormatInt(values.payments_per_year, 10));
  console.WriteLn();
  console.TextColor(11);
  console.WriteLn("                i (effettivo annuo)  = " +
                  FormatReal(values.annual_rate_percent, 18, 7) + " %");
  console.TextColor(2);
}

shell::Report WriteReportRI(const AnnuityRateCase& values) {
  return shell::Report{
      "RI",
      {
          "",
          "       A                    = " + FormatReal(values.present_value, 10, 0),
          "       RP                   = " + FormatReal(values.payment, 10, 0),
          "       n                    = " + FormatInt(values.payments, 10),
          "       Rate in un anno      = " + FormatInt(values.payments_per_year, 10),
          "",
          "       i (effettivo annuo)  = " + FormatReal(values.annual_rate_percent, 18, 7) + " %",
          "",
      }};
}

void AnnuityRateProblem(shell::Session& session, AnnuityRateCase& values) {
  do {
    FindAnnuityRate(session, values);
  } while (shell::ResultActions(session, shell::ActionLines{2}, [&values] {
             return WriteReportRI(values);
           }) == shell::ActionChoice::Repeat);
}

namespace {

// The checks that come before the search, in the screen's order.
std::optional<shell::Refusal> RefuseSearch(const std::vector<Extended>& values) {
  const Extended present_value = values[0];
  const Extended payment = values[1];
  if (!(present_value < values[2] * payment)) return shell::Refusal{kPaymentsTooSmallMessage};
  // Beyond this the search would take too long (and, far beyond, never end).
  if (payment > kMaxPaymentRatio * present_value) return shell::Refusal{kPaymentTooLargeMessage};
  return std::nullopt;
}

shell::Outcome SolveAnnuityRate(const std::vector<Extended>& values) {
  if (auto refusal = RefuseSearch(values)) return *refusal;
  const Extended target = values[0] / values[1];
  const RateSearch search = TraceRateSearch(target, static_cast<std::int16_t>(values[2]));
  const auto annual = EffectiveAnnualRatePercent(search.rate, static_cast<std::int16_t>(values[3]));
  if (!annual) return shell::Refusal{kAnnualRateTooLargeMessage};
  return shell::Solution{
      {*annual},
      {{"A / RP", target},
       {"i, tasso periodico", search.rate},
       {"fattori calcolati nella ricerca", static_cast<Extended>(search.evaluations)}}};
}

// The search with "STO PENSANDO" blinking meanwhile, once the values pass the checks before
// it; the line is deleted after the search.
shell::Outcome SearchOnScreen(console::Console& console, const shell::Problem& problem,
                              const std::vector<Extended>& values) {
  console.WriteLn();
  if (auto refusal = RefuseSearch(values)) return *refusal;
  console.TextColor(kThinkingColour);
  console.Write("                                  STO PENSANDO");
  console.TextColor(2);
  console.Present();
  shell::Outcome outcome = problem.compute(values);
  if (std::holds_alternative<shell::Solution>(outcome)) console.HideCursor();
  console.screen().DelLine();
  return outcome;
}

}  // namespace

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
               .meaning = "la rata, pagata alla fine di ogni periodo",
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
               .meaning = "quante rate si pagano in un anno"},
          },
      .results = {{"I%", "il tasso annuo effettivo della rendita",
                   "I = ((1 + i)^k - 1) * 100, i cercato a passi finché (1 - v^n) / i <= A / RP"}},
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
  };
  return problem;
}

}  // namespace quorva::annuities
