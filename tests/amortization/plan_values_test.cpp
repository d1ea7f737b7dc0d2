/*
 * Checks repayment plans against fixed text, so that a change in the last printed decimal fails a
 * test. A plan is computed once from the capital, the number of payments and the rate in percent.
 * ScheduleStart then gives a state, and each ScheduleRow call returns one row and moves that state
 * on, so rows have to be asked for in order. ScheduleRewind goes back: the French form works from
 * the plan and a row number, the Italian form from the plan and the present state. Small rounding
 * errors are part of the expected values here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "amortization/french_plan.hpp"
#include "amortization/italian_plan.hpp"
#include "numeric/number_format.hpp"
#include "tests/support/reference_math.hpp"

namespace quorva::amortization {
namespace {

using numeric::FormatReal;

// The number k only labels the row; the figures come from the state, which every ScheduleRow call
// advances by one payment. A fresh state and exactly one call per k keep the two in step.
std::vector<std::string> FrenchRows(const FrenchPlan& plan) {
  std::vector<std::string> rows;
  FrenchState state = ScheduleStart(plan);
  for (std::int16_t k = 1; k <= plan.payments; ++k)
    rows.push_back(FormatFrenchRow(k, ScheduleRow(plan, state)));
  return rows;
}

// The plan's type picks the Italian ScheduleStart and ScheduleRow, but the formatter has to be
// named, because both kinds of plan hand out the same PlanRow.
std::vector<std::string> ItalianRows(const ItalianPlan& plan) {
  std::vector<std::string> rows;
  ItalianState state = ScheduleStart(plan);
  for (std::int16_t k = 1; k <= plan.payments; ++k)
    rows.push_back(FormatItalianRow(k, ScheduleRow(plan, state)));
  return rows;
}

// Row 1 shows the chain: interest 1000 * 0.01 = 10, share 105.5821 - 10 = 95.5821, debt 1000 -
// 95.5821 = 904.4179. The advance payment times 1.01 is the payment, and it is also the last
// share, 104.5367, which is the debt left after row 9.
TEST(FrenchPlanValues, TenPaymentsAtOnePercent) {
  const FrenchPlan plan = ComputeFrenchPlan(1000.0L, 10, 1.0L).value();
  EXPECT_EQ(FormatReal(plan.advance_payment, 10, 4), "  104.5367");
  EXPECT_EQ(FormatReal(plan.payment, 10, 4), "  105.5821");
  const std::vector<std::string> expected = {
      "  1      105.5821       95.5821        10.0000       904.4179     1",
      "  2      105.5821       96.5379         9.0442       807.8800     2",
      "  3      105.5821       97.5033         8.0788       710.3767     3",
      "  4      105.5821       98.4783         7.1038       611.8984     4",
      "  5      105.5821       99.4631         6.1190       512.4353     5",
      "  6      105.5821      100.4577         5.1244       411.9776     6",
      "  7      105.5821      101.4623         4.1198       310.5153     7",
      "  8      105.5821      102.4769         3.1052       208.0384     8",
      "  9      105.5821      103.5017         2.0804       104.5367     9",
      " 10      105.5821      104.5367         1.0454         0.0000    10",
  };
  EXPECT_EQ(FrenchRows(plan), expected);
}

// Just the two ends of each schedule are compared, but FrenchRows still walks every row, so an
// error built up over 1200 subtractions shows in the last one. With one payment both ends are the
// same row. At 60% the payment is the bare interest, 600, and the advance payment is 600 / 1.6 =
// 375.
TEST(FrenchPlanValues, EdgeCasesOfTheFirstAndLastRows) {
  struct Case {
    Extended capital;
    std::int16_t payments;
    Extended rate_percent;
    const char* advance;
    const char* payment;
    const char* first_row;
    const char* last_row;
  };
  const Case cases[] = {
      {1000.0L, 1, 1.0L, " 1000.0000", " 1010.0000",
       "  1     1010.0000     1000.0000        10.0000         0.0000     1",
       "  1     1010.0000     1000.0000        10.0000         0.0000     1"},
      // v^1200 underflows the Real6 range: the first shares are 0 and the interest is RP.
      {1000.0L, 1200, 60.0L, "  375.0000", "  600.0000",
       "  1      600.0000        0.0000       600.0000      1000.0000     1",
       "1200      600.0000      375.0000       225.0000         0.0000   1200"},
      // At a small rate the Real6 powers leave a visible debt after the last row.
      {1000000.0L, 12, 0.01L, "83379.1718", "83387.5098",
       "  1    83387.5098    83287.5098       100.0000    916712.4902     1",
       " 12    83387.5098    83379.1718         8.3379         0.0020    12"},
      {1000000.0L, 1200, 0.01L, "  884.2863", "  884.3747",
       "  1      884.3747      784.3747       100.0000    999215.6253     1",
       "1200      884.3747      884.2863         0.0884         0.0022   1200"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.payments);
    const FrenchPlan plan = ComputeFrenchPlan(c.capital, c.payments, c.rate_percent).value();
    EXPECT_EQ(FormatReal(plan.advance_payment, 10, 4), c.advance);
    EXPECT_EQ(FormatReal(plan.payment, 10, 4), c.payment);
    const std::vector<std::string> rows = FrenchRows(plan);
    EXPECT_EQ(rows.front(), c.first_row);
    EXPECT_EQ(rows.back(), c.last_row);
  }
}

TEST(FrenchPlanValues, TheLastDebtIsShownWithoutItsSign) {
  // The shares overshoot A by a few hundred-thousandths here: D ends below zero.
  const FrenchPlan plan = ComputeFrenchPlan(1000000.0L, 3, 1.0L).value();
  FrenchState state = ScheduleStart(plan);
  PlanRow row;
  for (int k = 1; k <= 3; ++k)
    row = ScheduleRow(plan, state);
  // The state keeps its negative debt while the row handed out prints as a plain zero.
  EXPECT_LT(state.debt, 0.0L);
  EXPECT_EQ(FormatReal(row.debt, 11, 4), "     0.0000");
  // From offset 50 the row holds the debt, 11 characters wide, and the closing row number, 6 wide.
  EXPECT_EQ(FormatFrenchRow(3, row).substr(50), "     0.0000     3");
}

TEST(FrenchPlanValues, RewindRebuildsTheDebtFromTheClosedFormula) {
  const FrenchPlan plan = ComputeFrenchPlan(1000000.0L, 40, 0.01L).value();
  FrenchState walked = ScheduleStart(plan);
  for (int k = 1; k <= 10; ++k)
    ScheduleRow(plan, walked);
  // Rewinding to row 11 gives the state as it stands before that row: ten of forty payments made
  // and 30 left, which is the exponent of v in the closed formula.
  const FrenchState rewound = ScheduleRewind(plan, 11);
  EXPECT_EQ(rewound.exponent, 30);
  EXPECT_EQ(rewound.exponent, walked.exponent);
  // RP * a(30) and the subtraction of ten Real6 shares agree to about a thousandth only.
  EXPECT_NE(rewound.debt, walked.debt);
  EXPECT_NEAR(static_cast<double>(rewound.debt), static_cast<double>(walked.debt), 1e-2);
  // The debt before row 11 is the value of the 30 payments still due, so the rewind is held to the
  // formula as well as to the walk.
  const Extended exact =
      plan.payment * (1.0L - testing::ReferencePow(plan.discount, 30)) / plan.rate;
  EXPECT_NEAR(static_cast<double>(rewound.debt), static_cast<double>(exact), 1e-2);
  // So row 11 shown again differs in the last decimal from its first showing.
  FrenchState again = rewound;
  // Both calls advance their state, so the debts had to be compared before this point. Payment,
  // share and interest print alike; the debts differ by 0.0006.
  EXPECT_EQ(FormatFrenchRow(11, ScheduleRow(plan, walked)),
            " 11    25051.2833    24976.2458        75.0375    725398.6109    11");
  EXPECT_EQ(FormatFrenchRow(11, ScheduleRow(plan, again)),
            " 11    25051.2833    24976.2458        75.0375    725398.6103    11");
}

// The cases close in on the threshold from both sides: 4.5e-11 has no plan, 4.6e-11 has one. With
// v equal to 1 the term 1 - v^n is 0 for any n, which leaves no annuity to divide the capital by.
// FrenchPaymentsHaveValue has to give the same answer as ComputeFrenchPlan.
TEST(FrenchPlanValues, ARateWhoseDiscountRoundsToOneHasNoPayments) {
  // 1 - v below half a unit of the last Real6 bit (2^-41, i% about 4.547e-11) rounds v to 1.
  struct Case {
    Extended rate_percent;
    bool has_value;
  };
  const Case cases[] = {{1e-12L, false}, {4.5e-11L, false}, {4.6e-11L, true},
                        {1e-10L, true},  {0.01L, true},     {60.0L, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<double>(c.rate_percent));
    EXPECT_EQ(FrenchPaymentsHaveValue(c.rate_percent), c.has_value);
    const auto plan = ComputeFrenchPlan(1000.0L, 1200, c.rate_percent);
    ASSERT_EQ(plan.has_value(), c.has_value);
    if (plan) {
      EXPECT_TRUE(numeric::IsFinite(plan->payment));
      EXPECT_TRUE(numeric::IsFinite(plan->advance_payment));
      EXPECT_GT(plan->annuity, 0.0L);
    }
  }
}

// Index 998 is row 999. The number stands at both ends of the row and outgrows its field at 1000,
// one character on each side, so 67 becomes 69.
TEST(FrenchPlanValues, FourDigitRowNumbersWidenTheRow) {
  const FrenchPlan plan = ComputeFrenchPlan(1000.0L, 1200, 1.0L).value();
  const std::vector<std::string> rows = FrenchRows(plan);
  EXPECT_EQ(rows[998].size(), 67u);
  EXPECT_EQ(rows[999].size(), 69u);
  EXPECT_EQ(rows[999].substr(0, 4), "1000");
}

// The share is fixed at 1000 / 10 = 100, so interest and payment both fall by 1 from row to row.
// The columns run share, interest, payment, debt, where the French ones begin with the payment.
TEST(ItalianPlanValues, TenPaymentsAtOnePercent) {
  const std::vector<std::string> expected = {
      "    1      100.0000       10.0000       110.0000       900.0000     1",
      "    2      100.0000        9.0000       109.0000       800.0000     2",
      "    3      100.0000        8.0000       108.0000       700.0000     3",
      "    4      100.0000        7.0000       107.0000       600.0000     4",
      "    5      100.0000        6.0000       106.0000       500.0000     5",
      "    6      100.0000        5.0000       105.0000       400.0000     6",
      "    7      100.0000        4.0000       104.0000       300.0000     7",
      "    8      100.0000        3.0000       103.0000       200.0000     8",
      "    9      100.0000        2.0000       102.0000       100.0000     9",
      "   10      100.0000        1.0000       101.0000         0.0000    10",
  };
  EXPECT_EQ(ItalianRows(ComputeItalianPlan(1000.0L, 10, 1.0L)), expected);
}

// For 1200 payments at 60% the share is 1000 / 1200 = 0.8333, and the last interest is 60% of the
// one share still owed, 0.5000.
TEST(ItalianPlanValues, EdgeCasesOfTheFirstAndLastRows) {
  struct Case {
    Extended capital;
    std::int16_t payments;
    Extended rate_percent;
    const char* first_row;
    const char* last_row;
  };
  const Case cases[] = {
      {1000.0L, 1, 1.0L, "    1     1000.0000       10.0000      1010.0000         0.0000     1",
       "    1     1000.0000       10.0000      1010.0000         0.0000     1"},
      {1000.0L, 1200, 60.0L,
       "    1        0.8333      600.0000       600.8333       999.1667     1",
       "  1200        0.8333        0.5000         1.3333         0.0000   1200"},
      {1000000.0L, 3, 1.0L, "    1   333333.3333    10000.0000    343333.3333    666666.6667     1",
       "    3   333333.3333     3333.3333    336666.6667         0.0000     3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.payments);
    const std::vector<std::string> rows =
        ItalianRows(ComputeItalianPlan(c.capital, c.payments, c.rate_percent));
    EXPECT_EQ(rows.front(), c.first_row);
    EXPECT_EQ(rows.back(), c.last_row);
  }
}

TEST(ItalianPlanValues, TheLastDebtOfAThirdIsShownWithoutAMinusSign) {
  const ItalianPlan plan = ComputeItalianPlan(1000000.0L, 3, 1.0L);
  ItalianState state = ScheduleStart(plan);
  PlanRow row;
  for (int k = 1; k <= 3; ++k)
    row = ScheduleRow(plan, state);
  // Three thirds of a million overshoot it in the last bit.
  EXPECT_LT(state.debt, 0.0L);
  // Formatting the state's own debt keeps the minus sign, which is what the row's debt has to
  // avoid.
  EXPECT_EQ(FormatReal(state.debt, 11, 4), "    -0.0000");
  EXPECT_EQ(FormatReal(row.debt, 11, 4), "     0.0000");
}

// After row 40 the debt is about 0. Thirty shares of 1000 / 40 = 25 bring it back to 750, the debt
// before row 11; that row then takes 7.5 of interest and leaves 725.
TEST(ItalianPlanValues, RewindAddsBackThirtyShares) {
  const ItalianPlan plan = ComputeItalianPlan(1000.0L, 40, 1.0L);
  ItalianState state = ScheduleStart(plan);
  for (int k = 1; k <= 40; ++k)
    ScheduleRow(plan, state);
  ItalianState rewound = ScheduleRewind(plan, state);
  EXPECT_NEAR(static_cast<double>(rewound.debt), 750.0, 1e-9);
  EXPECT_EQ(FormatItalianRow(11, ScheduleRow(plan, rewound)),
            "   11       25.0000        7.5000        32.5000       725.0000    11");
}

}  // namespace
}  // namespace quorva::amortization
