#pragma once

#include <cstdint>

#include "numeric/real6.hpp"
#include "shell/problem.hpp"
#include "shell/report.hpp"
#include "shell/session.hpp"

namespace quorva::compound {

using numeric::Extended;

// The working values of the principal screen, kept for its report.
struct PrincipalCase {
  Extended montante = 0.0L;      // M
  Extended rate_percent = 0.0L;  // i%
  std::int16_t periods = 0;      // n
  Extended principal = 0.0L;     // C
};

// C = M / (1 + i)^n, the growth factor through Real6.
Extended ComputePrincipal(Extended montante, Extended rate_percent, std::int16_t periods);

// "RICERCA DEL PRINCIPALE": the dialogue, the computation and the result rows.
void FindPrincipal(shell::Session& session, PrincipalCase& values);
shell::Report WriteReportSC(const PrincipalCase& values);
// The screen and its result actions, until the user goes back to the sub-menu.
void PrincipalProblem(shell::Session& session, PrincipalCase& values);

// "RICERCA DEL PRINCIPALE" (SC): M, i% and n; C.
const shell::Problem& ProblemSC();

}  // namespace quorva::compound
