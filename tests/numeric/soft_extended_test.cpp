/*
 * Checks the software 80-bit extended type, first on fixed values with known encodings, then on
 * random operands against the processor's x87 arithmetic where long double has that format.
 * OperandSource supplies pairs built to hit rounding ties, cancellation and the ends of the range.
 * Each goes through SoftExtended and, by way of Hard, through long double; HardBits turns the
 * hardware result back into bits. Comparing bits and not values tells -0 from +0 and one NaN from
 * another. The 128-bit integer helpers are compared with the compiler's own type where it has one.
 */
#include "numeric/soft_extended.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <sstream>
#include <string>

namespace quorva::numeric {
namespace {

using wide::U128;

// Pairs of random operands per test; QUORVA_SOFT_ITERATIONS asks for more (or fewer), and
// QUORVA_SOFT_SEED for other operands.
std::uint64_t Seed(std::uint64_t base) {
  // The variable is mixed into each test's base and does not replace it, so the tests still draw
  // different streams under one chosen seed.
  const char* asked = std::getenv("QUORVA_SOFT_SEED");
  return asked == nullptr ? base : base ^ std::strtoull(asked, nullptr, 10);
}

std::uint64_t Iterations() {
#if defined(__OPTIMIZE__)
  std::uint64_t count = 2'000'000;
#else
  std::uint64_t count = 200'000;  // unoptimised sanitizer builds
#endif
  if (const char* asked = std::getenv("QUORVA_SOFT_ITERATIONS"))
    count = std::strtoull(asked, nullptr, 10);
  return count;
}

TEST(WideUintTest, PortableFormsAgreeWithTheCompilersInteger) {
#if defined(__SIZEOF_INT128__)
  __extension__ using Native = unsigned __int128;
  std::mt19937_64 random(19);
  for (int k = 0; k < 200'000; ++k) {
    // Random widths, so that small and full-width factors both occur.
    const std::uint64_t a = random() >> (random() % 64);
    const std::uint64_t b = random() >> (random() % 64);
    const U128 product = wide::PortableMultiply(a, b);
    const Native expected = static_cast<Native>(a) * b;
    ASSERT_EQ(product.hi, static_cast<std::uint64_t>(expected >> 64));
    ASSERT_EQ(product.lo, static_cast<std::uint64_t>(expected));
    // Setting the low bit keeps the divisor from being zero.
    const std::uint64_t d = (random() >> (random() % 64)) | 1U;
    // A high word below d keeps the quotient under 2^64, so that it fits the 64-bit result; with
    // n.hi equal to d it would already need 65 bits.
    const U128 n{random() % d, random()};
    const wide::QuotientRemainder qr = wide::PortableDivide(n, d);
    const Native x = (static_cast<Native>(n.hi) << 64) | n.lo;
    ASSERT_EQ(qr.quotient, static_cast<std::uint64_t>(x / d));
    ASSERT_EQ(qr.remainder, static_cast<std::uint64_t>(x % d));
  }
#else
  GTEST_SKIP() << "no 128-bit integer to compare with";
#endif
}

TEST(SoftExtendedTest, ConstantsAndExactValues) {
  using Limits = std::numeric_limits<SoftExtended>;
  // The exponent field is biased by 16383 (0x3fff) and the significand holds its leading 1
  // explicitly: -3 is -1.5 * 2^1, so the exponent is 0x4000 and the top two bits are set. The row
  // for double 0.1 keeps the rounding of the 53-bit literal, while 1/100 is rounded once, to 64
  // bits.
  const struct {
    const char* name;
    SoftExtended value;
    X87Bits bits;
  } cases[] = {
      {"one", SoftExtended(1), {false, 0x3fff, 0x8000000000000000U}},
      {"minus three", SoftExtended(-3), {true, 0x4000, 0xc000000000000000U}},
      {"int64 minimum",
       SoftExtended(std::numeric_limits<std::int64_t>::min()),
       {true, 0x403e, 0x8000000000000000U}},
      {"uint64 maximum",
       SoftExtended(std::numeric_limits<std::uint64_t>::max()),
       {false, 0x403e, 0xffffffffffffffffU}},
      {"double 0.1", SoftExtended(0.1), {false, 0x3ffb, 0xccccccccccccd000U}},
      {"double subnormal",
       SoftExtended(4.9406564584124654e-324),
       {false, 0x3bcd, 0x8000000000000000U}},
      {"1/100 rounded once",
       SoftExtended(1) / SoftExtended(100),
       {false, 0x3ff8, 0xa3d70a3d70a3d70aU}},
      {"largest", Limits::max(), {false, 0x7ffe, 0xffffffffffffffffU}},
      {"smallest normal", Limits::min(), {false, 0x0001, 0x8000000000000000U}},
      {"smallest subnormal", Limits::denorm_min(), {false, 0, 1}},
      {"epsilon", Limits::epsilon(), {false, 0x3fc0, 0x8000000000000000U}},
      {"minus zero", -SoftExtended(0), {true, 0, 0}},
      {"x - x is +0", SoftExtended(5) - SoftExtended(5), {false, 0, 0}},
      {"overflow", Limits::max() * SoftExtended(2), {false, 0x7fff, 0x8000000000000000U}},
      {"0/0 is the default NaN",
       SoftExtended(0) / SoftExtended(0),
       {true, 0x7fff, 0xc000000000000000U}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.value.Bits(), c.bits);
  }
  // Constant expressions too: the steps and limits of the program are built at compile time.
  constexpr SoftExtended kHundredth = SoftExtended(1) / SoftExtended(100);
  static_assert(kHundredth.Bits().significand == 0xa3d70a3d70a3d70aU);
  static_assert(SoftExtended(1000000000.0L) == SoftExtended(1000000000));
}

TEST(SoftExtendedTest, ConversionsToIntegersTruncate) {
  // 9007199254740993 is 2^53 + 1, which a double cannot hold, so a conversion by way of double
  // would show here.
  const struct {
    SoftExtended value;
    long long expected;
  } cases[] = {
      {SoftExtended(2.75), 2},
      {SoftExtended(-2.75), -2},
      {SoftExtended(0.999), 0},
      {SoftExtended(-0.5), 0},
      {SoftExtended(std::numeric_limits<std::int64_t>::min()),
       std::numeric_limits<std::int64_t>::min()},
      {SoftExtended(9007199254740993LL), 9007199254740993LL},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(static_cast<long long>(c.value), c.expected);
  }
  // Truncation comes before the range matters: 32767.9 and -32768.9 lie outside int16, but their
  // whole parts are its limits.
  EXPECT_EQ(static_cast<std::int16_t>(SoftExtended(32767.9)), 32767);
  EXPECT_EQ(static_cast<std::int16_t>(SoftExtended(-32768.9)), -32768);
  EXPECT_EQ(static_cast<unsigned>(SoftExtended(4294967295.5)), 4294967295U);
  EXPECT_TRUE(static_cast<bool>(SoftExtended(0.25)));
  EXPECT_FALSE(static_cast<bool>(-SoftExtended(0)));
}

// The rest compares with the processor's own extended arithmetic, where there is one.
#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64
constexpr bool kHaveX87 = true;
#else
constexpr bool kHaveX87 = false;
#endif

X87Bits HardBits(long double x) {
  return SoftExtended(x).Bits();  // the same bytes on the x87
}

long double Hard(SoftExtended x) {
  return static_cast<long double>(x);
}

std::string Describe(const char* what, SoftExtended a, SoftExtended b) {
  std::ostringstream out;
  out << what << " of ";
  PrintTo(a, &out);
  out << " and ";
  PrintTo(b, &out);
  return out.str();
}

// Operands of every kind: ordinary, tiny, subnormal, huge, zeros, infinities, NaNs, short
// significands (their sums and products fall on halfway points), and the second operand often
// close to the first (cancellation, carries, exact halves).
class OperandSource {
 public:
  explicit OperandSource(std::uint64_t seed) : random_(seed) {}

