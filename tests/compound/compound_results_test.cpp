#include <gtest/gtest.h>

#include <cmath>

#include "compound/compound_problems.hpp"
#include "numeric/number_format.hpp"
#include "tests/support/problem_results.hpp"
#include "tests/support/reference_math.hpp"

// The computations of the compound-interest problems where the Real6 powers and the extended
// quotients show in the digits; the screens' rows, reports and refusals are in the table of
// tests/problems/.
namespace quorva::compound {
namespace {

using numeric::Extended;
using numeric::FormatReal;
using testing::ResultOf;

TEST(FutureValue, TheGrowthFactorCarriesReal6Precision) {
  // 1000 * 1.05^10 = 1628.89462677744140625 exactly; the Real6 factor moves the last decimal.
  const Extended m = ResultOf(ProblemSM(), {1000.0L, 5.0L, 10.0L});
  EXPECT_NE(FormatReal(m, 19, 8), "      1628.89462678");
  EXPECT_NEAR(static_cast<double>(m), 1628.894626777441, 1e-6);
  // Ten times the relative error of the rounded base stays below 2^-36.
  const Extended exact = 1000.0L * testing::ReferencePow(Extended(105) / 100, 10);
  EXPECT_LT(numeric::Abs(m - exact) / exact, 1.0L / 68719476736.0L);
}

TEST(FutureValue, TheLargestInputsPrintInTheScientificForm) {
  EXPECT_EQ(FormatReal(ResultOf(ProblemSM(), {100000000.0L, 40.0L, 250.0L}), 19, 8),
            " 3.40415181069235438E+0044");
}

TEST(PeriodCount, TheQuotientIsTakenInExtendedPrecision) {
  // No Real6 on this screen: the result agrees with the extended quotient to its last bits.
  const Extended n = ResultOf(ProblemSN(), {1000.0L, 5.0L, 2000.0L});
  EXPECT_LT(numeric::Abs(n - testing::ReferenceLn(2) / testing::ReferenceLn(Extended(105) / 100)),
            1e-16L);
}

TEST(Principal, TheRealSixGrowthFactorMovesTheSixthDecimal) {
  // The exact principal; the screen shows 613913.25354475.
  const Extended exact = 1000000.0L / testing::ReferencePow(1.05L, 10);
  EXPECT_EQ(FormatReal(exact, 19, 8), "    613913.25354076");
  EXPECT_EQ(FormatReal(ResultOf(ProblemSC(), {1000000.0L, 5.0L, 10.0L}), 19, 8),
            "    613913.25354475");
  EXPECT_NEAR(static_cast<double>(ResultOf(ProblemSC(), {1000000000.0L, 50.0L, 200.0L})),
              6.0499e-27, 1e-30);
}

TEST(AnnualRates, TheRealSixPowerMovesTheLastDecimal) {
  // The exact value to eight decimals; the screen shows 1.20716816.
  EXPECT_EQ(FormatReal((testing::ReferencePow(1.0001L, 120) - 1.0L) * 100.0L, 12, 8),
            "  1.20716817");
  EXPECT_EQ(FormatReal(ResultOf(ProblemSA(), {120.0L, 0.01L}), 12, 8), "  1.20716816");
}

TEST(PeriodicRate, TheRealSixRootMovesTheSeventhDecimal) {
  // The exact nominal rate; the screen shows 4.87934249.
  EXPECT_EQ(
      FormatReal(365.0L * (testing::ReferencePow(1.05L, 1.0L / 365.0L) - 1.0L) * 100.0L, 12, 8),
      "  4.87934252");
  EXPECT_EQ(FormatReal(ResultOf(ProblemSP(), {365.0L, 5.0L}, 1), 12, 8), "  4.87934249");
}

TEST(EffectiveRate, TheRealSixPowerMovesTheFourthDecimal) {
  // The exact rate; the screen shows 1925283.27048719.
  EXPECT_EQ(FormatReal((testing::ReferencePow(1.0L + 10.0L / 365.0L, 365) - 1.0L) * 100.0L, 12, 8),
            "1925283.27075851");
  EXPECT_EQ(FormatReal(ResultOf(ProblemSE(), {1000.0L, 365.0L}), 12, 8), "1925283.27048719");
}

TEST(EffectiveRate, TheSameCompoundingAsTheAnnualRatesScreen) {
  EXPECT_EQ(ResultOf(ProblemSE(), {12.0L, 12.0L}), ResultOf(ProblemSA(), {12.0L, 1.0L}));
}

}  // namespace
}  // namespace quorva::compound
