#pragma once

#include <cstdint>
#include <optional>

#include "numeric/real6.hpp"
#include "shell/problem.hpp"
#include "shell/report.hpp"
#include "shell/session.hpp"

namespace quorva::annuities {

using numeric::Extended;

// The working values of the accumulated-value screen, kept for its report.
struct AccumulatedValueCase {
  Extended payment = 0.0L;            // RP
  Extended rate_percent = 0.0L;       // i%
  std::int16_t payments = 0;          // n
  Extended accumulated_value = 0.0L;  // Σ
};

// Σ = RP * ((1 + i)^n - 1) / i, the power through Real6. Empty when the rate is so small that
// 1 + i rounds to 1 in Real6 (the factor would be 0).
std::optional<Extended> ComputeAccumulatedValue(Extended payment, Extended rate_percent,
                                                std::int16_t payments);

// "RICERCA DEL MONTANTE DELLA RENDITA": the dialogue, the computation and the result rows.
void FindAccumulatedValue(shell::Session& session, AccumulatedValueCase& values);
shell::Report WriteReportRS(const AccumulatedValueCase& values);
// The screen and its result actions, until the user goes back to the sub-menu.
void AccumulatedValueProblem(shell::Session& session, AccumulatedValueCase& values);

// "RICERCA DEL MONTANTE DELLA RENDITA" (RS): RP, i% and n; Σ.
const shell::Problem& ProblemRS();

}  // namespace quorva::annuities
