#pragma once

#include <cstdint>

#include "numeric/real6.hpp"
#include "shell/problem.hpp"

namespace quorva::compound {

using numeric::Extended;

// C = M / (1 + i)^n, the growth factor through Real6.
Extended ComputePrincipal(Extended montante, Extended rate_percent, std::int16_t periods);

// "RICERCA DEL PRINCIPALE" (SC): M, i% and n; C.
const shell::Problem& ProblemSC();

}  // namespace quorva::compound
