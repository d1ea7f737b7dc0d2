#pragma once

#include <cstdint>

#include "numeric/real6.hpp"
#include "shell/problem.hpp"

namespace quorva::compound {

using numeric::Extended;

struct PeriodicRates {
  Extended periodic_rate_percent;  // i% = ((1 + I)^(1/m) - 1) * 100, the root through Real6
  Extended nominal_rate_percent;   // j% = m * i%
};

PeriodicRates ComputePeriodicRate(std::int16_t periods_per_year, Extended effective_rate_percent);

// The periodic-rate screen (SP): m and I%; i% and j%.
const shell::Problem& ProblemSP();

}  // namespace quorva::compound
