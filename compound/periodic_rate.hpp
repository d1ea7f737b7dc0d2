#pragma once

#include <cstdint>

#include "numeric/real6.hpp"
#include "shell/problem.hpp"
#include "shell/report.hpp"
#include "shell/session.hpp"

namespace quorva::compound {

using numeric::Extended;

// The working values of the periodic-rate screen, kept for its report.
struct PeriodicRateCase {
  std::int16_t periods_per_year = 0;       // m
  Extended effective_rate_percent = 0.0L;  // I%
  Extended periodic_rate_percent = 0.0L;   // i%
  Extended nominal_rate_percent = 0.0L;    // j%
};

struct PeriodicRates {
  Extended periodic_rate_percent;  // i% = ((1 + I)^(1/m) - 1) * 100, the root through Real6
  Extended nominal_rate_percent;   // j% = m * i%
};

PeriodicRates ComputePeriodicRate(std::int16_t periods_per_year, Extended effective_rate_percent);

// The periodic-rate screen: the dialogue, the computation and the result rows.
void FindPeriodicRate(shell::Session& session, PeriodicRateCase& values);
shell::Report WriteReportSP(const PeriodicRateCase& values);
// The screen and its result actions, until the user goes back to the sub-menu.
void PeriodicRateProblem(shell::Session& session, PeriodicRateCase& values);

// The periodic-rate screen (SP): m and I%; i% and j%.
const shell::Problem& ProblemSP();

}  // namespace quorva::compound
