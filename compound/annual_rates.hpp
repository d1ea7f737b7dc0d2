#pragma once

#include <cstdint>

#include "numeric/real6.hpp"
#include "shell/problem.hpp"

namespace quorva::compound {

using numeric::Extended;

struct AnnualRates {
  Extended effective_rate_percent;  // I% = ((1 + i)^m - 1) * 100, the power through Real6
  Extended nominal_rate_percent;    // j% = m * i%
};

AnnualRates ComputeAnnualRates(std::int16_t periods_per_year, Extended periodic_rate_percent);

// "RICERCA DEL TASSO ANNUO EQUIVALENTE" (SA): m and i%; I% and j%.
const shell::Problem& ProblemSA();

}  // namespace quorva::compound
