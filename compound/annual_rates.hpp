#pragma once

#include <cstdint>

#include "numeric/real6.hpp"
#include "shell/problem.hpp"
#include "shell/report.hpp"
#include "shell/session.hpp"

namespace quorva::compound {

using numeric::Extended;

// The working values of the annual-rates screen, kept for its report.
struct AnnualRatesCase {
  std::int16_t periods_per_year = 0;       // m
  Extended periodic_rate_percent = 0.0L;   // i%
  Extended effective_rate_percent = 0.0L;  // I%
  Extended nominal_rate_percent = 0.0L;    // j%
};

struct AnnualRates {
  Extended effective_rate_percent;  // I% = ((1 + i)^m - 1) * 100, the power through Real6
  Extended nominal_rate_percent;    // j% = m * i%
};

AnnualRates ComputeAnnualRates(std::int16_t periods_per_year, Extended periodic_rate_percent);

// "RICERCA DEL TASSO ANNUO EQUIVALENTE": the dialogue, the computation and the result rows.
void FindAnnualRates(shell::Session& session, AnnualRatesCase& values);
shell::Report WriteReportSA(const AnnualRatesCase& values);
// The screen and its result actions, until the user goes back to the sub-menu.
void AnnualRatesProblem(shell::Session& session, AnnualRatesCase& values);

// "RICERCA DEL TASSO ANNUO EQUIVALENTE" (SA): m and i%; I% and j%.
const shell::Problem& ProblemSA();

}  // namespace quorva::compound
