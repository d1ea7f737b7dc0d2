#pragma once

#include <optional>

#include "numeric/real6.hpp"
#include "shell/problem.hpp"
#include "shell/report.hpp"
#include "shell/session.hpp"

namespace quorva::compound {

using numeric::Extended;

// The working values of the number-of-periods screen, kept for its report.
struct PeriodCountCase {
  Extended principal = 0.0L;     // C
  Extended rate_percent = 0.0L;  // i%
  Extended montante = 0.0L;      // M
  Extended periods = 0.0L;       // n, fractional
};

// n = (Ln M - Ln C) / Ln(1 + i), all in extended. Empty when 1 + i equals 1 and the division
// has no value.
std::optional<Extended> ComputePeriodCount(Extended principal, Extended rate_percent,
                                           Extended montante);

// "RICERCA DEL NUMERO DEI PERIODI": the dialogue, the computation and the result rows.
void FindPeriodCount(shell::Session& session, PeriodCountCase& values);
shell::Report WriteReportSN(const PeriodCountCase& values);
// The screen and its result actions, until the user goes back to the sub-menu.
void PeriodCountProblem(shell::Session& session, PeriodCountCase& values);

// "RICERCA DEL NUMERO DEI PERIODI" (SN): C, i% and M; n.
const shell::Problem& ProblemSN();

}  // namespace quorva::compound
