#pragma once

#include "numeric/real6.hpp"
#include "shell/problem.hpp"
#include "shell/report.hpp"
#include "shell/session.hpp"

namespace quorva::compound {

using numeric::Extended;

// The working values of the interest-rate screen, kept for its report.
struct InterestRateCase {
  Extended principal = 0.0L;     // C
  Extended montante = 0.0L;      // M
  Extended periods = 0.0L;       // n, fractional values accepted
  Extended rate_percent = 0.0L;  // i%
};

// Why a rate has no value that the extended format can hold.
enum class InterestRateFault {
  kNone,
  kRatioOutOfRange,  // M / C overflows or underflows (an extreme principal or montante)
  kRateOutOfRange,   // Exp(g), or the rate in percent, overflows (a tiny fractional n)
};

struct InterestRateResult {
  Extended rate_percent = 0.0L;
  InterestRateFault fault = InterestRateFault::kNone;
};

// i% = (Exp(Ln(M / C) / n) - 1) * 100, all in extended.
InterestRateResult ComputeInterestRate(Extended principal, Extended montante, Extended periods);

// "RICERCA DEL TASSO DI INTERESSE": the dialogue and the computation, then one empty line.
// The cursor stays visible and the result is not shown.
void FindInterestRate(shell::Session& session, InterestRateCase& values);
// The result rows that the menu branch writes after FindInterestRate.
void ShowInterestRate(console::Console& console, const InterestRateCase& values);
shell::Report WriteReportSI(const InterestRateCase& values);
// The screen, its result rows and its result actions, until the user goes back.
void InterestRateProblem(shell::Session& session, InterestRateCase& values);

// "RICERCA DEL TASSO DI INTERESSE" (SI): C, M and n (fractional); i%. Its hook: the empty
// line before the rows is written while the cursor still shows.
const shell::Problem& ProblemSI();

}  // namespace quorva::compound
