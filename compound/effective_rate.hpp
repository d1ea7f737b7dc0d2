#pragma once

#include <cstdint>

#include "numeric/real6.hpp"
#include "shell/problem.hpp"

namespace quorva::compound {

using numeric::Extended;

// I% = ((1 + j / m)^m - 1) * 100, the power through Real6.
Extended ComputeEffectiveRate(Extended nominal_rate_percent, std::int16_t periods_per_year);

// The effective-rate screen (SE): j% and m; I%.
const shell::Problem& ProblemSE();

}  // namespace quorva::compound
