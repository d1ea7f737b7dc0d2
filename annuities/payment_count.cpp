#include "annuities/payment_count.hpp"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "annuities/annuity_factor.hpp"
#include "annuities/annuity_help_texts.hpp"
#include "annuities/annuity_problems.hpp"
#include "numeric/ln_exp.hpp"
#include "numeric/number_format.hpp"
#include "numeric/power.hpp"

namespace quorva::annuities {
Extended MinPayment(Extended present_value, Extended rate_percent) {
  return (present_value * rate_percent) / 100.0L;
}

PaymentCount ComputePaymentCount(Extended present_value, Extended rate_percent, Extended payment) {
  PaymentCount out;
  const Extended i = rate_percent / 100.0L;
  const Extended q = (present_value * i) / payment;
  const Extended d = 1.0L - q;
  const Extended growth_log = numeric::Ln(1.0L + i);
  out.rate = i;
  out.remaining = d;
  out.growth_log = growth_log;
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

  out.count = -numeric::Ln(d) / growth_log;
  out.whole = numeric::Trunc(out.count);

  const Extended v = 1.0L / (i + 1.0L);
  out.discount = v;
  const auto vn = numeric::PowerFracExtended(v, out.whole, 1.0L);
  const auto growth_n = numeric::PowerFracExtended(1.0L + i, out.whole, 1.0L);
  const auto growth_n1 = numeric::PowerFracExtended(1.0L + i, out.whole + 1.0L, 1.0L);
  if (!vn || !growth_n || !growth_n1) {
    out.fault = PaymentCountFault::kOutOfRange;
    return out;
  }
  // The settlement is a small difference, A - P, of two amounts near A, and P carries the
  // 6-byte rounding: v is rounded to 40 significant bits (at most 2^-41 of it, half a unit in
  // the last bit), which the power multiplies N times, and the power is rounded once more, so
  // v^N is off by up to (N + 1) * 2^-41 * v^N and P = RP * (1 - v^N) / i by that times RP / i.
  // Y and Z are kept only where this stays within a millionth of the payment,
  // (N + 1) * v^N * 2^-41 <= 1e-6 * i; as (N + 1) * v^N stays below about 1 / (e * i), every
  // rate above about 0.041 % passes for any N, and below it only the shorter settlements do.
  // (With i % = 0.0000001 and N = 200 the error would reach a tenth of the payment.)
  constexpr Extended kHalfUnitOfReal6 = 0x1p-41L;
  constexpr Extended kSettlementTolerance = 1e-6L;
  if ((out.whole + 1.0L) * *vn * kHalfUnitOfReal6 > kSettlementTolerance * i) {
    out.fault = PaymentCountFault::kRateTooSmall;
    return out;
  }
  out.covered = payment * ((1.0L - *vn) / i);
  out.residual = present_value - out.covered;
  const Extended residual = out.residual;
  out.discount_n = *vn;
  out.growth_n = *growth_n;
  out.growth_n1 = *growth_n1;
  out.increase = *growth_n * residual;
  out.extra = *growth_n1 * residual;
  if (!numeric::IsFinite(out.count) || !numeric::IsFinite(residual) ||
      !numeric::IsFinite(out.increase) || !numeric::IsFinite(out.extra)) {
    out.fault = PaymentCountFault::kOutOfRange;
  }
  return out;
}

namespace {

using numeric::FormatReal;

constexpr std::string_view kNotAboveZeroMessage = "Inserire un numero maggiore di 0";
constexpr std::string_view kBelowInterestMessage =
    "Ipotesi assurda. RP deve essere > A*i/100. (Se C=1000 e i=10%, r>100)";
constexpr std::string_view kPerpetuityMessage = "Caso di rendita perpetua. Numero di rate infinito";
constexpr std::string_view kCountTooLargeMessage =
    "Valori troppo grandi: risultato non rappresentabile";

std::string_view RefusalMessage(PaymentCountFault fault) {
  switch (fault) {
    case PaymentCountFault::kBelowInterest:
      return kBelowInterestMessage;
    case PaymentCountFault::kPerpetuity:
      return kPerpetuityMessage;
    case PaymentCountFault::kRateTooSmall:
      return kRateTooSmallMessage;
    case PaymentCountFault::kOutOfRange:
    case PaymentCountFault::kNone:
      break;
  }
  return kCountTooLargeMessage;
}

shell::Outcome SolvePaymentCount(const std::vector<Extended>& values) {
  const PaymentCount r = ComputePaymentCount(values[0], values[1], values[2]);
  if (r.fault != PaymentCountFault::kNone) return shell::Refusal{RefusalMessage(r.fault)};
  // In the order computed: n and N, then what settles the fraction.
  return shell::Solution{{r.count, r.whole, r.increase, r.whole + 1.0L, r.extra},
                         {{"i = i% / 100", r.rate},
                          {"d = 1 - A * i / RP", r.remaining},
                          {"ln(1 + i)", r.growth_log},
                          {"n = −ln(d) / ln(1 + i)", r.count},
                          {"N = parte intera di n", r.whole},
                          {"v = 1 / (1 + i)", r.discount},
                          {"v^N, Real6", r.discount_n},
                          {"P = RP * (1 - v^N) / i", r.covered},
                          {"A - P", r.residual},
                          {"(1 + i)^N, Real6", r.growth_n},
                          {"Y = (1 + i)^N * (A - P)", r.increase},
                          {"N + 1", r.whole + 1.0L},
                          {"(1 + i)^(N + 1), Real6", r.growth_n1},
                          {"Z = (1 + i)^(N + 1) * (A - P)", r.extra}}};
}

// n below 1 leaves no whole payment: the settlement then reads oddly.
std::vector<std::string> PaymentCountRemarks(const shell::Case& worked) {
  if (worked.solution.results.size() < 2 || worked.solution.results[1] != 0.0L) return {};
  return {
      "Qui n è minore di 1 e N = 0: nessuna rata intera. \"La rata numero 0 sarà maggiorata "
      "di A\" vuol dire pagare subito l'intero valore attuale A, senza rate; oppure una sola "
      "rata, la numero 1, di A · (1 + i) alla fine del primo periodo."};
}

// The bound of the payment, the interest on A for one period, stands in its prompt.
std::variant<std::string, shell::Refusal> PaymentPrompt(const std::vector<Extended>& before) {
  const Extended min_payment = MinPayment(before[0], before[1]);
  // A bound that overflows could not be shown in the prompt, nor anything computed from it.
  if (!numeric::IsFinite(min_payment)) return shell::Refusal{kCountTooLargeMessage};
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
               .meaning = "la rata posticipata, pagata alla fine di ogni periodo",
               .not_positive_message = kNotAboveZeroMessage,
               .prompt_from = &PaymentPrompt,
               .accepted = "un numero maggiore dell'interesse di un periodo su A, A · i% / 100, "
                           "il valore scritto fra parentesi nella richiesta. Una rata uguale a "
                           "quel valore paga soltanto gli interessi (rendita perpetua)."},
          },
      .results =
          {
              {"n", "il numero delle rate, con la sua frazione",
               "n = −ln(1 - A * i / RP) / ln(1 + i)"},
              {"N", "il numero delle rate intere", "N = parte intera di n"},
              {"Y",
               "quanto si aggiunge alla rata numero N per pagare la parte A − P che le N rate "
               "lasciano scoperta, portata alla fine del periodo N",
               "Y = (1 + i)^N * (A - P), P = RP * (1 - v^N) / i, v = 1 / (1 + i)"},
              {"N + 1", "il numero della rata aggiuntiva"},
              {"Z", "in alternativa, l'importo di una rata aggiuntiva, la numero N + 1",
               "Z = (1 + i)^(N + 1) * (A - P)"},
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
      .reasons = {{kNotAboveZeroMessage, kNotAboveZeroReason},
                  {kBelowInterestMessage, kBelowInterestReason},
                  {kPerpetuityMessage, kPerpetuityReason},
                  {kRateTooSmallMessage, kCountRateTooSmallReason},
                  {kCountTooLargeMessage, kCountTooLargeReason}},
      .remarks = &PaymentCountRemarks,
  };
  return problem;
}

}  // namespace quorva::annuities
