#include "compound/principal.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "numeric/number_format.hpp"

// The screen's rows, report and refusals are in the table of tests/problems/.
namespace quorva::compound {
namespace {

using numeric::FormatReal;

TEST(Principal, TheRealSixGrowthFactorMovesTheSixthDecimal) {
  // The exact principal; the screen shows 613913.25354475 (see the table).
  const Extended exact = 1000000.0L / powl(1.05L, 10);
  EXPECT_EQ(FormatReal(exact, 19, 8), "    613913.25354076");
  EXPECT_EQ(FormatReal(ComputePrincipal(1000000.0L, 5.0L, 10), 19, 8), "    613913.25354475");
  EXPECT_NEAR(static_cast<double>(ComputePrincipal(1000000000.0L, 50.0L, 200)), 6.0499e-27, 1e-30);
}

}  // namespace
}  // namespace quorva::compound
