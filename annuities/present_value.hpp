#pragma once

#include <cstdint>
#include <optional>

#include "numeric/real6.hpp"
#include "shell/problem.hpp"

namespace quorva::annuities {

using numeric::Extended;

// A = RP * a, a the annuity factor. Empty when the rate is so small that the factor is 0.
std::optional<Extended> ComputePresentValue(Extended payment, Extended rate_percent,
                                            std::int16_t payments);

// "RICERCA DEL VALORE ATTUALE DELLA RENDITA" (RA): RP, i% and n; A.
const shell::Problem& ProblemRA();

}  // namespace quorva::annuities
