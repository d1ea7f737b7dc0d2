#pragma once

#include <cstdint>
#include <optional>

#include "numeric/real6.hpp"
#include "shell/problem.hpp"
#include "shell/report.hpp"
#include "shell/session.hpp"

namespace quorva::annuities {

using numeric::Extended;

// The working values of the present-value screen, kept for its report.
struct PresentValueCase {
  Extended payment = 0.0L;        // RP
  Extended rate_percent = 0.0L;   // i%
  std::int16_t payments = 0;      // n
  Extended present_value = 0.0L;  // A
};

// A = RP * a, a the annuity factor. Empty when the rate is so small that the factor is 0.
std::optional<Extended> ComputePresentValue(Extended payment, Extended rate_percent,
                                            std::int16_t payments);

// "RICERCA DEL VALORE ATTUALE DELLA RENDITA": the dialogue, the computation and the result.
void FindPresentValue(shell::Session& session, PresentValueCase& values);
shell::Report WriteReportRA(const PresentValueCase& values);
// The screen and its result actions, until the user goes back to the sub-menu.
void PresentValueProblem(shell::Session& session, PresentValueCase& values);

// "RICERCA DEL VALORE ATTUALE DELLA RENDITA" (RA): RP, i% and n; A.
const shell::Problem& ProblemRA();

}  // namespace quorva::annuities
