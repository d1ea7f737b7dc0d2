#include "annuities/rate_search.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "annuities/annuity_factor.hpp"
#include "annuities/annuity_rate.hpp"
#include "numeric/number_format.hpp"

namespace quorva::annuities {
namespace {

using numeric::FormatReal;

std::string Fixed(Extended x, int decimals) {
  return FormatReal(x, 0, decimals);
}

TEST(RateSearch, KnownRatesToTheFinestStep) {
  struct Case {
    Extended target;  // A / RP
    std::int16_t n;
    const char* rate;  // the final i, to its last step
  };
  const Case cases[] = {
      // A = 1000, RP = 100, n = 12: a little below 3 %.
      {10.0L, 12, "0.0292285408"},
      // v + v^2 = 1 at v = (sqrt(5) - 1) / 2: i = 1 / v - 1 = 0.61803398874989..., and the
      // search stops at the first step of 1e-10 above it.
      {1.0L, 2, "0.6180339888"},
      {10.0L, 20, "0.0775468954"},
      // A = 10, R = 1, n = 11: a little above 1.6 %.
      {10.0L, 11, "0.0162313282"},
      // A rate below 1 %: the first pass stops at its first step and goes back to 0.
      {1000000000.0L / (1000000000.0L / 1199.0L), 1200, "0.0000013891"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rate);
    const Extended i = SearchPeriodicRate(c.target, c.n);
    EXPECT_EQ(Fixed(i, 10), c.rate);
  }
  const Extended golden = (std::sqrt(5.0L) - 1.0L) / 2.0L;
  const Extended i = SearchPeriodicRate(1.0L, 2);
  EXPECT_GE(i, 1.0L / golden - 1.0L);
  EXPECT_LE(i - (1.0L / golden - 1.0L), 0.0000000001L);
}

TEST(RateSearch, StopsAtTheFirstPointOfTheFinestStepNotAboveTheTarget) {
  struct Case {
    Extended target;
    std::int16_t n;
  };
  const Case cases[] = {
      {10.0L, 12},       {1.0L, 2},         {10.0L, 11},     {0.001L, 1},
      {0.001L, 1200},    {1199.999L, 1200}, {6.9999999L, 7}, {131.0821288531697503L, 463},
      {0.0035925L, 790}, {2.5754684L, 934}, {1.0L, 1200},    {0.5L, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Fixed(c.target, 12) + " n=" + std::to_string(c.n));
    const RateSearch s = TraceRateSearch(c.target, c.n);
    EXPECT_FALSE(c.target < AnnuityFactor(s.rate, c.n));
    if (s.previous > 0.0L) {
      EXPECT_LT(c.target, AnnuityFactor(s.previous, c.n));
    }
    EXPECT_LT(s.previous, s.rate);
    EXPECT_LE(s.rate - s.previous, 0.0000000001L * 1.0001L);
  }
}

TEST(RateSearch, EveryAcceptedSearchStaysWithinItsBound) {
  // The largest accepted payment, RP = 1000 * A, asks for the largest rate: just below 1000
  // for one payment (a = v), just above for many (a = 1 / i once v^n is 0).
  const RateSearch one = TraceRateSearch(1.0L / kMaxPaymentRatio, 1);
  EXPECT_EQ(Fixed(one.rate, 10), "999.0000000000");
  const RateSearch many = TraceRateSearch(1.0L / kMaxPaymentRatio, 1200);
  EXPECT_EQ(Fixed(many.rate, 10), "1000.0000000000");
  // About 100 * RP / A steps in the first pass and at most about 101 in each later one.
  EXPECT_LE(one.evaluations, 100000 + 4 * 101 + 1);
  EXPECT_LE(many.evaluations, 100000 + 4 * 101 + 2);
}

TEST(RateSearch, EffectiveAnnualRate) {
  // I% = ((1 + i)^k - 1) * 100 with the power through Real6.
  const Extended i = SearchPeriodicRate(10.0L, 12);
  EXPECT_EQ(FormatReal(*EffectiveAnnualRatePercent(i, 12), 18, 7), "        41.2998985");
  EXPECT_EQ(FormatReal(*EffectiveAnnualRatePercent(i, 1), 18, 7), "         2.9228541");
  // (1 + i)^365 leaves the Real6 range for a periodic rate above about 27.3 %.
  EXPECT_TRUE(EffectiveAnnualRatePercent(0.27L, 365).has_value());
  EXPECT_FALSE(EffectiveAnnualRatePercent(0.28L, 365).has_value());
  EXPECT_FALSE(EffectiveAnnualRatePercent(1000.0L, 13).has_value());
  EXPECT_EQ(FormatReal(*EffectiveAnnualRatePercent(1000.0L, 12), 18, 7),
            " 1.01206622049586841E+0038");
}

}  // namespace
}  // namespace quorva::annuities