  // Four draws in ten take an arbitrary normal exponent, two stay between 2^-40 and 2^40, and the
  // other four go one each to the cases named below. Significand() sets the top bit, so the result
  // is a normal number except for some tiny and special ones.
  SoftExtended Next() {
    X87Bits b;
    b.negative = (random_() & 1U) != 0;
    b.significand = Significand();
    switch (random_() % 10) {
      case 0:
      case 1:
        b.exponent = static_cast<std::uint16_t>(16383 - 40 + random_() % 80);
        break;
      case 2:  // tiny: products and quotients go subnormal
        b.exponent = static_cast<std::uint16_t>(random_() % 140);
        // A zero exponent with the top bit set would be a pseudo-denormal. Shifting by 1 to 63
        // clears that bit and leaves at least one other, so the value is a true subnormal and not
        // zero.
        if (b.exponent == 0) b.significand >>= 1 + random_() % 63;
        break;
      case 3:  // huge: products and sums overflow
        b.exponent = static_cast<std::uint16_t>(0x7ffe - random_() % 140);
        break;
      case 4:  // near 2^8191 and 2^-8192: their products and quotients reach both ends
        // Two values near 2^8197 multiply to about 2^16394, past the overflow at 2^16384, while
        // 2^-8190 / 2^8197 falls to 2^-16387, below the smallest normal, 2^-16382.
        b.exponent = static_cast<std::uint16_t>((random_() & 1U ? 16383 + 8190 : 16383 - 8190) +
                                                random_() % 8);
        break;
      case 5:
        return Special();
      default:
        b.exponent = static_cast<std::uint16_t>(1 + random_() % 0x7ffe);
        break;
    }
    return SoftExtended::FromBits(b);
  }

