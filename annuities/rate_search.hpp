#pragma once

#include <array>
#include <cstdint>

#include "numeric/real6.hpp"

namespace quorva::annuities {

using numeric::Extended;

// The largest payment the rate search accepts, as a multiple of the present value. The rate
// sought is at most RP / A (the factor is below 1 / i), so the first pass, in steps of 0.01,
// takes at most about 100 * RP / A steps: this keeps every search to about 100,000 steps.
inline constexpr Extended kMaxPaymentRatio = 1000.0L;

// The outcome of the stepped search with what shows how it ended.
inline constexpr std::size_t kRateSearchPasses = 5;

struct RateSearch {
  Extended rate = 0.0L;       // the final i
  Extended previous = 0.0L;   // the point before it in the last pass, or where that pass began
  long long evaluations = 0;  // annuity factors computed
  std::array<Extended, kRateSearchPasses> pass_ends{};  // i after each pass (and its step back)
  Extended last_step = 0.0L;                            // the step of the last pass
  Extended factor = 0.0L;  // the annuity factor at the final i, not above the target
};

// The periodic rate at which the annuity factor of n payments falls to the target A / RP:
// five passes with steps 0.01, 0.0001, 0.000001, 0.00000001 and 0.0000000001, each walking up
// until the factor is not above the target and, except the last, stepping back once. Needs
// 1 / kMaxPaymentRatio <= target < n and n >= 1.
RateSearch TraceRateSearch(Extended target, std::int16_t payments);
Extended SearchPeriodicRate(Extended target, std::int16_t payments);

}  // namespace quorva::annuities
