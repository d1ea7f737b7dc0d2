#pragma once

#include <cstdint>
#include <optional>

#include "numeric/real6.hpp"
#include "shell/problem.hpp"
#include "shell/report.hpp"
#include "shell/session.hpp"

namespace quorva::annuities {

using numeric::Extended;

// The working values of the payment screen, kept for its report.
struct PaymentCase {
  Extended present_value = 0.0L;  // A
  Extended rate_percent = 0.0L;   // i%
  std::int16_t payments = 0;      // n
  Extended in_arrears = 0.0L;     // RP
  Extended in_advance = 0.0L;     // RA
};

struct Payments {
  Extended in_arrears;  // RP
  Extended in_advance;  // RA
};

// RP = A / a and RA = RP / (1 + i), a the annuity factor. Empty when the rate is so small
// that the factor is 0.
std::optional<Payments> ComputePayments(Extended present_value, Extended rate_percent,
                                        std::int16_t payments);

// "RICERCA DELLA RATA": the dialogue, the computation and the result rows.
void FindPayment(shell::Session& session, PaymentCase& values);
shell::Report WriteReportRR(const PaymentCase& values);
// The screen and its result actions, until the user goes back to the sub-menu.
void PaymentProblem(shell::Session& session, PaymentCase& values);

// "RICERCA DELLA RATA" (RR): A, i% and n; RP and RA. Its hook: the empty line before the rows
// is written while the cursor still shows.
const shell::Problem& ProblemRR();

}  // namespace quorva::annuities