  // A second operand: independent, or a neighbour of the first.
  SoftExtended Partner(SoftExtended a) {
    if (random_() % 2 == 0) return Next();
    X87Bits b = a.Bits();
    if (b.exponent == 0x7fff) {
      // The same NaN payload with either sign, quiet or signalling: the ties of propagation.
      if ((b.significand << 1) == 0) return Next();
      b.negative = (random_() & 1U) != 0;
      if (random_() & 1U) b.significand ^= std::uint64_t{1} << 62;
      // Flipping bit 62 may clear the last bit of the payload: 0xc000000000000000 would become
      // 0x8000000000000000, an infinity, so the lowest bit is set to keep it a NaN.
      if ((b.significand << 1) == 0) b.significand |= 1U;
      return SoftExtended::FromBits(b);
    }
    if (random_() & 1U) b.negative = !b.negative;
    // From -70 to 69, used one time in three. Past 64 places the smaller operand of a sum lies
    // wholly below the last bit of the larger and matters only for rounding.
    const int shift = static_cast<int>(random_() % 140) - 70;
    const int exponent = b.exponent + (random_() % 3 == 0 ? shift : 0);
    // Zeros and subnormals have exponent 0 and leave here unless the shift lifts them; what
    // follows builds normal numbers.
    if (exponent < 1 || exponent > 0x7ffe) return Next();
    b.exponent = static_cast<std::uint16_t>(exponent);
    const auto nudge = static_cast<std::int64_t>(random_() % 9) - 4;
    // The nudge of -4 to 4 may wrap the significand: 0xffffffffffffffff + 1 is 0. Setting the top
    // bit again makes that 0x8000000000000000 and keeps the number normal.
    b.significand = (b.significand + static_cast<std::uint64_t>(nudge)) | (std::uint64_t{1} << 63);
    if (random_() % 4 == 0) b.significand = Significand();
    return SoftExtended::FromBits(b);
  }

  std::uint64_t Raw() { return random_(); }

 private:
  std::uint64_t Significand() {
    const std::uint64_t top = std::uint64_t{1} << 63;
    switch (random_() % 4) {
      case 0: {  // a short integer at the top: exact sums and halfway products
        const unsigned bits = 1 + static_cast<unsigned>(random_() % 34);
        // Places the chosen bits directly under the top bit. With 34 of them the significand is 35
        // bits long, so a product of two has 69 or 70 bits and its tail past the 64th can be
        // exactly half a unit.
        return top | ((random_() >> (64 - bits)) << (63 - bits));
      }
      case 1:  // runs of ones and zeros at the low end
        return top | (random_() % 2 ? (~std::uint64_t{0} >> (1 + random_() % 63)) : random_() % 4);
      default:
        return top | random_();
    }
  }

