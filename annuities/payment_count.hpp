#pragma once

#include <string_view>

#include "numeric/real6.hpp"
#include "shell/problem.hpp"
#include "shell/report.hpp"
#include "shell/session.hpp"

namespace quorva::annuities {

using numeric::Extended;

inline constexpr std::string_view kNotAboveZeroMessage = "Inserire un numero maggiore di 0";
inline constexpr std::string_view kBelowInterestMessage =
    "Ipotesi assurda. RP deve essere > A*i/100. (Se C=1000 e i=10%, r>100)";
inline constexpr std::string_view kPerpetuityMessage =
    "Caso di rendita perpetua. Numero di rate infinito";
inline constexpr std::string_view kCountRateTooSmallMessage =
    "Tasso troppo piccolo: numero di rate non calcolabile";
inline constexpr std::string_view kCountTooLargeMessage =
    "Valori troppo grandi: risultato non rappresentabile";

// The working values of the number-of-payments screen, kept for its report.
struct PaymentCountCase {
  Extended present_value = 0.0L;  // A
  Extended rate_percent = 0.0L;   // i%
  Extended payment = 0.0L;        // RP
  Extended count = 0.0L;          // n, with its fraction
  Extended whole = 0.0L;          // N
  Extended increase = 0.0L;       // Y, added to payment number N
  Extended extra = 0.0L;          // Z, an extra payment number N + 1
};

enum class PaymentCountFault {
  kNone,
  kBelowInterest,  // RP below the interest on A for one period
  kPerpetuity,     // RP equal to it
  kRateTooSmall,   // 1 + i is 1 in Real6: every power of it would be 1
  kOutOfRange,     // a power, a Real6 conversion or a result leaves its range
};

struct PaymentCount {
  PaymentCountFault fault = PaymentCountFault::kNone;
  Extended count = 0.0L;     // n
  Extended whole = 0.0L;     // N
  Extended increase = 0.0L;  // Y
  Extended extra = 0.0L;     // Z
};

// The interest on A for one period, (A * i%) / 100: the payment must be above it.
Extended MinPayment(Extended present_value, Extended rate_percent);

// n = -Ln(1 - A * i / RP) / Ln(1 + i), and the two ways of settling its fraction.
PaymentCount ComputePaymentCount(Extended present_value, Extended rate_percent, Extended payment);

// "RICERCA DEL NUMERO DI RATE": the dialogue, the checks, the computation and the result.
void FindPaymentCount(shell::Session& session, PaymentCountCase& values);
shell::Report WriteReportRN(const PaymentCountCase& values);
// The screen and its result actions, until the user goes back to the sub-menu.
void PaymentCountProblem(shell::Session& session, PaymentCountCase& values);

// "RICERCA DEL NUMERO DI RATE" (RN): A, i% and RP, each only above 0 with its own message;
// n, N, Y, N + 1 and Z. Its hook: the payment's prompt shows its bound (and refuses when the
// bound overflows).
const shell::Problem& ProblemRN();

}  // namespace quorva::annuities
