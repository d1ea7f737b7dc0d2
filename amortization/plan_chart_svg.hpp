#pragma once

#include <string>

#include "amortization/plan_chart.hpp"

namespace quorva::amortization {

// The chart as a self-contained SVG picture (UTF-8, no external reference, the fonts left to
// the viewer), for a handout or a web page: the same columns, scale and Italian legend as on
// the screen, the bars drawn from the exact values, the debt's scale on the right.
std::string PlanChartSvg(const PlanChart& chart);

}  // namespace quorva::amortization
