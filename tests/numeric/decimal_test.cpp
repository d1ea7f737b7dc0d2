#include "numeric/decimal.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include "numeric/big_unsigned.hpp"

namespace quorva::numeric {
namespace {

// Sanitizer builds run a tenth of the seeded values.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kSeeded = 100000;
#else
constexpr int kSeeded = 1000000;
#endif

constexpr bool kX87Library = std::numeric_limits<long double>::digits == 64;

// Random values: the magnitudes the program meets (2^-200 to 2^200), or with `whole_range`
// any exponent, subnormals included (never pseudo-denormals, which no operation produces).
X87Bits RandomValue(std::mt19937_64& random, bool whole_range = false) {
  X87Bits b;
  b.negative = (random() & 1U) != 0;
  b.significand = random() | (std::uint64_t{1} << 63);
  const unsigned kind = whole_range ? static_cast<unsigned>(random() % 3) : 3U;
  if (kind == 0) {
    b.exponent = static_cast<std::uint16_t>(1 + random() % 0x7ffe);
  } else if (kind == 1) {
    b.exponent = static_cast<std::uint16_t>(random() % 64);
    if (b.exponent == 0) b.significand >>= 1 + random() % 63;
  } else if (kind == 2) {
    b.exponent = static_cast<std::uint16_t>(0x7ffe - random() % 64);
  } else {
    b.exponent = static_cast<std::uint16_t>(16383 + static_cast<int>(random() % 400) - 200);
  }
  // Short significands too: the exact decimal ties are among them.
  if ((random() % 8) == 0) {
    b.significand &= ~((std::uint64_t{1} << (random() % 64)) - 1) | (std::uint64_t{1} << 63);
  }
  return b;
}

// Seeded values from the program's magnitudes, then a few from the whole range (slower: up to
// 11,500 exact digits).
int SeededCount() {
  return kSeeded;
}
bool WholeRange(int i) {
  return i % 500 == 0;
}

std::string Printf(Extended x, int count) {
  char text[128];
  std::snprintf(text, sizeof text, "%.*Le", count - 1, static_cast<long double>(x));
  return text;
}

// The digits in printf's "%.*Le" form, to compare with it.
std::string AsPrintf(Extended x, const DecimalDigits& d) {
  std::string out = numeric::SignBit(x) ? "-" : "";
  out += d.digits[0];
  if (d.digits.size() > 1) out += "." + d.digits.substr(1);
  const int e = d.exponent < 0 ? -d.exponent : d.exponent;
  out += d.exponent < 0 ? "e-" : "e+";
  if (e < 10) out += '0';
  return out + std::to_string(e);
}

bool SameBits(std::optional<Extended> got, Extended expected) {
  if (!got) return numeric::IsInf(expected);
  return ToBits(*got) == ToBits(expected);
}

TEST(SignificantDigitsTest, HalfToEvenFromTheExactValue) {
  const struct {
    Extended x;
    int count;
    const char* digits;
    int exponent;
  } cases[] = {
      {0.5L, 1, "5", -1},
      {2.5L, 1, "2", 0},
      {3.5L, 1, "4", 0},
      {0.125L, 2, "12", -1},
      {0.375L, 2, "38", -1},
      {9.5L, 1, "1", 1},
      {999.5L, 3, "100", 3},
      {1e36L, 18, "100000000000000000", 36},
      // 0.1 is 0.1000000000000000000013552527156068805425...: above the tie at 20 digits.
      {0.1L, 20, "10000000000000000000", -1},
      {0.1L, 22, "1000000000000000000014", -1},
      {0x1p-16445L, 5, "36452", -4951},  // the smallest subnormal, 3.6451995...e-4951
      {std::numeric_limits<Extended>::max(), 6, "118973", 4932},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<double>(c.x));
    const DecimalDigits d = SignificantDigits(c.x, c.count);
    EXPECT_EQ(d.digits, c.digits);
    EXPECT_EQ(d.exponent, c.exponent);
  }
}

TEST(SignificantDigitsTest, SameAsTheX87LibraryOnSeededValues) {
  if (!kX87Library) GTEST_SKIP() << "no x87 printf";
  std::mt19937_64 random(1919);
  int differ = 0;
  for (int i = 0; i < SeededCount() && differ < 10; ++i) {
    const Extended x = FromBits(RandomValue(random, WholeRange(i)));
    const int count = 1 + static_cast<int>(random() % 40);
    const std::string expected = Printf(x, count);
    const std::string got = AsPrintf(x, SignificantDigits(x, count));
    if (got != expected) {
      ++differ;
      ADD_FAILURE() << got << " instead of " << expected;
    }
  }
}

TEST(ParseDecimalTest, Grammar) {
  for (const char* bad : {"", "-", ".", "-.", "1e", "1e+", "e5", "+1", " 1", "1 ", "inf", "nan",
                          "0x1p3", "1.2.3", "1e5.0", "--1", "1,5"}) {
    EXPECT_FALSE(ParseDecimal(bad).has_value()) << bad;
  }
  const struct {
    const char* text;
    Extended value;
  } good[] = {
      {"5.", 5.0L},
      {".5", 0.5L},
      {"1E5", 100000.0L},
      {"1e+05", 100000.0L},
      {"00012.3400e-2", 0.1234L},
      {"-2.5", -2.5L},
      {"0.000", 0.0L},
      {"0e999999999999", 0.0L},
      {"1e-999999999999", 0.0L},
      {"12345678901234567890123", 12345678901234567890123.0L},
  };
  for (const auto& g : good) {
    const std::optional<Extended> v = ParseDecimal(g.text);
    ASSERT_TRUE(v.has_value()) << g.text;
    EXPECT_EQ(*v, g.value) << g.text;
  }
  const std::optional<Extended> minus_zero = ParseDecimal("-0");
  ASSERT_TRUE(minus_zero.has_value());
  EXPECT_TRUE(*minus_zero == 0.0L && numeric::SignBit(*minus_zero));
}

TEST(ParseDecimalTest, RangeEnds) {
  const Extended max = std::numeric_limits<Extended>::max();
  EXPECT_EQ(ParseDecimal("1.18973149535723176502e+4932"), max);
  EXPECT_FALSE(ParseDecimal("1.18973149535723176509e+4932").has_value());  // rounds to 2^16384
  EXPECT_FALSE(ParseDecimal("1e5000").has_value());
  EXPECT_FALSE(ParseDecimal("-1e5000").has_value());
  const std::optional<Extended> tiny = ParseDecimal("-1e-5000");
  ASSERT_TRUE(tiny.has_value());
  EXPECT_TRUE(*tiny == 0.0L && numeric::SignBit(*tiny));
  // The smallest subnormal, 2^-16445, and its half 2^-16446 = 5^16446 * 10^-16446 written
  // exactly, which rounds to the even neighbour 0, and the same a little larger.
  EXPECT_EQ(ParseDecimal("3.6451995318824746025e-4951"), 0x1p-16445L);
  BigUnsigned half(1);
  half.MulPow5(16446);
  const std::string tie = half.ToDecimal() + "e-16446";
  const std::optional<Extended> zero = ParseDecimal(tie);
  ASSERT_TRUE(zero.has_value());
  EXPECT_TRUE(*zero == 0.0L && !numeric::SignBit(*zero));
  EXPECT_EQ(ParseDecimal(half.ToDecimal() + "1e-16447"), 0x1p-16445L);
  EXPECT_EQ(ParseDecimal("-" + tie), 0.0L);
  EXPECT_EQ(ParseDecimal("3.3621031431120935063e-4932"), 0x1p-16382L);  // smallest normal
}

// The exact decimal text of a halfway point between two neighbours, and the same nudged by
// one unit of a digit far beyond it: the tie goes to the even significand, the nudges to the
// side they take.
TEST(ParseDecimalTest, HalfwayPointsWrittenExactly) {
  std::mt19937_64 random(77);
  for (int i = 0; i < 3000; ++i) {
    X87Bits b = RandomValue(random, i % 10 == 0);
    b.negative = false;
    if (b.exponent == 0x7ffe && b.significand == ~std::uint64_t{0}) continue;
    // Midpoint = (2 significand + 1) * 2^(e - 1), e the weight of the last bit.
    const int e = (b.exponent == 0 ? 1 : b.exponent) - 16383 - 63 - 1;
    BigUnsigned m(b.significand);
    m.ShiftLeft(1);
    m.MulSmall(1, 1);
    std::string digits;
    int point = 0;  // digits after the point
    if (e >= 0) {
      m.ShiftLeft(e);
    } else {
      m.MulPow5(-e);
      point = -e;
    }
    digits = m.ToDecimal();
    const std::string tie = digits + "e-" + std::to_string(point);
    const Extended low = FromBits(b);
    const Extended high = numeric::NextAfter(low, std::numeric_limits<Extended>::infinity());
    const Extended even = (b.significand & 1U) == 0 ? low : high;
    EXPECT_EQ(ParseDecimal(tie), even) << tie;
    EXPECT_EQ(ParseDecimal(digits + "0000000000000000000001e-" + std::to_string(point + 22)), high);
    std::string below = digits;
    std::size_t k = below.size();
    while (below[k - 1] == '0')
      below[--k] = '9';
    --below[k - 1];
    EXPECT_EQ(ParseDecimal(below + "9999999999999999999999e-" + std::to_string(point + 22)), low);
    if (kX87Library) {
      EXPECT_TRUE(
          SameBits(ParseDecimal(tie), static_cast<Extended>(std::strtold(tie.c_str(), nullptr))));
    }
  }
}

// Printed values read back, and random digit strings of up to 45 digits with exponents over the
// whole range, against the x87 library's strtold, which rounds exactly.
TEST(ParseDecimalTest, SameAsTheX87LibraryOnSeededTexts) {
  if (!kX87Library) GTEST_SKIP() << "no x87 strtold";
  std::mt19937_64 random(1920);
  int differ = 0;
  for (int i = 0; i < SeededCount() && differ < 10; ++i) {
    std::string text;
    if ((i & 1) == 0) {
      text =
          Printf(FromBits(RandomValue(random, WholeRange(i))), 1 + static_cast<int>(random() % 25));
    } else {
      if ((random() & 1U) != 0) text = "-";
      const int digits = 1 + static_cast<int>(random() % 45);
      const int point = static_cast<int>(random() % static_cast<unsigned>(digits + 1));
      for (int k = 0; k < digits; ++k) {
        if (k == point) text += '.';
        text += static_cast<char>('0' + random() % 10);
      }
      const bool wide = WholeRange(i - 1);
      const int exponent = static_cast<int>(random() % (wide ? 9900 : 80)) - (wide ? 4950 : 40);
      text += "e" + std::to_string(exponent);
    }
    const Extended expected = static_cast<Extended>(std::strtold(text.c_str(), nullptr));
    if (!SameBits(ParseDecimal(text), expected)) {
      ++differ;
      ADD_FAILURE() << text;
    }
  }
}

TEST(ParseDecimalTest, ManyDigits) {
  // 1/3 to 1000 digits, and 2/3: the tail decides a rounding that 20 digits cannot.
  const std::string third = "0." + std::string(1000, '3');
  const std::string two_thirds = "0." + std::string(999, '6') + "7";
  EXPECT_EQ(ParseDecimal(third), 1.0L / 3.0L);
  EXPECT_EQ(ParseDecimal(two_thirds), 2.0L / 3.0L);
  // Far beyond the longest halfway point (11,516 digits): a tie stays a tie, one digit 1 after
  // 20,000 zeros still lifts it, and 100,000 digits are read at once.
  BigUnsigned half(1);
  half.MulPow5(16446);  // 2^-16446 = 5^16446 * 10^-16446, between 0 and 2^-16445
  const std::string digits = half.ToDecimal();
  EXPECT_EQ(ParseDecimal(digits + std::string(20000, '0') + "e-36446"), 0.0L);
  EXPECT_EQ(ParseDecimal(digits + std::string(20000, '0') + "1e-36447"), 0x1p-16445L);
  EXPECT_EQ(ParseDecimal("0." + std::string(100000, '3')), 1.0L / 3.0L);
  if (kX87Library) {
    EXPECT_TRUE(
        SameBits(ParseDecimal(third), static_cast<Extended>(std::strtold(third.c_str(), nullptr))));
    const std::string long_integer = std::string(600, '9') + "e-300";
    EXPECT_TRUE(SameBits(ParseDecimal(long_integer),
                         static_cast<Extended>(std::strtold(long_integer.c_str(), nullptr))));
  }
}

}  // namespace
}  // namespace quorva::numeric
