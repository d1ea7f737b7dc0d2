#pragma once

#include <cstdint>
#include <optional>

#include "numeric/real6.hpp"
#include "shell/problem.hpp"

namespace quorva::annuities {

using numeric::Extended;

// Σ = RP * ((1 + i)^n - 1) / i, the power through Real6. Empty when the rate is so small that
// 1 + i rounds to 1 in Real6 (the factor would be 0).
std::optional<Extended> ComputeAccumulatedValue(Extended payment, Extended rate_percent,
                                                std::int16_t payments);

// "RICERCA DEL MONTANTE DELLA RENDITA" (RS): RP, i% and n; Σ.
const shell::Problem& ProblemRS();

}  // namespace quorva::annuities
