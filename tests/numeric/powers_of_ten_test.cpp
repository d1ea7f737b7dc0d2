/*
 * Checks powers of ten in Extended against repeated multiplication and at the overflow and
 * underflow ends, then the decimal exponent at powers of ten and one step below them.
 */
#include "numeric/powers_of_ten.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace quorva::numeric {
namespace {

TEST(PowerOfTen, ExactUpTo1e27AndOneRoundingBeyond) {
  Extended exact = 1;
  // 10^27 is 5^27 * 2^27, and 5^27 fits in 64 bits while 5^28 does not, so the running product is
  // exact up to here.
  for (int n = 0; n <= 27; ++n) {
    EXPECT_EQ(PowerOfTen(n), exact) << n;
    EXPECT_EQ(PowerOfTen(-n), 1 / exact) << -n;  // one division of exact values: rounded once
    exact = exact * 10;
  }
  EXPECT_EQ(PowerOfTen(4933), std::numeric_limits<Extended>::infinity());
  EXPECT_EQ(PowerOfTen(-4960), 0);
  EXPECT_GT(PowerOfTen(-4950), 0);  // a subnormal
}

TEST(DecimalExponent, IsTheLargestPowerOfTenNotAboveTheValue) {
  using Limits = std::numeric_limits<Extended>;
  const struct {
    Extended x;
    int expected;
  } cases[] = {
      {1, 0},
      {9.5, 0},
      {10, 1},
      {NextAfter(Extended(1000), 0), 2},
      {1000, 3},
      {PowerOfTen(-2), -2},
      {NextAfter(PowerOfTen(-2), 0), -3},
      {Limits::max(), 4932},
      {Limits::min(), -4932},
      {Limits::denorm_min(), -4951},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DecimalExponent(c.x), c.expected) << static_cast<double>(c.x);
  }
}

}  // namespace
}  // namespace quorva::numeric
