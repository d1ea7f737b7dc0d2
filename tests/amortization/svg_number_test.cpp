#include "amortization/svg_number.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

namespace quorva::amortization {
namespace {

struct Case {
  double value;
  const char* text;
};

// Ties are decided on the double's exact value (0.125 is a tie, 1.005 and 2.675 lie below
// theirs), the even hundredth wins a true tie; the integer paths at both ends of the range.
TEST(SvgNumber, RoundsTheExactValueToHundredths) {
  const Case cases[] = {
      {0.0, "0.00"},
      {-0.0, "-0.00"},
      {880.0, "880.00"},
      {428.0, "428.00"},
      {0.125, "0.12"},
      {0.375, "0.38"},
      {2.5, "2.50"},
      {0.005, "0.01"},  // the double is a little above 0.005
      {1.005, "1.00"},
      {2.675, "2.67"},
      {0.004999, "0.00"},
      {-1.5, "-1.50"},
      {-0.001, "-0.00"},
      {99.995, "100.00"},
      {123456.785, "123456.79"},
      {9007199254740993.0, "9007199254740992.00"},
      {1e21, "1000000000000000000000.00"},
      {std::numeric_limits<double>::denorm_min(), "0.00"},
      {std::numeric_limits<double>::min(), "0.00"},
      {std::numeric_limits<double>::infinity(), "inf"},
      {-std::numeric_limits<double>::infinity(), "-inf"},
      {std::numeric_limits<double>::quiet_NaN(), "nan"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SvgNumber(c.value), c.text) << c.text;
  const std::string largest = SvgNumber(std::numeric_limits<double>::max());
  EXPECT_EQ(largest.size(), 309 + 3u);
  EXPECT_EQ(largest.substr(0, 17), "17976931348623157");
  EXPECT_EQ(largest.substr(largest.size() - 3), ".00");
}

// The C library's %.2f rounds the exact binary value in the default rounding mode too: the same
// text for seeded doubles over the picture's range, its hundredth ties and any bit pattern.
TEST(SvgNumber, AgreesWithPrintfOnSeededValues) {
  std::mt19937_64 random(19);
  std::uniform_real_distribution<double> picture(-50.0, 1000.0);
  std::uniform_int_distribution<int> hundredths(0, 100'000);
  for (int i = 0; i < 300'000; ++i) {
    double value = 0;
    switch (i % 3) {
      case 0:
        value = picture(random);
        break;
      case 1:  // a half hundredth as near as a double comes to it
        value = (hundredths(random) + 0.5) / 100.0;
        break;
      default:
        value = std::bit_cast<double>(random());
        if (!std::isfinite(value) || std::fabs(value) > 1e30) continue;
    }
    char expected[400];
    std::snprintf(expected, sizeof expected, "%.2f", value);
    ASSERT_EQ(SvgNumber(value), expected) << std::hexfloat << value;
  }
}

}  // namespace
}  // namespace quorva::amortization