  SoftExtended Special() {
    using Limits = std::numeric_limits<SoftExtended>;
    const bool negative = (random_() & 1U) != 0;
    SoftExtended x;
    switch (random_() % 11) {
      case 0:
        x = SoftExtended(0);
        break;
      case 1:
        x = Limits::infinity();
        break;
      case 2:  // quiet NaN, random payload
        x = SoftExtended::FromBits({false, 0x7fff, (std::uint64_t{3} << 62) | (random_() >> 2)});
        break;
      case 3:  // signalling NaN
        // The shift by 3 leaves bit 62, the quiet bit, clear, and the low 1 keeps the payload from
        // being zero, which would make it an infinity.
        x = SoftExtended::FromBits(
            {false, 0x7fff, (std::uint64_t{1} << 63) | (random_() >> 3) | 1U});
        break;
      case 4:
        x = Limits::max();
        break;
      case 5:
        x = Limits::min();
        break;
      case 6:
        x = Limits::denorm_min();
        break;
      case 7:  // a small whole number
        x = SoftExtended(static_cast<int>(random_() % 1000));
        break;
      case 8:  // pseudo-denormal: weighs as a normal of exponent 1
        x = SoftExtended::FromBits({false, 0, (std::uint64_t{1} << 63) | random_()});
        break;
      case 9:  // unnormal, pseudo-infinity or pseudo-NaN: invalid operands
        // The shift by 1 clears the integer bit, which a valid encoding with a nonzero exponent
        // must have set.
        x = SoftExtended::FromBits(
            {false, static_cast<std::uint16_t>(random_() % 2 ? 0x7fff : 1 + random_() % 0x7ffe),
             random_() >> 1});
        break;
      default:  // the largest subnormal
        x = SoftExtended::FromBits({false, 0, (std::uint64_t{1} << 63) - 1});
        break;
    }
    return negative ? -x : x;
  }

