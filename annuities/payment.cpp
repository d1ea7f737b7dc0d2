#include "annuities/payment.hpp"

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

constexpr Extended kMaxPresentValue = 1000000000.0L;
constexpr Extended kMaxRatePercent = 50.0L;
constexpr std::int16_t kMaxPayments = 600;

// Asks A, i% and n and computes the payments; false when the screen must start again.
bool AskValues(console::Console& console, PaymentCase& values) {
  WriteTitle(console, "                              RICERCA DELLA RATA");

  console.Write("  Inserire il valore attuale della rendita (max. 1'000'000'000):  ");
  const auto present_value = shell::AskReal(console, kMaxPresentValue);
  if (!present_value) return false;

  WritePeriodicRatePrompt(console, "  Inserire il tasso di interesse ", " in % (max. 50):  ");
  const auto rate = shell::AskReal(console, kMaxRatePercent);
  if (!rate) return false;

  console.Write("  Inserire il numero di rate (intero, max. 600):  ");
  const auto payments = shell::AskCount(console, kMaxPayments);
  if (!payments) return false;

  const auto result = ComputePayments(*present_value, *rate, *payments);
  if (!result) {
    shell::InputError(console, kRateTooSmallMessage);
    return false;
  }
  values.present_value = *present_value;
  values.rate_percent = *rate;
  values.payments = *payments;
  values.in_arrears = result->in_arrears;
  values.in_advance = result->in_advance;
  return true;
}

}  // namespace

std::optional<Payments> ComputePayments(Extended present_value, Extended rate_percent,
                                        std::int16_t payments) {
  const Extended i = rate_percent / 100.0L;
  const Extended a = AnnuityFactor(i, payments);
  if (!(a > 0.0L)) return std::nullopt;
  const Extended rp = present_value / a;
  const Extended ra = rp / (1.0L + i);
  return Payments{rp, ra};
}

void FindPayment(shell::Session& session, PaymentCase& values) {
  console::Console& console = session.console;
  while (!AskValues(console, values)) {
  }
  console.WriteLn();
  console.HideCursor();

  shell::EmptyLines(console, 3);
  console.WriteLn("                A  =    " + FormatReal(values.present_value, 14, 2));
  console.WriteLn("                i  =    " + FormatReal(values.rate_percent, 14, 2));
  console.WriteLn("                n  =    " + FormatInt(values.payments, 11));
  console.WriteLn();
  console.TextColor(11);
  console.WriteLn("                RP =    " + FormatReal(values.in_arrears, 20, 8));
  console.TextColor(2);
  console.WriteLn("                RA =    " + FormatReal(values.in_advance, 20, 8));
}

shell::Report WriteReportRR(const PaymentCase& values) {
  return shell::Report{"RR",
                       {
                           "",
                           "       A   =     " + FormatReal(values.present_value, 14, 2),
                           "       i   =     " + FormatReal(values.rate_percent, 14, 2) + " %",
                           "       n   =     " + FormatInt(values.payments, 11),
                           "",
                           "       RP  =     " + FormatReal(values.in_arrears, 20, 8),
                           "",
                           "       RA  =     " + FormatReal(values.in_advance, 20, 8),
                           "",
                       }};
}

void PaymentProblem(shell::Session& session, PaymentCase& values) {
  // Three empty lines before the actions; the last one is not ended.
  const shell::ActionLines lines{3, true, false};
  do {
    FindPayment(session, values);
  } while (shell::ResultActions(session, lines, [&values] { return WriteReportRR(values); }) ==
           shell::ActionChoice::Repeat);
}

namespace {

shell::Outcome SolvePayment(const std::vector<Extended>& values) {
  const auto payments = static_cast<std::int16_t>(values[2]);
  const Extended i = values[1] / 100.0L;
  const Extended a = AnnuityFactor(i, payments);
  if (!(a > 0.0L)) return shell::Refusal{kRateTooSmallMessage};
  const Extended rp = values[0] / a;
  const Extended ra = rp / (1.0L + i);
  return shell::Solution{{rp, ra}, {{"i = i% / 100", i}, {"a = (1 - v^n) / i", a}}};
}

// The rows follow one empty line written while the cursor still shows.
void EmptyLineBeforeRows(console::Console& console) {
  console.WriteLn();
}

}  // namespace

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
               "RP = A * i / (1 - v^n), v = 1 / (1 + i)"},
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
  };
  return problem;
}

}  // namespace quorva::annuities
