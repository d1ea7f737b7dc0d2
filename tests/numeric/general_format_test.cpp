#include "numeric/general_format.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

namespace quorva::numeric {
namespace {

// The C library's "%.*Lg" of the same value: long double holds every extended value exactly
// (the x87 format itself, or binary128), and glibc prints the exact value rounded half to even.
std::string Printf(Extended x, int digits) {
  char text[80];
  std::snprintf(text, sizeof text, "%.*Lg", digits, static_cast<long double>(x));
  return text;
}

TEST(FormatGeneral, WritesWhatPrintfWritesForTheSameValue) {
  using Limits = std::numeric_limits<Extended>;
  const Extended cases[] = {
      0,
      -Extended(0),
      1,
      -2.5,
      1e-4L,
      Quotient(1, 100000),
      123456789,
      1e17L,
      1e18L,
      1e19L,
      Quotient(2, 3),
      Limits::max(),
      Limits::min(),
      Limits::denorm_min(),
      Limits::infinity(),
      -Limits::infinity(),
      Limits::quiet_NaN(),
      -Limits::quiet_NaN(),
  };
  for (const Extended x : cases) {
    for (const int digits : {1, 6, 18, 21}) {
      EXPECT_EQ(FormatGeneral(x, digits), Printf(x, digits)) << Printf(x, 25);
    }
  }
  // Random significands over the exponents the working shows and beyond.
  std::mt19937_64 random(1812);
  for (int k = 0; k < 20000; ++k) {
    const Extended x = Ldexp(static_cast<Extended>(random() | (std::uint64_t{1} << 63)),
                             static_cast<int>(random() % 400) - 263);
    const int digits = 1 + static_cast<int>(random() % 21);
    ASSERT_EQ(FormatGeneral(x, digits), Printf(x, digits)) << Printf(x, 25);
  }
}

}  // namespace
}  // namespace quorva::numeric
