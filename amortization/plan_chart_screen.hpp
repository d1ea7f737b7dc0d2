#pragma once

#include <array>

#include "amortization/plan_chart.hpp"
#include "console/console.hpp"

namespace quorva::amortization {

// The colours of the chart, chosen among the eight that a cell may also take as its
// background, so that a cell split between two parts shows both exactly on any terminal.
inline constexpr int kPrincipalColour = 2;  // QK
inline constexpr int kInterestColour = 5;   // QI
inline constexpr int kDebtColour = 15;      // DR

// Screen rows of the chart: the plot above the axis, the axis, the period numbers.
inline constexpr int kChartTopRow = 4;
inline constexpr int kChartBottomRow = kChartTopRow + kChartRows - 1;
inline constexpr int kChartAxisRow = kChartBottomRow + 1;
inline constexpr int kChartFirstColumn = 11;  // after the scale and its axis

using ChartScreenRows = std::array<console::Screen::Row, console::kRows>;

// The whole 80x25 screen of the chart: eighth blocks for the bars, a line low, in the middle or
// high in a cell for the debt, box drawing for the axes (the terminal shows them all in ASCII
// outside a UTF-8 locale).
ChartScreenRows DrawPlanChart(const PlanChart& chart);

// Shows the chart until a key is pressed; that key is not taken as a choice, and the screen
// there was before comes back exactly: cells, colours, window, cursor and its visibility.
void ShowPlanChart(console::Console& console, const PlanChart& chart);

}  // namespace quorva::amortization
