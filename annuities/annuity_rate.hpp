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
// The same with the power on the way, for the working shown by the help.
struct AnnualRateSteps {
  Extended growth = 0.0L;     // (1 + i)^k through Real6
  Extended unrounded = 0.0L;  // (1 + i)^k without the Real6 rounding, to compare
  Extended percent = 0.0L;    // ((1 + i)^k - 1) * 100
};
std::optional<AnnualRateSteps> EffectiveAnnualRateWorking(Extended periodic_rate,
                                                          std::int16_t payments_per_year);

}  // namespace quorva::annuities
