#pragma once

#include <cstdint>

#include "numeric/real6.hpp"
#include "shell/problem.hpp"
#include "shell/report.hpp"
#include "shell/session.hpp"

namespace quorva::compound {

using numeric::Extended;

// The working values of the effective-rate screen, kept for its report.
struct EffectiveRateCase {
  Extended nominal_rate_percent = 0.0L;    // j%
  std::int16_t periods_per_year = 0;       // m
  Extended effective_rate_percent = 0.0L;  // I%
};

// I% = ((1 + j / m)^m - 1) * 100, the power through Real6.
Extended ComputeEffectiveRate(Extended nominal_rate_percent, std::int16_t periods_per_year);

// The effective-rate screen: the dialogue, the computation and the result rows.
void FindEffectiveRate(shell::Session& session, EffectiveRateCase& values);
shell::Report WriteReportSE(const EffectiveRateCase& values);
// The screen and its result actions, until the user goes back to the sub-menu.
void EffectiveRateProblem(shell::Session& session, EffectiveRateCase& values);

// The effective-rate screen (SE): j% and m; I%.
const shell::Problem& ProblemSE();

}  // namespace quorva::compound
