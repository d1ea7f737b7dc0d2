#include "compound/annual_rates.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "numeric/number_format.hpp"

// The screen's rows, report and refusals are in the table of tests/problems/.
namespace quorva::compound {
namespace {

using numeric::FormatReal;

TEST(AnnualRates, TheRealSixPowerMovesTheLastDecimal) {
  // The exact value to eight decimals; the screen shows 1.20716816 (see the table).
  EXPECT_EQ(FormatReal((powl(1.0001L, 120) - 1.0L) * 100.0L, 12, 8), "  1.20716817");
  EXPECT_EQ(FormatReal(ComputeAnnualRates(120, 0.01L).effective_rate_percent, 12, 8),
            "  1.20716816");
}

}  // namespace
}  // namespace quorva::compound
