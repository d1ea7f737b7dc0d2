#include "annuities/present_value.hpp"

#include <gtest/gtest.h>

#include "annuities/annuity_factor.hpp"
#include "numeric/number_format.hpp"

// The screen's rows, report and refusals are in the table of tests/problems/.
namespace quorva::annuities {
namespace {

using numeric::FormatReal;

TEST(PresentValue, PresentValuesCarryTheirDigits) {
  // Expected digits from an independent model of the same steps (64-bit arithmetic, v and
  // v^n rounded to Real6).
  struct Case {
    Extended rp, rate;
    std::int16_t n;
    const char* a;
  };
  const Case cases[] = {
      // 100 * (1 - 1.05^-10) / 0.05, a little above 772.
      {100.0L, 5.0L, 10, "        772.173493"},
      // v^600 is below the Real6 range and becomes 0: A = RP / i, exactly twice RP.
      {1000000000.0L, 50.0L, 600, " 2000000000.000000"},
      // One payment: A = RP * v up to the Real6 rounding of v, which shows at this size
      // (RP / 1.01 would be 990099009.900990).
      {1000000000.0L, 1.0L, 1, "  990099009.868572"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.a);
    const auto a = ComputePresentValue(c.rp, c.rate, c.n);
    ASSERT_TRUE(a.has_value());
    EXPECT_EQ(FormatReal(*a, 18, 6), c.a);
  }
}

TEST(PresentValue, ARateWhoseDiscountFactorRoundsToOneIsRefused) {
  // The factor would be 0, and so would the present value of any payment.
  EXPECT_EQ(AnnuityFactor(4e-13L, 600), 0.0L);
  EXPECT_FALSE(ComputePresentValue(100.0L, 4e-11L, 600).has_value());
  EXPECT_TRUE(ComputePresentValue(100.0L, 5e-11L, 600).has_value());
}

}  // namespace
}  // namespace quorva::annuities
