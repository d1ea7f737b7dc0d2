#pragma once

#include <cstdint>

#include "numeric/real6.hpp"
#include "shell/problem.hpp"
#include "shell/report.hpp"
#include "shell/session.hpp"

namespace quorva::compound {

using numeric::Extended;

// The working values of the future-value screen, kept for its report.
struct FutureValueCase {
  Extended principal = 0.0L;     // C
  Extended rate_percent = 0.0L;  // i%
  std::int16_t periods = 0;      // n
  Extended montante = 0.0L;      // M
};

// M = C * (1 + i)^n, the growth factor through Real6.
Extended ComputeFutureValue(Extended principal, Extended rate_percent, std::int16_t periods);

// "RICERCA DEL MONTANTE": the dialogue, the computation and the result rows.
void FindFutureValue(shell::Session& session, FutureValueCase& values);
shell::Report WriteReportSM(const FutureValueCase& values);
// The screen and its result actions, until the user goes back to the sub-menu.
void FutureValueProblem(shell::Session& session, FutureValueCase& values);

// "RICERCA DEL MONTANTE" (SM): C, i% and n; M.
const shell::Problem& ProblemSM();

}  // namespace quorva::compound
