#include "annuities/payment.hpp"

#include <gtest/gtest.h>

#include "annuities/annuity_factor.hpp"
#include "numeric/number_format.hpp"

// The screen's rows, report and refusals are in the table of tests/problems/.
namespace quorva::annuities {
namespace {

using numeric::FormatReal;

TEST(Payment, PaymentsInArrearsAndInAdvanceCarryTheirDigits) {
  // Expected digits from an independent model of the same steps (64-bit arithmetic, v and
  // v^n rounded to Real6).
  struct Case {
    Extended a, rate;
    std::int16_t n;
    const char *rp, *ra;
  };
  const Case cases[] = {
      // a = (1 - v^10) / 0.01, a little above 9.47.
      {1000.0L, 1.0L, 10, "        105.58207655", "        104.53670946"},
      // One payment: the Real6 discount factor shows in the eighth decimal.
      {1000.0L, 1.0L, 1, "       1010.00000003", "       1000.00000003"},
      // v^600 is below the Real6 range and becomes 0, so a = 1 / i = 2.
      {1000000000.0L, 50.0L, 600, "  500000000.00000000", "  333333333.33333333"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    const auto r = ComputePayments(c.a, c.rate, c.n);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(FormatReal(r->in_arrears, 20, 8), c.rp);
    EXPECT_EQ(FormatReal(r->in_advance, 20, 8), c.ra);
  }
}

TEST(Payment, ARateWhoseDiscountFactorRoundsToOneHasNoPayment) {
  // v = 1 / (1 + i) rounds to 1 in Real6 below about i% = 4.5e-11: the factor is 0.
  EXPECT_EQ(AnnuityFactor(4e-13L, 10), 0.0L);
  EXPECT_FALSE(ComputePayments(1000.0L, 4e-11L, 10).has_value());
  EXPECT_FALSE(ComputePayments(1000.0L, 1e-4000L, 600).has_value());
  // Just above, v is one Real6 step below 1 and the payment has a value.
  EXPECT_TRUE(ComputePayments(1000.0L, 5e-11L, 10).has_value());
}

}  // namespace
}  // namespace quorva::annuities