  // Operands, partners and Raw() all draw from this one engine, so adding or removing a draw
  // changes the operands that follow for the same seed.
  std::mt19937_64 random_;
};

class AgainstX87Test : public ::testing::Test {
 protected:
  // GTEST_SKIP and a failed ASSERT here both keep the test body from running, so no comparison is
  // made with an x87 in another mode.
  void SetUp() override {
    if (!kHaveX87) GTEST_SKIP() << "no x87 on this processor";
#if defined(__x86_64__) || defined(__i386__)
    // The comparison means something only with the x87 at 64-bit precision (control bits 8-9
    // = 11) and rounding to nearest (bits 10-11 = 00): glibc's default, 0x037f.
    std::uint16_t control = 0;
    __asm__ volatile("fnstcw %0" : "=m"(control));
    ASSERT_EQ(control & 0x0f00U, 0x0300U) << "x87 control word " << std::hex << control;
#endif
  }
};

TEST_F(AgainstX87Test, ArithmeticGivesTheSameBits) {
  OperandSource source(Seed(20261224));
  const std::uint64_t count = Iterations();
  for (std::uint64_t k = 0; k < count; ++k) {
    const SoftExtended a = source.Next();
    const SoftExtended b = source.Partner(a);
    const long double x = Hard(a);
    const long double y = Hard(b);
    const auto check = [&](const char* what, SoftExtended soft, long double hard) {
      if (soft.Bits() != HardBits(hard)) {
        ADD_FAILURE() << Describe(what, a, b) << ": soft " << ::testing::PrintToString(soft)
                      << ", x87 " << ::testing::PrintToString(SoftExtended(hard));
        return false;
      }
      return true;
    };
    const bool same = check("sum", a + b, x + y) && check("difference", a - b, x - y) &&
                      check("product", a * b, x * y) && check("quotient", a / b, x / y);
    // Each operator is compared by itself: with a NaN operand a < b and a >= b are both false, so
    // one cannot stand for the negation of the other.
    const bool ordered = (a == b) == (x == y) && (a != b) == (x != y) && (a < b) == (x < y) &&
                         (a <= b) == (x <= y) && (a > b) == (x > y) && (a >= b) == (x >= y);
    if (!ordered) ADD_FAILURE() << Describe("comparison", a, b);
    // One bad pair ends the test; a systematic error would otherwise report a failure for a large
    // share of the pairs.
    if (!same || !ordered) return;
  }
}

TEST_F(AgainstX87Test, ConversionsGiveTheSameBits) {
  OperandSource source(Seed(42));
  const std::uint64_t count = Iterations();
  for (std::uint64_t k = 0; k < count; ++k) {
    const SoftExtended a = source.Next();
    const long double x = Hard(a);
    // To double: rounded once, subnormal doubles and overflow included.
    const double d_soft = static_cast<double>(a);
    const auto d_hard = static_cast<double>(x);
    ASSERT_EQ(std::bit_cast<std::uint64_t>(d_soft), std::bit_cast<std::uint64_t>(d_hard))
        << Describe("to double", a, a);
    // From double: doubles of every size from their bits.
    const auto d = std::bit_cast<double>(source.Raw());
    ASSERT_EQ(SoftExtended(d).Bits(), HardBits(static_cast<long double>(d)));
    // From integers of each width.
    const std::uint64_t raw = source.Raw() >> (source.Raw() % 64);
    ASSERT_EQ(SoftExtended(raw).Bits(), HardBits(static_cast<long double>(raw)));
    // Only odd values are negated. The int64 minimum is even, so the multiplication never
    // overflows.
    const auto signed_raw = static_cast<std::int64_t>(raw) * ((raw & 1U) ? -1 : 1);
    ASSERT_EQ(SoftExtended(signed_raw).Bits(), HardBits(static_cast<long double>(signed_raw)));
    const auto narrow = static_cast<std::int16_t>(raw);
    ASSERT_EQ(SoftExtended(narrow).Bits(), HardBits(static_cast<long double>(narrow)));
    // To integers, where the value fits.
    if (std::isfinite(x) && std::fabs(x) < 9.2e18L) {
      ASSERT_EQ(static_cast<std::int64_t>(a), static_cast<std::int64_t>(x))
          << Describe("to int64", a, a);
    }
    // This limit and the one above lie just under those of the types, 2^31 (about 2.147e9) and
    // 2^63 (about 9.223e18), since converting a value out of range is undefined in C++.
    if (std::isfinite(x) && std::fabs(x) < 2.1e9L) {
      ASSERT_EQ(static_cast<int>(a), static_cast<int>(x)) << Describe("to int", a, a);
    }
  }
}

TEST_F(AgainstX87Test, ExactFunctionsAgreeWithTheCLibrary) {
  OperandSource source(Seed(7));
  const std::uint64_t count = Iterations() / 4;
  for (std::uint64_t k = 0; k < count; ++k) {
    SoftExtended a = source.Next();
    // Values with a fraction, small enough to round to whole numbers.
    if (source.Raw() % 2 == 0) {
      // Taking off the exponent and adding -2 to 67 puts a normal value between 2^-2 and 2^68,
      // from below one half to past 2^63, where every 64-bit significand is already whole.
      a = Ldexp(a, 16383 - a.Bits().exponent + static_cast<int>(source.Raw() % 70) - 2);
    }
    // The C library reads encodings that no operation makes (unnormals, pseudo-denormals)
    // bit by bit in its own ways; the arithmetic test has them.
    const auto made_by_operations = [](SoftExtended v) {
      const X87Bits bits = v.Bits();
      const bool pseudo_denormal = bits.exponent == 0 && (bits.significand >> 63) != 0;
      return soft::Unpack(bits).kind != soft::Kind::Invalid && !pseudo_denormal;
    };
    const SoftExtended b = source.Partner(a);
    if (!made_by_operations(a) || !made_by_operations(b)) continue;
    const long double x = Hard(a);
    // From -20000 to 19999, enough to push ordinary values past the overflow at 2^16384 and below
    // the smallest subnormal, 2^-16445.
    const int n = static_cast<int>(source.Raw() % 40000) - 20000;
    int e_soft = 0;
    int e_hard = 0;
    const SoftExtended f_soft = Frexp(a, &e_soft);
    const long double f_hard = std::frexp(x, &e_hard);
    ASSERT_EQ(Trunc(a).Bits(), HardBits(std::trunc(x))) << Describe("trunc", a, a);
    ASSERT_EQ(Floor(a).Bits(), HardBits(std::floor(x))) << Describe("floor", a, a);
    ASSERT_EQ(Ceil(a).Bits(), HardBits(std::ceil(x))) << Describe("ceil", a, a);
    ASSERT_EQ(Round(a).Bits(), HardBits(std::round(x))) << Describe("round", a, a);
    ASSERT_EQ(Abs(a).Bits(), HardBits(std::fabs(x))) << Describe("abs", a, a);
    ASSERT_EQ(Ldexp(a, n).Bits(), HardBits(std::ldexp(x, n))) << Describe("ldexp", a, a) << n;
    // For infinities and NaNs C leaves the exponent that frexp stores unspecified, so there is
    // nothing to compare.
    if (IsFinite(a)) {
      ASSERT_EQ(f_soft.Bits(), HardBits(f_hard)) << Describe("frexp", a, a);
      ASSERT_EQ(e_soft, e_hard);
      ASSERT_EQ(NextAfter(a, b).Bits(), HardBits(std::nextafter(x, Hard(b))))
          << Describe("nextafter", a, b);
    }
    ASSERT_EQ(IsNan(a), std::isnan(x));
    ASSERT_EQ(IsInf(a), std::isinf(x));
    ASSERT_EQ(IsFinite(a), std::isfinite(x));
    ASSERT_EQ(SignBit(a), std::signbit(x));
  }
}

}  // namespace
}  // namespace quorva::numeric
