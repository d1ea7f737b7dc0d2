#pragma once

#include <cstdint>
#include <optional>

#include "numeric/real6.hpp"

namespace quorva::annuities {

using numeric::Extended;

// I% = ((1 + i)^k - 1) * 100, the power through Real6. Empty when the power leaves the Real6
// range.
std::optional<Extended> EffectiveAnnualRatePercent(Extended periodic_rate,
                                                   std::int16_t payments_per_year);

}  // namespace quorva::annuities
