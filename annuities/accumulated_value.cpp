#include "annuities/accumulated_value.hpp"

#include <vector>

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

namespace {

shell::Outcome SolveAccumulatedValue(const std::vector<Extended>& values) {
  const auto payments = static_cast<std::int16_t>(values[2]);
  const Extended i = values[1] / 100.0L;
  // The limits keep the power below 1.4^260, inside the Real6 range.
  const Extended growth = numeric::PowerIntExtended(1.0L + i, payments).value();
  const Extended s = (growth - 1.0L) / i;
  // A factor of 0 would show an accumulated value of 0 for any payment.
  if (!(s > 0.0L)) return shell::Refusal{kRateTooSmallMessage};
  return shell::Solution{
      {values[0] * s},
      {{"i = i% / 100", i}, {"(1 + i)^n, Real6", growth}, {"s = ((1 + i)^n - 1) / i", s}}};
}

}  // namespace

const shell::Problem& ProblemRS() {
  using shell::IntValue;
  using shell::RealResult;
  using shell::RealValue;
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
               .meaning = "la rata, pagata alla fine di ogni periodo"},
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
                   "Σ = RP * ((1 + i)^n - 1) / i"}},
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
  };
  return problem;
}

}  // namespace quorva::annuities
