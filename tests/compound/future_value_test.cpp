#include "compound/future_value.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "numeric/number_format.hpp"

// The screen's rows, report and refusals are in the table of tests/problems/.
namespace quorva::compound {
namespace {

using numeric::FormatReal;

TEST(FutureValue, TheGrowthFactorCarriesReal6Precision) {
  // 1000 * 1.05^10 = 1628.89462677744140625 exactly; the Real6 factor moves the last decimal.
  const Extended m = ComputeFutureValue(1000.0L, 5.0L, 10);
  EXPECT_NE(FormatReal(m, 19, 8), "      1628.89462678");
  EXPECT_NEAR(static_cast<double>(m), 1628.894626777441, 1e-6);
  // Ten times the relative error of the rounded base stays below 2^-36.
  const Extended exact = 1000.0L * powl(1.05L, 10);
  EXPECT_LT(fabsl(m - exact) / exact, 1.0L / 68719476736.0L);
}

TEST(FutureValue, TheLargestInputsPrintInTheScientificForm) {
  EXPECT_EQ(FormatReal(ComputeFutureValue(100000000.0L, 40.0L, 250), 19, 8),
            " 3.40415181069235438E+0044");
}

}  // namespace
}  // namespace quorva::compound
