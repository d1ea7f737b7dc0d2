/*
 * Words the chart's title, parameters, grouping and reading in Italian from the chart's own
 * fields, switching the last two between single periods and groups.
 */
#include "amortization/plan_chart_text.hpp"

#include "numeric/number_format.hpp"

namespace quorva::amortization {

std::string ChartTitle(const PlanChart& chart) {
  return chart.plan == Plan::French ? "AMMORTAMENTO FRANCESE A RATA COSTANTE"
                                    : "AMMORTAMENTO ITALIANO A QUOTA CAPITALE COSTANTE";
}

std::string ChartParameters(const PlanChart& chart) {
  return "A = " + numeric::FormatReal(chart.capital, 0, 2) +
         "   n = " + numeric::FormatInt(chart.payments, 0) +
         "   i = " + numeric::FormatReal(chart.rate_percent, 0, 7) + " % effettivo periodico";
}

std::string ChartGrouping(const PlanChart& chart) {
  if (chart.periods_per_column == 1) return "una colonna per ogni periodo";
  std::string text =
      "ogni colonna raggruppa " + std::to_string(chart.periods_per_column) + " periodi";
  // The last column may hold fewer periods than the others: 125 periods in groups of 2 leave it 1,
  // which takes the singular wording. A grouped chart must have at least one column, since back()
  // needs one.
  const ChartColumn& last = chart.columns.back();
  const int in_last = last.last_period - last.first_period + 1;
  if (in_last != chart.periods_per_column) {
    text += in_last == 1 ? " (l'ultima 1 periodo)" : " (l'ultima " + std::to_string(in_last) + ")";
  }
  return text;
}

std::string ChartReading(const PlanChart& chart) {
  if (chart.periods_per_column == 1) {
    return "La barra è la rata (QK + QI); il DR va da 0 alla base ad A in cima.";
  }
  return "Barra: rata media del gruppo (QK + QI); DR a fine gruppo, da 0 ad A in cima.";
}

}  // namespace quorva::amortization
