#pragma once

#include <string>

#include "amortization/plan_chart.hpp"

namespace quorva::amortization {

// The words of the chart, the same on the screen and in the SVG picture.
std::string ChartTitle(const PlanChart& chart);
// A, n and i% as in the plan's header.
std::string ChartParameters(const PlanChart& chart);
// How many periods a column stands for.
std::string ChartGrouping(const PlanChart& chart);
// What the bar and the debt's line mean, and where their scales are.
std::string ChartReading(const PlanChart& chart);

inline constexpr const char* kChartPaymentCaption = "rata";
inline constexpr const char* kChartPeriodCaption = "periodo";
inline constexpr const char* kChartPrincipalLegend = "quota capitale (QK)";
inline constexpr const char* kChartInterestLegend = "quota interessi (QI)";
inline constexpr const char* kChartDebtLegend = "debito residuo (DR)";

}  // namespace quorva::amortization
