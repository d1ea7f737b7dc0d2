#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <random>

#include "app/csv_writer.hpp"
#include "app/json_writer.hpp"

namespace quorva::app {
namespace {

using numeric::Extended;
using Limits = std::numeric_limits<Extended>;

// Read by the C library, not by the program's own reader. Where long double is wider than the
// extended format the text is rounded twice, which cannot move a 21-digit text of an extended
// value: it lies far nearer to it than to a halfway point.
Extended ReadBack(const std::string& text) {
  char* end = nullptr;
  const long double value = std::strtold(text.c_str(), &end);
  EXPECT_EQ(*end, '\0') << text;
  return static_cast<Extended>(value);
}

// The 80 bits of the value: an equal value with another sign of zero is another number.
bool SameBits(Extended a, Extended b) {
  return numeric::ToBits(a) == numeric::ToBits(b);
}

TEST(JsonNumber, ReadsBackToTheSameExtendedValue) {
  const Extended cases[] = {
      1000.0L,
      0.1L,
      5.0L / 3.0L,
      1628.894626774414L,
      Limits::max(),
      Limits::min(),
      Limits::denorm_min(),
      -0.0L,
      -2.5e-4000L,
      3.4e44L,
      numeric::NextAfter(1.0L, 2.0L),
      numeric::NextAfter(0.1L, 0.0L),
      123456789012345678901.0L,
  };
  for (const Extended value : cases) {
    const std::string text = JsonNumber(value);
    EXPECT_TRUE(SameBits(ReadBack(text), value)) << text;
    EXPECT_LE(text.size(), 28u) << text;  // 21 digits, the point, the sign and the exponent
  }
  // Every pattern of the 64-bit mantissa, over the whole range of exponents.
  std::mt19937_64 bits(20261222);
  for (int n = 0; n < 5000; ++n) {
    const Extended value = numeric::Ldexp(static_cast<Extended>(bits() | (1ULL << 63)),
                                          static_cast<int>(bits() % 32000) - 16000);
    const std::string text = JsonNumber(value);
    ASSERT_TRUE(SameBits(ReadBack(text), value)) << text;
  }
}

TEST(JsonNumber, TypedDecimalsStayShortAndNoInfinityIsWritten) {
  EXPECT_EQ(JsonNumber(1000.0L), "1000");
  EXPECT_EQ(JsonNumber(0.1L), "0.1");
  EXPECT_EQ(JsonNumber(5.5L), "5.5");
  EXPECT_EQ(JsonNumber(Limits::infinity()), "null");
  EXPECT_EQ(JsonNumber(-Limits::infinity()), "null");
  EXPECT_EQ(JsonNumber(Limits::quiet_NaN()), "null");
}

TEST(JsonString, EscapesQuotesBackslashesAndControlCharacters) {
  EXPECT_EQ(JsonString("i (effettivo annuo)"), "\"i (effettivo annuo)\"");
  EXPECT_EQ(JsonString("a\"b\\c"), "\"a\\\"b\\\\c\"");
  EXPECT_EQ(JsonString("\n\t\x01"), "\"\\u000a\\u0009\\u0001\"");
  EXPECT_EQ(JsonString("Σ è"), "\"Σ è\"");
}

TEST(CsvRecord, QuotesOnlyTheFieldsThatNeedIt) {
  EXPECT_EQ(CsvRecord({"k", "RP", "QK"}), "k,RP,QK\n");
  EXPECT_EQ(CsvRecord({"1295.0457", " 3.40415181069235438E+0044"}),
            "1295.0457, 3.40415181069235438E+0044\n");
  EXPECT_EQ(CsvRecord({"a,b", "say \"x\"", "two\nlines"}),
            "\"a,b\",\"say \"\"x\"\"\",\"two\nlines\"\n");
  EXPECT_EQ(CsvRecord({}), "\n");
}

}  // namespace
}  // namespace quorva::app
