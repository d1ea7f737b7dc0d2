#pragma once

#include <cstdint>

#include "numeric/real6.hpp"

namespace quorva::compound {

// (PowerInt(1 + i, m) - 1) * 100: the effective annual rate in percent of a periodic rate i
// (a fraction) compounded m times a year, the power through Real6. Both the annual-rates and
// the effective-rate screens keep 1 + i within (1, 2] and m within 365, so the power fits.
numeric::Extended EffectiveRatePercent(numeric::Extended periodic_rate, std::int16_t periods);

// The same with the power on the way, for the working shown by the help.
struct EffectiveRateSteps {
  numeric::Extended power = 0.0L;      // (1 + i)^m through Real6
  numeric::Extended unrounded = 0.0L;  // (1 + i)^m without the Real6 rounding, to compare
  numeric::Extended percent = 0.0L;    // ((1 + i)^m - 1) * 100
};
EffectiveRateSteps EffectiveRateWorking(numeric::Extended periodic_rate, std::int16_t periods);

}  // namespace quorva::compound
