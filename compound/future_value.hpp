#pragma once

#include <cstdint>

#include "numeric/real6.hpp"
#include "shell/problem.hpp"

namespace quorva::compound {

using numeric::Extended;

// M = C * (1 + i)^n, the growth factor through Real6.
Extended ComputeFutureValue(Extended principal, Extended rate_percent, std::int16_t periods);

// "RICERCA DEL MONTANTE" (SM): C, i% and n; M.
const shell::Problem& ProblemSM();

}  // namespace quorva::compound
