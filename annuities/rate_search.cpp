#include "annuities/rate_search.hpp"

#include "annuities/annuity_factor.hpp"

namespace quorva::annuities {
namespace {

// 1e-2, 1e-4, 1e-6, 1e-8 and 1e-10 rounded to the extended format, written exactly: a decimal
// literal would be rounded first to the target's long double, which is not this format
// everywhere.
constexpr Extended kSteps[] = {0xa.3d70a3d70a3d70ap-10L, 0xd.1b71758e219652cp-17L,
                               0x8.637bd05af6c69b6p-23L, 0xa.bcc77118461cefdp-30L,
                               0xd.be6fecebdedd5bfp-37L};
constexpr std::size_t kStepCount = sizeof kSteps / sizeof kSteps[0];
static_assert(kStepCount == kRateSearchPasses);
static_assert(kSteps[0] == numeric::Quotient(1, 100) && kSteps[1] == numeric::Quotient(1, 10000) &&
              kSteps[2] == numeric::Quotient(1, 1000000) &&
              kSteps[3] == numeric::Quotient(1, 100000000) &&
              kSteps[4] == numeric::Quotient(1, 10000000000));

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
