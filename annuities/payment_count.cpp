#include "annuities/payment_count.hpp"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "annuities/annuity_dialogue.hpp"
#include "numeric/number_format.hpp"
#include "numeric/power.hpp"
#include "shell/entry.hpp"
#include "shell/result_actions.hpp"

namespace quorva::annuities {
namespace {

using numeric::FormatReal;

// This screen has no upper limits: only a value above zero is asked for.
std::optional<Extended> AskPositive(console::Console& console) {
  const auto value = shell::EnterReal(console);
  if (!value) {
    shell::InputError(console, shell::kFormatErrorMessage);
    return std::nullopt;
  }
  if (!(*value > 0.0L)) {
    shell::InputError(console, kNotAboveZeroMessage);
    return std::nullopt;
  }
  return value;
}

std::string_view FaultMessage(PaymentCountFault fault) {
  switch (fault) {
    case PaymentCountFault::kBelowInterest:
      return kBelowInterestMessage;
    case PaymentCountFault::kPerpetuity:
      return kPerpetuityMessage;
    case PaymentCountFault::kRateTooSmall:
      return kCountRateTooSmallMessage;
    case PaymentCountFault::kOutOfRange:
    case PaymentCountFault::kNone:
      break;
  }
  return kCountTooLargeMessage;
}

// Asks A, i% and RP and computes n; false when the screen must start again.
bool AskValues(console::Console& console, PaymentCountCase& values) {
  WriteTitle(console, "                           RICERCA DEL NUMERO DI RATE");

  console.Write("   Inserire il valore attuale della rendita :  ");
  const auto present_value = AskPositive(console);
  if (!present_value) return false;

  WritePeriodicRatePrompt(console, "   Inserire il tasso di interesse effettivo ", "in % :  ");
  const auto rate = AskPositive(console);
  if (!rate) return false;

  const Extended min_payment = MinPayment(*present_value, *rate);
  // A bound that overflows could not be shown in the prompt, nor anything computed from it.
  if (!std::isfinite(min_payment)) {
    shell::InputError(console, kCountTooLargeMessage);
    return false;
  }
  console.Write("   Inserire la rata periodica posticipata ( > " + FormatReal(min_payment, 0, 4) +
                "):  ");
  const auto payment = AskPositive(console);
  if (!payment) return false;

  const PaymentCount result = ComputePaymentCount(*present_value, *rate, *payment);
  if (result.fault != PaymentCountFault::kNone) {
    shell::InputError(console, FaultMessage(result.fault));
    return false;
  }
  values.present_value = *present_value;
  values.rate_percent = *rate;
  values.payment = *payment;
  values.count = result.count;
  values.whole = result.whole;
  values.increase = result.increase;
  values.extra = result.extra;
  return true;
}

}  // namespace

Extended MinPayment(Extended present_value, Extended rate_percent) {
  return (present_value * rate_percent) / 100.0L;
}

PaymentCount ComputePaymentCount(Extended present_value, Extended rate_percent, Extended payment) {
  PaymentCount out;
  const Extended i = rate_percent / 100.0L;
  const Extended q = (present_value * i) / payment;
  const Extended d = 1.0L - q;
  const Extended growth_log = std::log(1.0L + i);
  if (d < 0.0L) {
    out.fault = PaymentCountFault::kBelowInterest;
    return out;
  }
  if (d == 0.0L) {
    out.fault = PaymentCountFault::kPerpetuity;
    return out;
  }
  // Where 1 + i is 1 in Real6 (also where Ln(1 + i) is 0) the powers of 1 + i are all 1 and
  // the settlement would not reflect any interest.
  const auto growth = numeric::Real6::FromExtended(1.0L + i);
  if (growth_log == 0.0L || (growth && growth->ToExtended() == 1.0L)) {
    out.fault = PaymentCountFault::kRateTooSmall;
    return out;
  }

  out.count = -std::log(d) / growth_log;
  out.whole = std::trunc(out.count);

  const Extended v = 1.0L / (i + 1.0L);
  const auto vn = numeric::PowerFracExtended(v, out.whole, 1.0L);
  const auto growth_n = numeric::PowerFracExtended(1.0L + i, out.whole, 1.0L);
  const auto growth_n1 = numeric::PowerFracExtended(1.0L + i, out.whole + 1.0L, 1.0L);
  if (!vn || !growth_n || !growth_n1) {
    out.fault = PaymentCountFault::kOutOfRange;
    return out;
  }
  const Extended covered = payment * ((1.0L - *vn) / i);  // P
  const Extended residual = present_value - covered;
  out.increase = *growth_n * residual;
  out.extra = *growth_n1 * residual;
  if (!std::isfinite(out.count) || !std::isfinite(residual) || !std::isfinite(out.increase) ||
      !std::isfinite(out.extra)) {
    out.fault = PaymentCountFault::kOutOfRange;
  }
  return out;
}

void FindPaymentCount(shell::Session& session, PaymentCountCase& values) {
  console::Console& console = session.console;
  while (!AskValues(console, values)) {
  }
  console.HideCursor();

  console.WriteLn();
  console.WriteLn();
  console.WriteLn("                A  =     " + FormatReal(values.present_value, 10, 0));
  console.WriteLn("                RP =     " + FormatReal(values.payment, 15, 4));
  console.WriteLn("                i  =     " + FormatReal(values.rate_percent, 13, 2) + " %");
  console.WriteLn();
  console.TextColor(11);
  console.WriteLn("                n  =     " + FormatReal(values.count, 15, 4));
  console.TextColor(2);
  console.WriteLn();
  console.WriteLn("    La rata numero " + FormatReal(values.whole, 6, 0) + " sarà maggiorata di " +
                  FormatReal(values.increase, 12, 4));
  console.WriteLn("         oppure");
  console.WriteLn("    sarà corrisposta una rata numero " + FormatReal(values.whole + 1.0L, 4, 0) +
                  " di " + FormatReal(values.extra, 12, 4));
}

shell::Report WriteReportRN(const PaymentCountCase& values) {
  return shell::Report{
      "RN",
      {
          "",
          "       A  =     " + FormatReal(values.present_value, 10, 0),
          "       RP =     " + FormatReal(values.payment, 10, 0),
          "       i  =     " + FormatReal(values.rate_percent, 13, 2) + " %",
          "",
          "       n  =     " + FormatReal(values.count, 15, 4),
          "",
          "",
          "       La rata numero " + FormatReal(values.whole, 6, 0) + " sarà maggiorata di " +
              FormatReal(values.increase, 12, 4),
          "            oppure",
          "       sarà corrisposta una rata numero " + FormatReal(values.whole + 1.0L, 4, 0) +
              " di " + FormatReal(values.extra, 12, 4),
      }};
}

void PaymentCountProblem(shell::Session& session, PaymentCountCase& values) {
  // The screen is full: the last action line stands on row 25 and must not scroll it.
  const shell::ActionLines lines{3, true, false};
  do {
    FindPaymentCount(session, values);
  } while (shell::ResultActions(session, lines, [&values] { return WriteReportRN(values); }) ==
           shell::ActionChoice::Repeat);
}

namespace {

std::string_view RefusalMessage(PaymentCountFault fault) {
  switch (fault) {
    case PaymentCountFault::kBelowInterest:
      return kBelowInterestMessage;
    case PaymentCountFault::kPerpetuity:
      return kPerpetuityMessage;
    case PaymentCountFault::kRateTooSmall:
      return kCountRateTooSmallMessage;
    case PaymentCountFault::kOutOfRange:
    case PaymentCountFault::kNone:
      break;
  }
  return kCountTooLargeMessage;
}

shell::Outcome SolvePaymentCount(const std::vector<Extended>& values) {
  const PaymentCount r = ComputePaymentCount(values[0], values[1], values[2]);
  if (r.fault != PaymentCountFault::kNone) return shell::Refusal{RefusalMessage(r.fault)};
  return shell::Solution{
      {r.count, r.whole, r.increase, r.whole + 1.0L, r.extra},
      {{"i = i% / 100", values[1] / 100.0L},
       {"1 - A * i / RP", 1.0L - (values[0] * (values[1] / 100.0L)) / values[2]}}};
}

// The bound of the payment, the interest on A for one period, stands in its prompt.
std::variant<std::string, shell::Refusal> PaymentPrompt(const std::vector<Extended>& before) {
  const Extended min_payment = MinPayment(before[0], before[1]);
  // A bound that overflows could not be shown in the prompt, nor anything computed from it.
  if (!std::isfinite(min_payment)) return shell::Refusal{kCountTooLargeMessage};
  return "   Inserire la rata periodica posticipata ( > " + FormatReal(min_payment, 0, 4) + "):  ";
}

}  // namespace

const shell::Problem& ProblemRN() {
  using shell::RealResult;
  using shell::RealValue;
  static const shell::Problem problem{
      .code = "RN",
      .title = {.text = "                           RICERCA DEL NUMERO DI RATE",
                .colour = 11,
                .empty_before = 1},
      // This screen has no upper limits: only a value above zero is asked for.
      .values =
          {
              {.symbol = "A",
               .prompt = "   Inserire il valore attuale della rendita :  ",
               .meaning = "il valore attuale della rendita",
               .not_positive_message = kNotAboveZeroMessage},
              {.symbol = "i%",
               .prompt = "   Inserire il tasso di interesse effettivo ",
               .stressed = "periodico ",
               .prompt_end = "in % :  ",
               .meaning = "il tasso di interesse effettivo di un periodo, in percentuale",
               .not_positive_message = kNotAboveZeroMessage},
              {.symbol = "RP",
               .prompt = "   Inserire la rata periodica posticipata ( > ",
               .prompt_end = "):  ",
               .meaning = "la rata, pagata alla fine di ogni periodo: più dell'interesse su A",
               .not_positive_message = kNotAboveZeroMessage,
               .prompt_from = &PaymentPrompt},
          },
      .results =
          {
              {"n", "il numero delle rate, con la sua frazione",
               "n = -Ln(1 - A * i / RP) / Ln(1 + i)"},
              {"N", "il numero delle rate intere", "N = Trunc(n)"},
              {"Y", "quanto si aggiunge alla rata numero N",
               "Y = (1 + i)^N * (A - RP * (1 - v^N) / i)"},
              {"N + 1", "il numero della rata in più", "N + 1"},
              {"Z", "la rata in più, numero N + 1",
               "Z = (1 + i)^(N + 1) * (A - RP * (1 - v^N) / i)"},
          },
      .compute = &SolvePaymentCount,
      .rows =
          {
              {},
              {},
              {{"                A  =     ", RealValue(0, 10, 0)}},
              {{"                RP =     ", RealValue(2, 15, 4)}},
              {{"                i  =     ", RealValue(1, 13, 2), " %"}},
              {},
              {{"                n  =     ", RealResult(0, 15, 4)}, 11},
              {},
              {{"    La rata numero ", RealResult(1, 6, 0), " sarà maggiorata di ",
                RealResult(2, 12, 4)}},
              {{"         oppure"}},
              {{"    sarà corrisposta una rata numero ", RealResult(3, 4, 0), " di ",
                RealResult(4, 12, 4)}},
          },
      .report =
          {
              {},
              {{"       A  =     ", RealValue(0, 10, 0)}},
              {{"       RP =     ", RealValue(2, 10, 0)}},
              {{"       i  =     ", RealValue(1, 13, 2), " %"}},
              {},
              {{"       n  =     ", RealResult(0, 15, 4)}},
              {},
              {},
              {{"       La rata numero ", RealResult(1, 6, 0), " sarà maggiorata di ",
                RealResult(2, 12, 4)}},
              {{"            oppure"}},
              {{"       sarà corrisposta una rata numero ", RealResult(3, 4, 0), " di ",
                RealResult(4, 12, 4)}},
          },
      // The screen is full: the last action line stands on row 25 and must not scroll it.
      .actions = shell::ActionLines{3, true, false},
  };
  return problem;
}

}  // namespace quorva::annuities
