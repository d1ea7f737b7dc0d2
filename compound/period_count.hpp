#pragma once

#include <optional>

#include "numeric/real6.hpp"
#include "shell/problem.hpp"

namespace quorva::compound {

using numeric::Extended;

// n = (Ln M - Ln C) / Ln(1 + i), all in extended. Empty when 1 + i equals 1 and the division
// has no value.
std::optional<Extended> ComputePeriodCount(Extended principal, Extended rate_percent,
                                           Extended montante);

// "RICERCA DEL NUMERO DEI PERIODI" (SN): C, i% and M; n.
const shell::Problem& ProblemSN();

}  // namespace quorva::compound
