#include "annuities/rate_search.hpp"

#include "annuities/annuity_factor.hpp"

namespace quorva::annuities {
namespace {

constexpr Extended kSteps[] = {0.01L, 0.0001L, 0.000001L, 0.00000001L, 0.0000000001L};
constexpr std::size_t kStepCount = sizeof kSteps / sizeof kSteps[0];
static_assert(kStepCount == kRateSearchPasses);

}  // namespace

RateSearch TraceRateSearch(Extended target, std::int16_t payments) {
  RateSearch search;
  Extended i = 0.0L;
  for (std::size_t pass = 0; pass < kStepCount; ++pass) {
    const Extended h = kSteps[pass];
    search.previous = i;
    for (;;) {
      i = i + h;
      ++search.evaluations;
      search.factor = AnnuityFactor(i, payments);
      if (!(target < search.factor)) break;
      search.previous = i;
    }
    // Back to the last point where the factor was above the target, except after the finest
    // pass.
    if (pass + 1 < kStepCount) i = i - h;
    search.pass_ends[pass] = i;
    search.last_step = h;
  }
  search.rate = i;
  return search;
}

Extended SearchPeriodicRate(Extended target, std::int16_t payments) {
  return TraceRateSearch(target, payments).rate;
}

}  // namespace quorva::annuities
