/*
 * Checks powers taken in Real6, a format of 40 significant bits, with whole and fractional
 * exponents. Arguments go through R6 into PowerInt or PowerFrac, or straight into the Extended
 * forms, which round them first. The result is an optional, empty when an argument or the power
 * cannot be held. Expected values are exact, or a reference power of the already rounded base, so
 * that the rounding of the base does not count as an error of the power.
 */
#include "numeric/power.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>

#include "numeric/number_format.hpp"
#include "tests/support/reference_math.hpp"

namespace quorva::numeric {
namespace {

Extended Pow2(int e) {
  return Ldexp(1, e);
}

// A failed conversion is recorded and the default Real6 lets the test run on, so an empty optional
// is never dereferenced.
Real6 R6(Extended x) {
  const std::optional<Real6> r = Real6::FromExtended(x);
  EXPECT_TRUE(r.has_value()) << static_cast<double>(x);
  return r.value_or(Real6());
}

Extended PowerIntValue(Extended base, std::int16_t n) {
  const std::optional<Real6> r = PowerInt(R6(base), n);
  EXPECT_TRUE(r.has_value()) << static_cast<double>(base) << "^" << n;
  return r ? r->ToExtended() : 0.0L;
}

TEST(PowerIntTest, ZeroAndOneExponentsAreExact) {
  const Extended bases[] = {1.4L, 0.5L, 3.0L, 1.05L, 1.0L, 1.0e-30L, 1.0e30L};
  for (const Extended base : bases) {
    SCOPED_TRACE(static_cast<double>(base));
    // 1.4, for one, is not a Real6 value, so the first power must equal the rounded base and not
    // the literal.
    const Extended exact = R6(base).ToExtended();
    EXPECT_EQ(PowerIntValue(base, 0), 1.0L);
    EXPECT_EQ(PowerIntValue(base, 1), exact);
  }
}

TEST(PowerIntTest, ExactPowersOfTwoIncludingNegativeExponents) {
  // The last two rows sit near the ends of the range: 2^126 fits where 2^127 does not, and 2^-127
  // is one step above the exponent that already gives zero.
  const struct {
    Extended base;
    std::int16_t n;
    Extended expected;
  } cases[] = {
      {2.0L, 10, 1024.0L}, {2.0L, -3, 0.125L},     {0.5L, 4, 0.0625L},
      {4.0L, -2, 0.0625L}, {2.0L, 126, Pow2(126)}, {2.0L, -127, Pow2(-127)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<double>(c.base));
    SCOPED_TRACE(c.n);
    EXPECT_EQ(PowerIntValue(c.base, c.n), c.expected);
  }
}

TEST(PowerIntTest, StaysWithinHalfAUnitOfTheExactPowerOfTheRoundedBase) {
  const Extended bases[] = {1.4L, 1.05L, 1.0025L, 0.97L, 1.125L, 1.25L};
  // The largest result is 1.4^250, about 2^121.4, which stays below the limit of 2^127.
  const std::int16_t exponents[] = {2, 7, 12, 60, 250, -1, -10, -120};
  for (const Extended base : bases) {
    for (const std::int16_t n : exponents) {
      SCOPED_TRACE(static_cast<double>(base));
      SCOPED_TRACE(n);
      // An error in the base grows about n-fold in the power, so at n = 250 a reference taken from
      // the literal 1.4 would miss the bound below.
      const Extended b = R6(base).ToExtended();
      const Extended reference = testing::ReferencePow(b, static_cast<Extended>(n));
      const Extended got = PowerIntValue(base, n);
      // Half a unit of the 40th bit, plus a little for Ln and Exp.
      EXPECT_LE(Abs(got - reference), reference * Pow2(-40) * 1.001L);
    }
  }
}

TEST(PowerIntTest, NegativeExponentGivesTheReciprocal) {
  const Extended up = PowerIntValue(1.05L, 10);
  const Extended down = PowerIntValue(1.05L, -10);
  // Each factor may be off by about 2^-40 of its value, so the product by about 2^-39; the bound
  // allows twice that.
  EXPECT_NEAR(static_cast<double>(up * down), 1.0, std::ldexp(1.0, -38));
  EXPECT_LT(down, 1.0L);
}

TEST(PowerIntTest, LeavesTheRangeEmptyOrZero) {
  // Ln(2) rounds up, so Exp(-128 * Ln(2)) lands just under 2^-128, and the zero test comes
  // before the rounding that would have given 2^-128.
  const std::optional<Real6> edge = PowerInt(R6(2.0L), -128);
  ASSERT_TRUE(edge.has_value());
  EXPECT_EQ(edge->ToExtended(), 0.0L);
  // 2^127 cannot be held; a power below 2^-128 becomes 0 silently.
  EXPECT_FALSE(PowerInt(R6(2.0L), 127).has_value());
  EXPECT_FALSE(PowerInt(R6(1.4L), 30000).has_value());
  const std::optional<Real6> tiny = PowerInt(R6(0.5L), 200);
  ASSERT_TRUE(tiny.has_value());
  EXPECT_EQ(tiny->ToExtended(), 0.0L);
}

TEST(PowerIntTest, FutureValueShowsRealSixDigits) {
  // 1.4 is first rounded to 40 bits; the result has 40 bits, and the amount shows them.
  const std::optional<Extended> power = PowerIntExtended(1.4L, 250);
  ASSERT_TRUE(power.has_value());
  EXPECT_EQ(*power, Ldexp(static_cast<Extended>(0xA3E7691D96LL), 82));
  EXPECT_EQ(FormatReal(100000000.0L * *power, 19, 8), " 3.40415181069235438E+0044");
}

TEST(PowerIntTest, LastDecimalsReproduceTheRealSixPowerNotTheExactOne) {
  // 1000 * 1.05^10 is exactly 1628.89462677744140625.
  EXPECT_EQ(FormatReal(1628.89462677744140625L, 19, 8), "      1628.89462678");
  const std::optional<Extended> power = PowerIntExtended(1.05L, 10);
  ASSERT_TRUE(power.has_value());
  // The rounded power brings the amount below 1628.894626775, the point where the eighth decimal
  // would turn from 7 to 8.
  EXPECT_EQ(FormatReal(1000.0L * *power, 19, 8), "      1628.89462677");
}

TEST(PowerIntExtendedTest, RoundsTheArgumentFirst) {
  const std::optional<Extended> p = PowerIntExtended(1.4L, 1);
  ASSERT_TRUE(p.has_value());
  EXPECT_EQ(*p, Ldexp(static_cast<Extended>(0xB333333333LL), -39));
  EXPECT_NE(*p, 1.4L);
  // A base that cannot be held.
  EXPECT_FALSE(PowerIntExtended(Pow2(127), 1).has_value());
  EXPECT_FALSE(PowerIntExtended(std::nan(""), 1).has_value());
}

TEST(PowerFracTest, RootsAreCloseToTheExactRoot) {
  const struct {
    Extended a;
    Extended b;
    Extended c;
  } cases[] = {
      {8.0L, 1.0L, 3.0L}, {1.1L, 1.0L, 12.0L}, {1.06L, 1.0L, 4.0L},
      {2.0L, 3.0L, 2.0L}, {0.9L, 1.0L, 2.0L},  {1.0e30L, 1.0L, 365.0L},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<double>(c.a));
    SCOPED_TRACE(static_cast<double>(c.c));
    const std::optional<Extended> got = PowerFracExtended(c.a, c.b, c.c);
    ASSERT_TRUE(got.has_value());
    const Extended a = R6(c.a).ToExtended();
    const Extended reference =
        testing::ReferencePow(a, R6(c.b).ToExtended() / R6(c.c).ToExtended());
    EXPECT_LE(Abs(*got - reference), reference * Pow2(-40) * 1.001L);
  }
}

TEST(PowerFracTest, CubeRootOfEightIsTwo) {
  const std::optional<Real6> r = PowerFrac(R6(8.0L), R6(1.0L), R6(3.0L));
  ASSERT_TRUE(r.has_value());
  // 1/3 has no exact binary form, so an exact 2 depends on the final rounding to 40 bits absorbing
  // the small error of the exponent.
  EXPECT_EQ(r->ToExtended(), 2.0L);
}

TEST(PowerFracExtendedTest, EmptyWhenAnArgumentOrTheResultLeavesTheRange) {
  EXPECT_FALSE(PowerFracExtended(Pow2(127), 1.0L, 2.0L).has_value());
  EXPECT_FALSE(PowerFracExtended(2.0L, Pow2(127), 2.0L).has_value());
  EXPECT_FALSE(PowerFracExtended(2.0L, 1.0L, -Pow2(127)).has_value());
  // 254 / 2 asks for 2^127, which cannot be held; 252 / 2 asks for 2^126, which can.
  EXPECT_FALSE(PowerFracExtended(2.0L, 254.0L, 2.0L).has_value());
  EXPECT_TRUE(PowerFracExtended(2.0L, 252.0L, 2.0L).has_value());
}

}  // namespace
}  // namespace quorva::numeric
