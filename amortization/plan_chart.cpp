#include "amortization/plan_chart.hpp"

#include <algorithm>
#include <array>
#include <functional>

#include "numeric/number_format.hpp"
#include "numeric/powers_of_ten.hpp"

namespace quorva::amortization {
namespace {

struct PlanFacts {
  Plan plan;
  Extended capital;
  std::int16_t payments;
  Extended rate_percent;
};

// Sums the rows of each column (one pass over the schedule) and keeps only the columns.
std::vector<ChartColumn> SumColumns(int payments, int per_column,
                                    const std::function<PlanRow()>& next_row) {
  std::vector<ChartColumn> columns;
  for (int first = 1; first <= payments; first += per_column) {
    const int last = std::min(payments, first + per_column - 1);
    ChartColumn column;
    column.first_period = static_cast<std::int16_t>(first);
    column.last_period = static_cast<std::int16_t>(last);
    for (int k = first; k <= last; ++k) {
      const PlanRow row = next_row();
      column.principal += row.principal;
      column.interest += row.interest;
      column.payment += row.payment;
      column.debt = row.debt;
    }
    const auto count = static_cast<Extended>(last - first + 1);
    column.principal /= count;
    column.interest /= count;
    column.payment /= count;
    columns.push_back(column);
  }
  return columns;
}

// A number for the scale in at most kScaleLabelWidth characters: fixed with the decimals the
// step needs, or a short scientific form for the tiniest plans.
std::string ScaleLabel(Extended value, int decimals) {
  if (value == 0.0L) return "0";
  if (decimals <= 6) {
    std::string fixed = numeric::FormatReal(value, 0, decimals);
    if (static_cast<int>(fixed.size()) <= kScaleLabelWidth) return fixed;
  }
  const int exponent = numeric::DecimalExponent(value);
  const std::string power = "e" + std::to_string(exponent);
  // As many decimals of the mantissa as fit, at most two.
  for (int mantissa_decimals = 2;; --mantissa_decimals) {
    std::string mantissa =
        numeric::FormatReal(value / numeric::PowerOfTen(exponent), 0, mantissa_decimals);
    if (mantissa.find('.') != std::string::npos) {
      while (mantissa.back() == '0')
        mantissa.pop_back();
      if (mantissa.back() == '.') mantissa.pop_back();
    }
    if (mantissa_decimals == 0 ||
        static_cast<int>(mantissa.size() + power.size()) <= kScaleLabelWidth) {
      return mantissa + power;
    }
  }
}

// The scale: a round step (1, 2, 2.5 or 5 times a power of ten), from 3 to 8 intervals up to
// the first multiple of it at or above the highest bar, each interval a whole number of rows,
// so that every mark lies on the edge between two rows, where the bars' eighths are counted
// from. Of the steps that fit, the one that draws the highest bar tallest.
void ChooseScale(Extended highest, PlanChart& chart) {
  if (!(highest > 0.0L) || !numeric::IsFinite(highest)) highest = 1.0L;
  constexpr int kMarkRows = kChartRows - 1;  // the top row keeps the caption's row free above
  constexpr int kFewestIntervals = 3;
  constexpr int kMostIntervals = 8;  // two rows apart at least: labels do not touch
  struct Choice {
    Extended step = 0.0L;
    int intervals = 1;
    int rows_per_interval = kMarkRows;
    int decimals = 2;
    Extended height = 0.0L;  // of the highest bar, in rows
  };
  Choice best;
  const int top_exponent = numeric::DecimalExponent(highest);
  struct Round {
    Extended factor;
    int extra_decimals;
  };
  constexpr std::array<Round, 4> kRounds{{{1.0L, 0}, {2.0L, 0}, {2.5L, 1}, {5.0L, 0}}};
  for (int exponent = top_exponent - 2; exponent <= top_exponent; ++exponent) {
    const Extended power = numeric::PowerOfTen(exponent);
    for (const Round& round : kRounds) {
      const Extended step = round.factor * power;
      // Below the smallest normal numbers the powers of ten lose their digits.
      if (!(step > 0.0L) || !numeric::IsFinite(step)) continue;
      const Extended count = numeric::Ceil(highest / step);
      if (count < kFewestIntervals || count > kMostIntervals) continue;
      const int intervals = static_cast<int>(count);
      const int rows = kMarkRows / intervals;
      const Extended height = highest / step * rows;
      if (height > best.height) {
        best = {step, intervals, rows, std::max(0, -exponent + round.extra_decimals), height};
      }
    }
  }
  // No round step fits (a subnormal capital): one interval up to the highest bar itself.
  if (!(best.step > 0.0L)) best = {highest, 1, kMarkRows, 2, kMarkRows};
  // The value at the top of the plot's 17 rows, so that a height in eighths is value / top
  // * kChartEighths there as everywhere.
  chart.scale_top = best.step * kChartRows / best.rows_per_interval;
  chart.scale.clear();
  for (int k = 0; k <= best.intervals; ++k) {
    const Extended value = best.step * k;
    chart.scale.push_back(
        {value, 8 * best.rows_per_interval * k, ScaleLabel(value, best.decimals)});
  }
}

int Digits(int value) {
  return static_cast<int>(std::to_string(value).size());
}

// Period numbers spaced so that they can be read: 1, then multiples of a round step, each
// centred below its column's bar and dropped where it would touch the one before.
std::vector<PeriodMark> ChoosePeriodMarks(const PlanChart& chart) {
  const int width = Digits(chart.payments);
  const int cells_needed = 2 * width + 2;
  int step = 1;
  for (const int candidate : {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000}) {
    step = candidate;
    const int columns_between = std::max(1, candidate / chart.periods_per_column);
    if (candidate >= chart.periods_per_column &&
        columns_between * chart.cells_per_column >= cells_needed) {
      break;
    }
  }
  std::vector<int> periods{1};
  for (int p = step; p <= chart.payments; p += step) {
    if (p != 1) periods.push_back(p);
  }
  const int used = static_cast<int>(chart.columns.size()) * chart.cells_per_column;
  std::vector<PeriodMark> marks;
  int free_from = 0;
  for (const int period : periods) {
    const int column = (period - 1) / chart.periods_per_column;
    const int length = Digits(period);
    const int centre = column * chart.cells_per_column + (chart.bar_cells - 1) / 2;
    const int offset = std::clamp(centre - (length - 1) / 2, 0, std::max(0, used - length));
    if (offset < free_from) continue;
    marks.push_back({column, static_cast<std::int16_t>(period), offset});
    free_from = offset + length + 1;
  }
  return marks;
}

PlanChart BuildChart(const PlanFacts& facts, const std::function<PlanRow()>& next_row) {
  PlanChart chart;
  chart.plan = facts.plan;
  chart.capital = facts.capital;
  chart.payments = facts.payments;
  chart.rate_percent = facts.rate_percent;
  const int n = std::max<int>(1, facts.payments);
  chart.periods_per_column = (n + kChartWidthCells - 1) / kChartWidthCells;
  chart.columns = SumColumns(n, chart.periods_per_column, next_row);
  const int count = static_cast<int>(chart.columns.size());
  chart.cells_per_column = std::clamp(kChartWidthCells / count, 1, kChartMaxCellsPerColumn);
  // From three cells on a blank keeps the bars apart.
  chart.bar_cells =
      chart.cells_per_column >= 3 ? chart.cells_per_column - 1 : chart.cells_per_column;

  Extended highest = 0.0L;
  for (const ChartColumn& column : chart.columns)
    highest = std::max(highest, column.payment);
  ChooseScale(highest, chart);
  for (ChartColumn& column : chart.columns) {
    column.payment_eighths = ChartEighths(column.payment, chart.scale_top);
    column.principal_eighths =
        std::min(column.payment_eighths, ChartEighths(column.principal, chart.scale_top));
    column.debt_eighths = ChartEighths(column.debt, chart.capital);
  }
  chart.period_marks = ChoosePeriodMarks(chart);
  return chart;
}

}  // namespace

int ChartEighths(Extended value, Extended top) {
  if (!(top > 0.0L) || !(value > 0.0L)) return 0;
  const Extended eighths = value / top * kChartEighths;
  if (!(eighths < kChartEighths)) return kChartEighths;
  return static_cast<int>(numeric::Round(eighths));
}

PlanChart BuildFrenchChart(const FrenchPlan& plan) {
  FrenchState state = ScheduleStart(plan);
  return BuildChart({Plan::French, plan.capital, plan.payments, plan.rate_percent},
                    [&] { return ScheduleRow(plan, state); });
}

PlanChart BuildItalianChart(const ItalianPlan& plan) {
  ItalianState state = ScheduleStart(plan);
  return BuildChart({Plan::Italian, plan.capital, plan.payments, plan.rate_percent},
                    [&] { return ScheduleRow(plan, state); });
}

}  // namespace quorva::amortization
