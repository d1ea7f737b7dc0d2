/*
 * Checks the conversion between Extended and Real6, a format of 40 significant bits with
 * magnitudes from 2^-128 to just under 2^127. FromExtended turns anything smaller than 2^-128 into
 * zero, then rounds on the 41st bit, and is empty when the rounded value reaches 2^127 or the
 * input is infinite or NaN. ToExtended loses nothing, so the tests can compare for equality after
 * a trip through both.
 */
#include "numeric/real6.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace quorva::numeric {
namespace {

Extended Pow2(int e) {
  return Ldexp(1, e);
}

// The largest Real6: (2 - 2^-39) * 2^126.
Extended LargestReal6() {
  // Forty one-bits in a row, so one more unit in the last place would give 2^127 itself.
  return (2.0L - Pow2(-39)) * Pow2(126);
}

struct RoundingCase {
  const char* name;
  Extended input;
  Extended expected;
};

// Between 1 and 2 the last of the 40 bits weighs 2^-39, so 2^-40 is a tie, and 2^-63, the last bit
// of Extended, is the smallest amount that can break it.
TEST(Real6Test, RoundsOnTheFortyFirstBitWithTiesAwayFromZero) {
  const RoundingCase cases[] = {
      {"half unit rounds up", 1.0L + Pow2(-40), 1.0L + Pow2(-39)},
      {"quarter unit rounds down", 1.0L + Pow2(-41), 1.0L},
      {"negative half unit rounds away from zero", -(1.0L + Pow2(-40)), -(1.0L + Pow2(-39))},
      // Only the 41st bit decides: just under half a unit goes down, just over goes up.
      {"just under half unit", 1.0L + Pow2(-40) - Pow2(-63), 1.0L},
      {"just over half unit", 1.0L + Pow2(-40) + Pow2(-63), 1.0L + Pow2(-39)},
      {"carry into the exponent", 2.0L - Pow2(-40), 2.0L},
      {"all forty bits set stays", 2.0L - Pow2(-39), 2.0L - Pow2(-39)},
      {"1.4", 1.4L, Ldexp(static_cast<Extended>(0xB333333333LL), -39)},
      {"0.1 rounds up", 0.1L, Ldexp(static_cast<Extended>(0xCCCCCCCCCDLL), -43)},
      {"zero", 0.0L, 0.0L},
      {"smallest Real6 kept", Pow2(-128), Pow2(-128)},
      // The zero test comes before the rounding that would carry it up to 2^-128.
      {"just below 2^-128 becomes zero", (2.0L - Pow2(-41)) * Pow2(-129), 0.0L},
      {"negative just below 2^-128", -(2.0L - Pow2(-41)) * Pow2(-129), 0.0L},
      {"extended denormal", std::numeric_limits<Extended>::denorm_min(), 0.0L},
      {"largest Real6 kept", LargestReal6(), LargestReal6()},
      {"just under the rounding to 2^127", NextAfter((2.0L - Pow2(-40)) * Pow2(126), 0),
       LargestReal6()},
      {"negative largest", -LargestReal6(), -LargestReal6()},
  };
  for (const RoundingCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<Real6> r = Real6::FromExtended(c.input);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->ToExtended(), c.expected);
    // Real6 has no negative zero.
    if (c.expected == 0.0L) {
      // EXPECT_EQ holds -0 and +0 equal, so the sign needs a check of its own.
      EXPECT_FALSE(SignBit(r->ToExtended()));
    }
  }
}

// The limit applies to the rounded value: (2 - 2^-40) * 2^126 lies below 2^127, but its 41st bit
// carries it there, so it is rejected.
TEST(Real6Test, RejectsValuesAtOrBeyondTwoToThe127) {
  const struct {
    const char* name;
    Extended input;
  } cases[] = {
      {"2^127", Pow2(127)},
      {"-2^127", -Pow2(127)},
      {"rounds up to 2^127", (2.0L - Pow2(-40)) * Pow2(126)},
      {"negative, rounds up to 2^127", -(2.0L - Pow2(-40)) * Pow2(126)},
      {"extended maximum", std::numeric_limits<Extended>::max()},
      {"infinity", std::numeric_limits<Extended>::infinity()},
      {"minus infinity", -std::numeric_limits<Extended>::infinity()},
      {"NaN", std::numeric_limits<Extended>::quiet_NaN()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(Real6::FromExtended(c.input).has_value());
  }
}

TEST(Real6Test, RoundingIsStableOnRealValues) {
  // A value already in Real6 form goes through unchanged, whatever its size.
  const Extended inputs[] = {1.05L, 0.000123L, 987654321.123L, 3.0e-38L, 1.6e38L, -42.42L};
  for (const Extended x : inputs) {
    SCOPED_TRACE(static_cast<double>(x));
    const std::optional<Real6> once = Real6::FromExtended(x);
    ASSERT_TRUE(once.has_value());
    const std::optional<Real6> twice = Real6::FromExtended(once->ToExtended());
    ASSERT_TRUE(twice.has_value());
    EXPECT_EQ(twice->ToExtended(), once->ToExtended());
    // Within half a unit of the 40th bit.
    EXPECT_LE(Abs(once->ToExtended() - x), Abs(x) * Pow2(-40));
  }
}

TEST(Real6Test, CountsAreExact) {
  // Sixteen bits fit in the 40 of a Real6, so FromCount has nothing to round and returns a plain
  // value, not an optional.
  const std::int16_t counts[] = {0, 1, -1, 250, 32767, -32768};
  for (const std::int16_t n : counts) {
    EXPECT_EQ(Real6::FromCount(n).ToExtended(), static_cast<Extended>(n)) << n;
  }
}

}  // namespace
}  // namespace quorva::numeric
