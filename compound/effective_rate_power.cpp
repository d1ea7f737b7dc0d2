/*
 * Compounds a periodic rate over a number of periods and returns the effective rate in percent,
 * alone or with the powers behind it.
 */
#include "compound/effective_rate_power.hpp"

#include "numeric/power.hpp"

namespace quorva::compound {

EffectiveRateSteps EffectiveRateWorking(numeric::Extended periodic_rate, std::int16_t periods) {
  const numeric::Extended base = 1.0L + periodic_rate;
  // The .value() call needs a power that exists, so callers must bound the rate and the count.
  const numeric::Extended power = numeric::PowerIntExtended(base, periods).value();
  // The percentage follows the Real6 power; the unrounded one is returned for comparison and does
  // not affect it.
  const numeric::Extended effective = power - 1.0L;
  return {power, numeric::PowerUnrounded(base, periods), effective * 100.0L};
}

numeric::Extended EffectiveRatePercent(numeric::Extended periodic_rate, std::int16_t periods) {
  return EffectiveRateWorking(periodic_rate, periods).percent;
}

}  // namespace quorva::compound
