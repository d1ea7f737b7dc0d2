#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "amortization/french_plan.hpp"
#include "amortization/italian_plan.hpp"
#include "amortization/plan_parameters.hpp"

namespace quorva::amortization {

// The chart of a whole plan, before it is drawn: one column per period, or per group of
// periods when the plan has more than fit across the screen. Heights are in eighths of a text
// row, the resolution of the eighth blocks; the screen and the SVG picture draw the same model.
inline constexpr int kChartWidthCells = 70;  // the most columns, one cell each
inline constexpr int kChartRows = 17;
inline constexpr int kChartEighths = kChartRows * 8;
inline constexpr int kChartMaxCellsPerColumn = 8;

struct ChartColumn {
  std::int16_t first_period = 0;
  std::int16_t last_period = 0;
  // Means over the column's periods; the debt is the one left after its last period.
  Extended principal = 0.0L;  // QK
  Extended interest = 0.0L;   // QI
  Extended payment = 0.0L;    // RP, the whole bar
  Extended debt = 0.0L;       // DR
  // Above the axis, on the payment scale: the top of QK and the top of the bar.
  int principal_eighths = 0;
  int payment_eighths = 0;
  // On the debt's own scale, 0 at the axis and A at the top.
  int debt_eighths = 0;
};

// A value marked on the payment scale at the left, on the edge between two rows: `eighths` is
// a multiple of 8.
struct ScaleMark {
  Extended value = 0.0L;
  int eighths = 0;
  std::string label;  // at most kScaleLabelWidth characters
};
inline constexpr int kScaleLabelWidth = 8;

// A period number written under the axis, below its column.
struct PeriodMark {
  int column = 0;  // index into the columns
  std::int16_t period = 0;
  int offset = 0;  // first cell of the number, counted from the first column's first cell
};

struct PlanChart {
  Plan plan = Plan::French;
  Extended capital = 0.0L;  // A, also the top of the debt's scale
  std::int16_t payments = 0;
  Extended rate_percent = 0.0L;
  int periods_per_column = 1;
  int cells_per_column = 1;  // screen cells of one column's slot, the bar and a gap
  int bar_cells = 1;
  // The payment at the top of the plot, above the highest mark (at most 16 rows up).
  Extended scale_top = 0.0L;
  std::vector<ScaleMark> scale;
  std::vector<ChartColumn> columns;
  std::vector<PeriodMark> period_marks;
};

// From the same row functions as the schedule pages (the rows of the first pass, as listed).
PlanChart BuildFrenchChart(const FrenchPlan& plan);
PlanChart BuildItalianChart(const ItalianPlan& plan);

// A height in eighths for a value on a scale from 0 to `top`, rounded, within the chart.
int ChartEighths(Extended value, Extended top);

}  // namespace quorva::amortization
