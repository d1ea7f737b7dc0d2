#pragma once

#include "numeric/real6.hpp"
#include "shell/problem.hpp"

namespace quorva::compound {

using numeric::Extended;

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

// "RICERCA DEL TASSO DI INTERESSE" (SI): C, M and n (fractional); i%. Its hook: the empty
// line before the rows is written while the cursor still shows.
const shell::Problem& ProblemSI();

}  // namespace quorva::compound
