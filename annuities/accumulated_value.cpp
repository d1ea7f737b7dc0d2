#include "annuities/accumulated_value.hpp"

#include "annuities/annuity_dialogue.hpp"
#include "annuities/annuity_factor.hpp"
#include "numeric/number_format.hpp"
#include "numeric/power.hpp"
#include "shell/entry.hpp"
#include "shell/result_actions.hpp"
#include "shell/screen_text.hpp"

namespace quorva::annuities {
namespace {

using numeric::FormatInt;
using numeric::FormatReal;

constexpr Extended kMaxPayment = 1000000.0L;
constexpr Extended kMaxRatePercent = 40.0L;
constexpr std::int16_t kMaxPayments = 260;

// Asks RP, i% and n and computes Σ; false when the screen must start again.
bool AskValues(console::Console& console, AccumulatedValueCase& values) {
  WriteTitle(console, "                       RICERCA DEL MONTANTE DELLA RENDITA");

  console.Write(" Inserisci la rata posticipata (max. 1'000'000):  ");
  const auto payment = shell::AskReal(console, kMaxPayment);
  if (!payment) return false;

  WritePeriodicRatePrompt(console, " Inserisci il tasso di interesse ", "in % (max. 40): ");
  const auto rate = shell::AskReal(console, kMaxRatePercent);
  if (!rate) return false;

  console.Write(" Inserisci il numero di periodi (intero, max. 260):  ");
  const auto payments = shell::AskCount(console, kMaxPayments);
  if (!payments) return false;

  const auto accumulated = ComputeAccumulatedValue(*payment, *rate, *payments);
  if (!accumulated) {
    shell::InputError(console, kRateTooSmallMessage);
    return false;
  }
  values.payment = *payment;
  values.rate_percent = *rate;
  values.payments = *payments;
  values.accumulated_value = *accumulated;
  return true;
}

}  // namespace

std::optional<Extended> ComputeAccumulatedValue(Extended payment, Extended rate_percent,
                                                std::int16_t payments) {
  const Extended i = rate_percent / 100.0L;
  // The limits keep the power below 1.4^260, inside the Real6 range.
  const Extended growth = numeric::PowerIntExtended(1.0L + i, payments).value();
  const Extended s = (growth - 1.0L) / i;
  // A factor of 0 would show an accumulated value of 0 for any payment.
  if (!(s > 0.0L)) return std::nullopt;
  return payment * s;
}

void FindAccumulatedValue(shell::Session& session, AccumulatedValueCase& values) {
  console::Console& console = session.console;
  while (!AskValues(console, values)) {
  }
  console.HideCursor();
  shell::EmptyLines(console, 4);
  console.WriteLn("                RP =  " + FormatReal(values.payment, 15, 4));
  console.WriteLn("                i  =  " + FormatReal(values.rate_percent, 13, 2) + " %");
  console.WriteLn("                n  =  " + FormatInt(values.payments, 10));
  console.WriteLn();
  console.TextColor(11);
  console.WriteLn("                Σ  =  " + FormatReal(values.accumulated_value, 19, 8));
  console.TextColor(2);
}

shell::Report WriteReportRS(const AccumulatedValueCase& values) {
  return shell::Report{"RS",
                       {
                           "",
                           "       RP  =     " + FormatReal(values.payment, 15, 4),
                           "       i   =     " + FormatReal(values.rate_percent, 13, 2) + " %",
                           "       n   =     " + FormatInt(values.payments, 10),
                           "",
                           "       Σ   =     " + FormatReal(values.accumulated_value, 19, 8),
                           "",
                       }};
}

void AccumulatedValueProblem(shell::Session& session, AccumulatedValueCase& values) {
  do {
    FindAccumulatedValue(session, values);
  } while (shell::ResultActions(session, shell::ActionLines{4}, [&values] {
             return WriteReportRS(values);
           }) == shell::ActionChoice::Repeat);
}

}  // namespace quorva::annuities
