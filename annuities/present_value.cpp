#include "annuities/present_value.hpp"

#include <vector>

#include "annuities/annuity_dialogue.hpp"
#include "annuities/annuity_factor.hpp"
#include "numeric/number_format.hpp"
#include "shell/entry.hpp"
#include "shell/result_actions.hpp"
#include "shell/screen_text.hpp"

namespace quorva::annuities {
namespace {

using numeric::FormatInt;
using numeric::FormatReal;

constexpr Extended kMaxPayment = 1000000000.0L;
constexpr Extended kMaxRatePercent = 50.0L;
constexpr std::int16_t kMaxPayments = 600;

// Asks RP, i% and n and computes A; false when the screen must start again.
bool AskValues(console::Console& console, PresentValueCase& values) {
  WriteTitle(console, "                    RICERCA DEL VALORE ATTUALE DELLA RENDITA");

  console.Write(" Inserisci la rata posticipata (max. 1'000'000'000):  ");
  const auto payment = shell::AskReal(console, kMaxPayment);
  if (!payment) return false;

  WritePeriodicRatePrompt(console, " Inserisci il tasso di interesse ", "in % (max. 50): ");
  const auto rate = shell::AskReal(console, kMaxRatePercent);
  if (!rate) return false;

  console.Write(" Inserisci il numero di periodi (intero, max. 600):  ");
  const auto payments = shell::AskCount(console, kMaxPayments);
  if (!payments) return false;

  const auto present_value = ComputePresentValue(*payment, *rate, *payments);
  if (!present_value) {
    shell::InputError(console, kRateTooSmallMessage);
    return false;
  }
  values.payment = *payment;
  values.rate_percent = *rate;
  values.payments = *payments;
  values.present_value = *present_value;
  return true;
}

}  // namespace

std::optional<Extended> ComputePresentValue(Extended payment, Extended rate_percent,
                                            std::int16_t payments) {
  const Extended i = rate_percent / 100.0L;
  const Extended a = AnnuityFactor(i, payments);
  // A factor of 0 would show a present value of 0 for any payment.
  if (!(a > 0.0L)) return std::nullopt;
  return payment * a;
}

void FindPresentValue(shell::Session& session, PresentValueCase& values) {
  console::Console& console = session.console;
  while (!AskValues(console, values)) {
  }
  console.HideCursor();
  shell::EmptyLines(console, 4);
  console.WriteLn("                RP =  " + FormatReal(values.payment, 14, 2));
  console.WriteLn("                i  =  " + FormatReal(values.rate_percent, 14, 2) + " %");
  console.WriteLn("                n  =  " + FormatInt(values.payments, 11));
  console.WriteLn();
  console.TextColor(11);
  console.WriteLn("                A  =  " + FormatReal(values.present_value, 18, 6));
  console.TextColor(2);
}

shell::Report WriteReportRA(const PresentValueCase& values) {
  return shell::Report{"RA",
                       {
                           "",
                           "       RP  =     " + FormatReal(values.payment, 14, 2),
                           "       i   =     " + FormatReal(values.rate_percent, 14, 2) + " %",
                           "       n   =     " + FormatInt(values.payments, 11),
                           "",
                           "       A   =     " + FormatReal(values.present_value, 18, 6),
                           "",
                       }};
}

void PresentValueProblem(shell::Session& session, PresentValueCase& values) {
  do {
    FindPresentValue(session, values);
  } while (shell::ResultActions(session, shell::ActionLines{3}, [&values] {
             return WriteReportRA(values);
           }) == shell::ActionChoice::Repeat);
}

namespace {

shell::Outcome SolvePresentValue(const std::vector<Extended>& values) {
  const auto payments = static_cast<std::int16_t>(values[2]);
  const Extended i = values[1] / 100.0L;
  const Extended a = AnnuityFactor(i, payments);
  // A factor of 0 would show a present value of 0 for any payment.
  if (!(a > 0.0L)) return shell::Refusal{kRateTooSmallMessage};
  return shell::Solution{{values[0] * a}, {{"i = i% / 100", i}, {"a = (1 - v^n) / i", a}}};
}

}  // namespace

const shell::Problem& ProblemRA() {
  using shell::IntValue;
  using shell::RealResult;
  using shell::RealValue;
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
               .meaning = "la rata, pagata alla fine di ogni periodo"},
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
                   "A = RP * (1 - v^n) / i, v = 1 / (1 + i)"}},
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
  };
  return problem;
}

}  // namespace quorva::annuities
