/*
 * Logarithm, exponential and power are compared with reference results, first bit for bit over
 * tables and then by neighbourhood against an x87 library. Table rows hold raw fields; Bits turns
 * them into X87Bits for the detail functions, and Same compares the outcome and words the failure.
 * One test goes below the finished functions and runs single attempts at fixed word counts, to
 * show where two words leave the rounding open. The special-argument tests go through the Extended
 * interface for zeros, infinities, NaN and the ends of the range.
 */
#include "numeric/ln_exp.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <random>

#include "numeric/ln_exp_detail.hpp"
#include "numeric/power.hpp"
#include "tests/support/reference_math.hpp"

namespace quorva::numeric {
namespace {

// An extended value as sign and exponent in 16 bits, and the significand.
struct Fields {
  // Bit 15 is the sign and the low 15 bits the exponent, biased by 16383: 0x3fff with significand
  // 2^63 is 1.0.
  std::uint16_t sign_exponent;
  std::uint64_t significand;
};

// Declared ahead of the include below, since the table rows need the type to be complete.
struct UnaryCase {
  Fields argument;
  Fields result;
  int hardness;  // bits after the rounding bit that equal the halfway point
};

struct PowerCase {
  Fields base;
  Fields exponent;
  Fields result;
  int hardness;
};

#include "tests/numeric/ln_exp_cases.inc"

// For example 0xc000 with significand 2^63 gives negative, exponent 0x4000, so -2.
X87Bits Bits(Fields f) {
  return X87Bits{(f.sign_exponent & 0x8000U) != 0,
                 static_cast<std::uint16_t>(f.sign_exponent & 0x7fffU), f.significand};
}

::testing::AssertionResult Same(X87Bits got, X87Bits expected) {
  if (got == expected) return ::testing::AssertionSuccess();
  char text[160];
  // The casts match %llx, because std::uint64_t may be unsigned long on some platforms.
  std::snprintf(text, sizeof text, "got %d %04x %016llx, expected %d %04x %016llx",
                got.negative ? 1 : 0, got.exponent,
                static_cast<unsigned long long>(got.significand), expected.negative ? 1 : 0,
                expected.exponent, static_cast<unsigned long long>(expected.significand));
  return ::testing::AssertionFailure() << text;
}

TEST(LnExpTest, LnIsCorrectlyRoundedOnTheReferenceTable) {
  for (const UnaryCase& c : kLnCases) {
    // The traces identify the failing row, as Same prints results only; the numbers appear in
    // decimal, so 1.0 shows as 9223372036854775808 and 16383.
    SCOPED_TRACE(c.argument.significand);
    SCOPED_TRACE(c.argument.sign_exponent);
    EXPECT_TRUE(Same(detail::LnBits(Bits(c.argument)), Bits(c.result)));
  }
}

TEST(LnExpTest, ExpIsCorrectlyRoundedOnTheReferenceTable) {
  for (const UnaryCase& c : kExpCases) {
    SCOPED_TRACE(c.argument.significand);
    SCOPED_TRACE(c.argument.sign_exponent);
    EXPECT_TRUE(Same(detail::ExpBits(Bits(c.argument)), Bits(c.result)));
  }
}

TEST(LnExpTest, PowerIsCorrectlyRoundedOnTheReferenceTable) {
  for (const PowerCase& c : kPowerCases) {
    SCOPED_TRACE(c.exponent.significand);
    SCOPED_TRACE(c.base.significand);
    EXPECT_TRUE(Same(detail::PowBits(Bits(c.base), Bits(c.exponent)), Bits(c.result)));
  }
}

// The hardest cases cannot be decided with two words; the retry with more words must then
// decide them, and every attempt that decides must agree with the reference.
TEST(LnExpTest, HardCasesAreDecidedOnlyByTheWiderRetryAndAttemptsNeverDisagree) {
  int undecided = 0;
  const auto check = [&](const UnaryCase& c, bool ln) {
    const X87Bits x = Bits(c.argument);
    // The three sizes run independently: a decision at 2 words does not end the loop, so the wider
    // attempts are checked on the same argument too.
    for (const int words : {2, 4, 8}) {
      const std::optional<X87Bits> r =
          ln ? detail::LnAttempt(x, words) : detail::ExpAttempt(x, words);
      if (!r) {
        // An attempt without a result is accepted at 2 words only; at 4 or 8 this expectation
        // fails.
        EXPECT_EQ(words, 2) << c.argument.significand;
        ++undecided;
        continue;
      }
      EXPECT_TRUE(Same(*r, Bits(c.result))) << words << " words";
    }
  };
  for (const UnaryCase& c : kLnCases) {
    if (c.argument.sign_exponent == 0x3fff && c.argument.significand == std::uint64_t{1} << 63)
      continue;  // ln 1, exactly 0, is not approximated
    check(c, true);
  }
  for (const UnaryCase& c : kExpCases) {
    const X87Bits x = Bits(c.argument);
    const int e = x.exponent - 16383;
    // Only magnitudes from 2^-80 up to 2^14 are tried. Smaller arguments give 1 after rounding,
    // larger ones overflow or vanish, and zero is left out too by its exponent field 0.
    if (e >= -80 && e < 14) check(c, false);
  }
  // Without this the test could pass with no row that needs the retry.
  EXPECT_GT(undecided, 0);
}

TEST(LnExpTest, SpecialArguments) {
  const Extended inf = std::numeric_limits<Extended>::infinity();
  EXPECT_EQ(Ln(0.0L), -inf);
  EXPECT_EQ(Ln(-0.0L), -inf);
  EXPECT_TRUE(numeric::IsNan(Ln(-1.0L)));
  EXPECT_TRUE(numeric::IsNan(Ln(-inf)));
  EXPECT_EQ(Ln(inf), inf);
  EXPECT_EQ(Ln(1.0L), 0.0L);
  // EXPECT_EQ takes -0 for 0, so the sign needs its own check.
  EXPECT_FALSE(numeric::SignBit(Ln(1.0L)));
  EXPECT_TRUE(numeric::IsNan(Ln(std::numeric_limits<Extended>::quiet_NaN())));
  EXPECT_EQ(Exp(0.0L), 1.0L);
  EXPECT_EQ(Exp(-0.0L), 1.0L);
  EXPECT_EQ(Exp(inf), inf);
  EXPECT_EQ(Exp(-inf), 0.0L);
  EXPECT_TRUE(numeric::IsNan(Exp(std::numeric_limits<Extended>::quiet_NaN())));
  // The largest finite value has a logarithm of about 11356.52, so 11357 is just past it. At the
  // other end, -11400 lies below ln 2^-16446, about -11399.50, where results round to 0.
  EXPECT_EQ(Exp(11357.0L), inf);
  EXPECT_EQ(Exp(20000.0L), inf);
  EXPECT_EQ(Exp(-11400.0L), 0.0L);
  EXPECT_EQ(Exp(0x1p-81L), 1.0L);
  EXPECT_EQ(Exp(-0x1p-81L), 1.0L);
  // An unnormal (exponent without its integer bit) is refused, as the x87 does.
  EXPECT_TRUE(numeric::IsNan(FromBits(detail::LnBits(X87Bits{false, 0x3fff, 1}))));
  EXPECT_TRUE(numeric::IsNan(FromBits(detail::ExpBits(X87Bits{false, 0x3fff, 1}))));
}

TEST(LnExpTest, PowerSpecialArguments) {
  const Extended inf = std::numeric_limits<Extended>::infinity();
  EXPECT_EQ(PowerUnrounded(1.05L, 0.0L), 1.0L);
  EXPECT_EQ(PowerUnrounded(1.0L, 1e30L), 1.0L);
  EXPECT_EQ(PowerUnrounded(1.05L, 1.0L), 1.05L);
  EXPECT_EQ(PowerUnrounded(0.0L, 2.0L), 0.0L);
  EXPECT_EQ(PowerUnrounded(0.0L, -2.0L), inf);
  // A negative base needs a whole exponent: odd keeps the sign, even drops it, and 0.5 below gives
  // NaN.
  EXPECT_EQ(PowerUnrounded(-2.0L, 3.0L), -8.0L);
  EXPECT_EQ(PowerUnrounded(-2.0L, 2.0L), 4.0L);
  EXPECT_TRUE(numeric::IsNan(PowerUnrounded(-2.0L, 0.5L)));
  EXPECT_EQ(PowerUnrounded(2.0L, 20000.0L), inf);
  EXPECT_EQ(PowerUnrounded(2.0L, -20000.0L), 0.0L);
  EXPECT_EQ(PowerUnrounded(2.0L, -16445.0L), 0x1p-16445L);
  EXPECT_EQ(PowerUnrounded(0.5L, inf), 0.0L);
  EXPECT_EQ(PowerUnrounded(2.0L, inf), inf);
}

// Where long double is the x87 format, its library is within one unit of the last place of the
// correctly rounded result (it is not always correctly rounded: the trial found it wrong
// in about 1 of 5 logarithms).
TEST(LnExpTest, WithinOneUnitOfTheX87Library) {
  if (std::numeric_limits<long double>::digits != 64) GTEST_SKIP() << "no x87 library";
  std::mt19937_64 random(19);
  int ln_differs = 0;
  int exp_differs = 0;
  constexpr int kCount = 20000;
  for (int i = 0; i < kCount; ++i) {
    const auto significand = static_cast<long double>(random() | (std::uint64_t{1} << 63));
    // The significand lies in [2^63, 2^64) and the scale runs from 2^-83 to 2^-44, so x covers
    // 2^-20 to 2^20.
    const auto x =
        static_cast<Extended>(std::ldexp(significand, static_cast<int>(random() % 40) - 83));
    const Extended l = Ln(x);
    const Extended expected_l = testing::ReferenceLn(x);
    ln_differs += l != expected_l ? 1 : 0;
    // Multiplying by 2^-63 gives at least one unit of the last place of l and less than two, so a
    // single step passes.
    EXPECT_LE(numeric::Abs(l - expected_l), numeric::Abs(l) * 0x1p-63L) << static_cast<double>(x);
    // The magnitude stays between 2^-7 and 2^13 = 8192, so Exp neither overflows nor reaches the
    // subnormals.
    const auto y =
        static_cast<Extended>(std::ldexp(significand, static_cast<int>(random() % 20) - 70) *
                              ((random() & 1U) != 0 ? -1.0L : 1.0L));
    const Extended e = Exp(y);
    const Extended expected_e = testing::ReferenceExp(y);
    exp_differs += e != expected_e ? 1 : 0;
    EXPECT_LE(numeric::Abs(e - expected_e), e * 0x1p-63L) << static_cast<double>(y);
  }
  // The counts are only recorded in the test report; no limit is set on them.
  RecordProperty("ln_differs_from_logl", ln_differs);
  RecordProperty("exp_differs_from_expl", exp_differs);
}

}  // namespace
}  // namespace quorva::numeric
