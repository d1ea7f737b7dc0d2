/*
 * Builds charts for a table of French and Italian plans and checks them against the plan's rows,
 * recomputed here period by period. Rows replays the schedule, Chart calls the builder for the
 * same case, and Eighths turns an amount into a height, so expected and actual values meet only in
 * the plan calculation. The first test ties columns and scale to those rows, the second compares
 * neighbouring columns for the shape of each plan, and the last covers the scale labels and the
 * period numbers.
 */
#include "amortization/plan_chart.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace quorva::amortization {
namespace {

// The last three fields state how the payments fold into columns, and they must agree with each
// other: (columns - 1) * periods_per_column + in_last_column equals payments, as in 35 * 2 + 1 =
// 71.
struct PlanCase {
  Plan plan;
  Extended capital;
  std::int16_t payments;
  Extended rate_percent;
  int periods_per_column;
  std::size_t columns;
  int in_last_column;
};

// Every row of the plan, as the schedule pages compute them on their first pass.
std::vector<PlanRow> Rows(const PlanCase& c) {
  std::vector<PlanRow> rows;
  if (c.plan == Plan::French) {
    const FrenchPlan plan = ComputeFrenchPlan(c.capital, c.payments, c.rate_percent).value();
    // The state carries the schedule from one row to the next, so the calls must start at the
    // first period and skip none. The row of period k ends up at index k - 1.
    FrenchState state = ScheduleStart(plan);
    for (int k = 1; k <= c.payments; ++k)
      rows.push_back(ScheduleRow(plan, state));
  } else {
    const ItalianPlan plan = ComputeItalianPlan(c.capital, c.payments, c.rate_percent);
    ItalianState state = ScheduleStart(plan);
    for (int k = 1; k <= c.payments; ++k)
      rows.push_back(ScheduleRow(plan, state));
  }
  return rows;
}

// The French computation returns a wrapped result, so a French case added to the table needs a
// rate from which the payment can be computed.
PlanChart Chart(const PlanCase& c) {
  return c.plan == Plan::French
             ? BuildFrenchChart(ComputeFrenchPlan(c.capital, c.payments, c.rate_percent).value())
             : BuildItalianChart(ComputeItalianPlan(c.capital, c.payments, c.rate_percent));
}

// Rounds once, after scaling: zero gives 0 and top itself gives kChartEighths. The top must not be
// zero.
int Eighths(Extended value, Extended top) {
  return static_cast<int>(numeric::Round(value / top * kChartEighths));
}

// The cases sit on both sides of the grouping edge: 70 payments still get a column each, while 71
// are paired into 36 columns. With 1200 payments, 66 columns of 18 cover 1188 periods and the last
// one holds the remaining 12.
const PlanCase kCases[] = {
    {Plan::French, 1000.0L, 1, 5.0L, 1, 1, 1},
    {Plan::French, 1000.0L, 2, 5.0L, 1, 2, 1},
    {Plan::French, 10000.0L, 12, 1.0L, 1, 12, 1},
    {Plan::French, 250000.0L, 70, 0.5L, 1, 70, 1},
    {Plan::French, 250000.0L, 71, 0.5L, 2, 36, 1},
    {Plan::French, 1000000.0L, 1200, 0.25L, 18, 67, 12},
    {Plan::Italian, 1000.0L, 1, 60.0L, 1, 1, 1},
    {Plan::Italian, 1000.0L, 2, 5.0L, 1, 2, 1},
    {Plan::Italian, 12000.0L, 12, 1.0L, 1, 12, 1},
    {Plan::Italian, 70000.0L, 70, 2.0L, 1, 70, 1},
    {Plan::Italian, 71000.0L, 71, 2.0L, 2, 36, 1},
    {Plan::Italian, 1000000.0L, 1200, 0.4L, 18, 67, 12},
};

TEST(PlanChart, EachColumnStandsForItsRowsWithHeightsFromTheirNumbers) {
  for (const PlanCase& c : kCases) {
    SCOPED_TRACE(std::string(c.plan == Plan::French ? "French" : "Italian") +
                 ", n = " + std::to_string(c.payments));
    const std::vector<PlanRow> rows = Rows(c);
    const PlanChart chart = Chart(c);
    ASSERT_EQ(chart.columns.size(), c.columns);
    EXPECT_EQ(chart.periods_per_column, c.periods_per_column);
    EXPECT_EQ(chart.columns.back().last_period - chart.columns.back().first_period + 1,
              c.in_last_column);
    EXPECT_LE(static_cast<int>(chart.columns.size()) * chart.cells_per_column, kChartWidthCells);

    // The scale reaches the highest bar, by less than one step of three to eight; every mark
    // stands on the edge between two rows, a whole number of rows apart, and a bar of its
    // value would end exactly there.
    ASSERT_GE(chart.scale.size(), 4u);
    // Three to eight steps make four to nine marks, because the zero on the axis is a mark too.
    // The lower bound is an ASSERT since scale[1] is read below.
    EXPECT_LE(chart.scale.size(), 9u);
    EXPECT_EQ(chart.scale.front().value, 0.0L);
    EXPECT_EQ(chart.scale.front().eighths, 0);
    const Extended step = chart.scale[1].value;
    // Eight eighths make one text row. A mark off the row edge would lose its remainder in this
    // division and then fail the comparison in the loop at k = 1.
    const int rows_apart = chart.scale[1].eighths / 8;
    EXPECT_GE(rows_apart, 2);
    for (std::size_t k = 0; k < chart.scale.size(); ++k) {
      const ScaleMark& mark = chart.scale[k];
      EXPECT_EQ(mark.eighths, 8 * rows_apart * static_cast<int>(k)) << mark.label;
      // The mark's value goes through the same scale_top as the bars, which keeps the printed
      // number and its position in agreement.
      EXPECT_EQ(ChartEighths(mark.value, chart.scale_top), mark.eighths) << mark.label;
    }
    // At least one whole row stays free above the highest mark.
    EXPECT_LE(chart.scale.back().eighths, kChartEighths - 8);
    Extended highest = 0.0L;

    int next_period = 1;
    for (const ChartColumn& column : chart.columns) {
      // The columns follow one another over every period, each of periods_per_column rows but
      // the last.
      ASSERT_EQ(column.first_period, next_period);
      next_period = column.last_period + 1;
      Extended principal = 0.0L;
      Extended interest = 0.0L;
      Extended payment = 0.0L;
      for (int k = column.first_period; k <= column.last_period; ++k) {
        const PlanRow& row = rows[static_cast<std::size_t>(k - 1)];
        principal += row.principal;
        interest += row.interest;
        payment += row.payment;
      }
      // A bar shows the mean of its periods, not their sum, so the divisor is the column's own
      // count: 12 rather than 18 in the last column of the 1200-payment plans.
      const auto count = static_cast<Extended>(column.last_period - column.first_period + 1);
      // The tolerance grows with the capital, since summing and dividing may round differently
      // here and in the builder. For a capital of 1000 it is 1e-6.
      EXPECT_NEAR(static_cast<double>(column.principal), static_cast<double>(principal / count),
                  1e-9 * static_cast<double>(c.capital));
      EXPECT_NEAR(static_cast<double>(column.interest), static_cast<double>(interest / count),
                  1e-9 * static_cast<double>(c.capital));
      // The debt is not averaged: it is what remains after the column's last period, hence the
      // exact comparison.
      EXPECT_EQ(column.debt, rows[static_cast<std::size_t>(column.last_period - 1)].debt);
      EXPECT_EQ(column.payment_eighths, Eighths(payment / count, chart.scale_top));
      EXPECT_EQ(column.principal_eighths, Eighths(principal / count, chart.scale_top));
      // Two vertical scales share the chart: bars are measured against scale_top, the debt against
      // the capital.
      EXPECT_EQ(column.debt_eighths, Eighths(column.debt, c.capital));
      highest = std::max(highest, payment / count);
    }
    EXPECT_EQ(next_period, c.payments + 1);
    EXPECT_GE(chart.scale.back().value, highest);
    // Together with the line above, this makes the top mark the first one at or above the highest
    // bar. For a payment of 110 and a step of 25 it is 125, which is 15 above.
    EXPECT_LT(chart.scale.back().value - highest, step);
    // Paid off at the end: the debt's mark is on the axis.
    EXPECT_EQ(chart.columns.back().debt_eighths, 0);
  }
}

TEST(PlanChart, TheShapesThatTellThePlansApart) {
  for (const PlanCase& c : kCases) {
    // Plans of one or two payments have too few columns to show a trend.
    if (c.payments < 12) continue;
    SCOPED_TRACE("n = " + std::to_string(c.payments));
    const PlanChart chart = Chart(c);
    for (std::size_t i = 1; i < chart.columns.size(); ++i) {
      const ChartColumn& before = chart.columns[i - 1];
      const ChartColumn& column = chart.columns[i];
      if (c.plan == Plan::French) {
        // The payment stays, the principal share grows.
        EXPECT_EQ(column.payment_eighths, before.payment_eighths);
        // Equality is allowed because neighbouring amounts can round to the same eighth.
        EXPECT_GE(column.principal_eighths, before.principal_eighths);
      } else {
        // The principal share stays, the payment falls.
        EXPECT_EQ(column.principal_eighths, before.principal_eighths);
        EXPECT_LE(column.payment_eighths, before.payment_eighths);
      }
      EXPECT_LE(column.debt_eighths, before.debt_eighths);
    }
    // A debt that falls through the whole height in the Italian plan: a straight line.
    if (c.plan == Plan::Italian && c.payments == 70) {
      for (const ChartColumn& column : chart.columns) {
        // Each of the 70 payments repays 1000 and has its own column, so after period 35 the
        // expected debt is 35000, half the capital.
        EXPECT_EQ(column.debt_eighths, Eighths(70000.0L - 1000.0L * column.last_period, 70000.0L));
      }
    }
  }
}

TEST(PlanChart, ScaleLabelsAndPeriodNumbersFitAndDoNotTouch) {
  struct LabelCase {
    Extended capital;
    std::int16_t payments;
    Extended rate_percent;
    const char* top_label;
  };
  const LabelCase cases[] = {
      {1000.0L, 10, 1.0L, "125"},         // Italian: RP from 110 down to 101, 5 steps of 25
      {1000000.0L, 1, 60.0L, "1600000"},  // the largest payment there is
      {0.01L, 1, 23.0L, "0.0125"},        // a step of 2.5 needs one more decimal
      {1e-9L, 2, 5.0L, "6e-10"},          // too small for fixed decimals
      {1e-4940L, 1, 1.0L, "1e-4940"},     // a subnormal capital still draws, in one step
  };
  for (const LabelCase& c : cases) {
    SCOPED_TRACE(std::string("top ") + c.top_label);
    const PlanChart chart =
        BuildItalianChart(ComputeItalianPlan(c.capital, c.payments, c.rate_percent));
    EXPECT_EQ(chart.scale.back().label, c.top_label);
    for (const ScaleMark& mark : chart.scale) {
      EXPECT_LE(mark.label.size(), static_cast<std::size_t>(kScaleLabelWidth)) << mark.label;
      EXPECT_GE(mark.eighths, 0);
      EXPECT_LE(mark.eighths, kChartEighths - 8);
      EXPECT_EQ(mark.eighths % 8, 0);
    }
    for (const ChartColumn& column : chart.columns) {
      EXPECT_GE(column.principal_eighths, 0);
      EXPECT_LE(column.principal_eighths, column.payment_eighths);
      EXPECT_LE(column.payment_eighths, kChartEighths);
    }
  }

  // The counts include both sides of the grouping edges: 140 periods fit 70 columns in pairs,
  // while 141 would need 71.
  for (const int n : {1, 2, 12, 35, 70, 71, 140, 141, 999, 1200}) {
    SCOPED_TRACE("n = " + std::to_string(n));
    const PlanChart chart =
        BuildItalianChart(ComputeItalianPlan(1000.0L, static_cast<std::int16_t>(n), 1.0L));
    ASSERT_FALSE(chart.period_marks.empty());
    EXPECT_EQ(chart.period_marks.front().period, 1);
    const int used = static_cast<int>(chart.columns.size()) * chart.cells_per_column;
    int free_from = 0;
    for (const PeriodMark& mark : chart.period_marks) {
      const auto& column = chart.columns[static_cast<std::size_t>(mark.column)];
      EXPECT_GE(mark.period, column.first_period);
      EXPECT_LE(mark.period, column.last_period);
      EXPECT_GE(mark.offset, free_from);
      const int length = static_cast<int>(std::to_string(mark.period).size());
      EXPECT_LE(mark.offset + length, used);
      // The extra 1 demands a blank cell between numbers: a one-digit number at offset 0 lets the
      // next start at 2 or later.
      free_from = mark.offset + length + 1;
    }
    EXPECT_GE(chart.period_marks.size(), static_cast<std::size_t>(std::min(n, 3)));
  }
}

}  // namespace
}  // namespace quorva::amortization
