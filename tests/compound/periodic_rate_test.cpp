#include "compound/periodic_rate.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "numeric/number_format.hpp"

// The screen's rows, report and refusals are in the table of tests/problems/.
namespace quorva::compound {
namespace {

using numeric::FormatReal;

TEST(PeriodicRate, TheRealSixRootMovesTheSeventhDecimal) {
  // The exact nominal rate; the screen shows 4.87934249 (see the table).
  EXPECT_EQ(FormatReal(365.0L * (powl(1.05L, 1.0L / 365.0L) - 1.0L) * 100.0L, 12, 8),
            "  4.87934252");
  EXPECT_EQ(FormatReal(ComputePeriodicRate(365, 5.0L).nominal_rate_percent, 12, 8), "  4.87934249");
}

}  // namespace
}  // namespace quorva::compound
