#include "compound/effective_rate.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "compound/annual_rates.hpp"
#include "numeric/number_format.hpp"

// The screen's rows, report and refusals are in the table of tests/problems/.
namespace quorva::compound {
namespace {

using numeric::FormatReal;

TEST(EffectiveRate, TheRealSixPowerMovesTheFourthDecimal) {
  // The exact rate; the screen shows 1925283.27048719 (see the table).
  EXPECT_EQ(FormatReal((powl(1.0L + 10.0L / 365.0L, 365) - 1.0L) * 100.0L, 12, 8),
            "1925283.27075851");
  EXPECT_EQ(FormatReal(ComputeEffectiveRate(1000.0L, 365), 12, 8), "1925283.27048719");
}

TEST(EffectiveRate, TheSameCompoundingAsTheAnnualRatesScreen) {
  EXPECT_EQ(ComputeEffectiveRate(12.0L, 12), ComputeAnnualRates(12, 1.0L).effective_rate_percent);
}

}  // namespace
}  // namespace quorva::compound
