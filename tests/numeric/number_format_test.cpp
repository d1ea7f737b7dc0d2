/*
 * Numbers are turned into text and compared with the exact expected string, padding included. The
 * real-number tests each build a table of value, width, decimals and text and hand it to
 * ExpectFormats, while the integer test loops over its own. Together the tables fix two roundings
 * in sequence: first to 18 significant digits with ties to even, then at the requested decimals
 * with ties away from zero. Changing either step, or their order, changes expected strings here.
 */
#include "numeric/number_format.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>

namespace quorva::numeric {
namespace {

// The value is already rounded to Extended, so a literal such as 1.995 stands for its nearest
// binary neighbour.
struct RealCase {
  Extended x;
  int width;
  int decimals;
  const char* expected;
};

// Takes a pointer range so that tables of different lengths share one loop; a mismatch is reported
// and the loop goes on. The message shows x as a double, which can hide its last bits.
void ExpectFormats(const RealCase* begin, const RealCase* end) {
  for (const RealCase* c = begin; c != end; ++c) {
    EXPECT_EQ(FormatReal(c->x, c->width, c->decimals), c->expected)
        << "x=" << static_cast<double>(c->x) << " w=" << c->width << " d=" << c->decimals;
  }
}

TEST(FormatRealTest, WorkedExamples) {
  // The scientific form has a fixed 26 characters, the first being a blank or the minus sign, so
  // widths 19 and 10 add nothing.
  const RealCase cases[] = {
      {0.25L, 6, 1, "   0.3"},
      {0.04L, 0, 1, "0.0"},
      {0.05L, 0, 1, "0.1"},
      {12.5L, 6, 0, "    13"},
      {100000000.0L, 10, 0, " 100000000"},
      {1e36L, 19, 8, " 1.00000000000000000E+0036"},
      {-1e40L, 10, 2, "-1.00000000000000000E+0040"},
  };
  ExpectFormats(std::begin(cases), std::end(cases));
}

TEST(FormatRealTest, CutRoundsTiesAwayFromZeroAndCarries) {
  // 99.96 at one decimal drops a 6, and the carry runs through both nines to 100.0. The ties -2.5
  // and 0.125 tell this rule from half to even, which would give -2 and 0.12.
  const RealCase cases[] = {
      {99.96L, 0, 1, "100.0"},
      {-99.96L, 8, 1, "  -100.0"},
      {9.5L, 0, 0, "10"},
      {0.5L, 0, 0, "1"},
      {0.4L, 0, 0, "0"},
      {0.96L, 0, 0, "1"},
      {0.096L, 0, 1, "0.1"},
      {0.0096L, 0, 2, "0.01"},
      // The first kept place is beyond the first digit: nothing is kept, nothing rounded.
      {0.0096L, 0, 1, "0.0"},
      {0.00051L, 0, 2, "0.00"},
      {-2.5L, 0, 0, "-3"},
      {0.125L, 0, 2, "0.13"},
      {999999.995L, 12, 2, "  1000000.00"},
      {1234.5678L, 10, 3, "  1234.568"},
      {0.000123456L, 0, 8, "0.00012346"},
  };
  ExpectFormats(std::begin(cases), std::end(cases));
}

TEST(FormatRealTest, RoundsToEighteenDigitsFirst) {
  // The order of the two roundings shows in 0.25 - 2^-65: rounded once to one decimal it would
  // give 0.2, but the 18 digits first become 0.25 and then 0.3. For the 19-digit ties, ...005 goes
  // down to ...000 and ...015 up to ...020.
  const RealCase cases[] = {
      // 1.995 is not exact in binary, but its 18 digits end in a 5 that then rounds up.
      {1.995L, 0, 2, "2.00"},
      // Just below 0.25: the 18 digits are 0.250000000000000000, so 1 decimal gives 0.3.
      {0.25L - std::ldexp(1.0L, -65), 0, 1, "0.3"},
      // Exact 19-digit ties at the 18th digit go to even.
      {1000000000000000005.0L, 0, 0, "1000000000000000000"},
      {1000000000000000015.0L, 0, 0, "1000000000000000020"},
      {1152921504606846976.0L, 0, 0, "1152921504606846980"},
      // Zeros after the 18th significant digit.
      {1.5e20L, 0, 2, "150000000000000000000.00"},
      {1e35L, 0, 0, "100000000000000000000000000000000000"},
      {0.1L, 0, 18, "0.100000000000000000"},
      {1.0L / 3.0L, 0, 18, "0.333333333333333333"},
      {2.0L / 3.0L, 0, 18, "0.666666666666666667"},
  };
  ExpectFormats(std::begin(cases), std::end(cases));
}

TEST(FormatRealTest, ScientificFromTenToThe36) {
  // The choice of form follows the rounded digits, not the binary value. In scientific form the
  // decimals argument has no effect: 0, 2 and 8 all give 17 places. Width still pads, as the
  // 30-character case shows.
  const RealCase cases[] = {
      {1e36L, 0, 0, " 1.00000000000000000E+0036"},
      // Below 1e36 in binary, but its 18 digits already reach it.
      {NextAfter(Extended(1e36L), 0), 0, 2, " 1.00000000000000000E+0036"},
      {9.99999999999999e35L, 0, 0, "999999999999999000000000000000000000"},
      {(2.0L - std::ldexp(1.0L, -39)) * std::ldexp(1.0L, 126), 19, 8, " 1.70141183460314489E+0038"},
      {-3.404151810692354379e44L, 30, 8, "    -3.40415181069235438E+0044"},
      {std::numeric_limits<Extended>::max(), 0, 0, " 1.18973149535723177E+4932"},
  };
  ExpectFormats(std::begin(cases), std::end(cases));
}

TEST(FormatRealTest, SignAndZero) {
  // A negative value keeps its minus even when its digits round to zero, so -0.01 gives -0.0,
  // while negative zero itself prints without a sign.
  const RealCase cases[] = {
      {-0.01L, 0, 1, "-0.0"},
      {-0.01L, 6, 0, "    -0"},
      {-0.0L, 0, 1, "0.0"},
      {0.0L, 5, 2, " 0.00"},
      {0.0L, 0, 0, "0"},
      {-std::numeric_limits<Extended>::denorm_min(), 0, 2, "-0.00"},
      {std::numeric_limits<Extended>::denorm_min(), 0, 2, "0.00"},
  };
  ExpectFormats(std::begin(cases), std::end(cases));
}

TEST(FormatRealTest, WidthAndDecimalLimits) {
  // A negative width such as -4 acts like 0 and adds no padding.
  const RealCase cases[] = {
      // Never cut to the width.
      {12345.678L, 3, 2, "12345.68"},
      {-12345.678L, -4, 0, "-12346"},
      // More than 18 decimals count as 18, fewer than 0 as 0.
      {0.5L, 0, 25, "0.500000000000000000"},
      {7.6L, 0, -3, "8"},
  };
  ExpectFormats(std::begin(cases), std::end(cases));
}

TEST(FormatRealTest, NonFiniteValuesDoNotCrash) {
  // Width pads these words like numbers, and decimals leave no trace in them.
  const RealCase cases[] = {
      {std::numeric_limits<Extended>::quiet_NaN(), 5, 2, "  NaN"},
      {std::numeric_limits<Extended>::infinity(), 5, 2, "  Inf"},
      {-std::numeric_limits<Extended>::infinity(), 0, 2, "-Inf"},
  };
  ExpectFormats(std::begin(cases), std::end(cases));
}

TEST(FormatIntTest, RightAlignedNeverCut) {
  // The sign counts towards the width, so -5 in 4 columns gets two blanks. LLONG_MIN is included
  // because its magnitude does not fit in a long long, so plain negation would overflow.
  const struct {
    long long value;
    int width;
    const char* expected;
  } cases[] = {
      {0, 0, "0"},           {0, 3, "  0"},
      {-5, 4, "  -5"},       {250, 6, "   250"},
      {123456, 2, "123456"}, {-32768, 7, " -32768"},
      {32767, 5, "32767"},   {LLONG_MIN, 0, "-9223372036854775808"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatInt(c.value, c.width), c.expected) << c.value << " w=" << c.width;
  }
}

}  // namespace
}  // namespace quorva::numeric
