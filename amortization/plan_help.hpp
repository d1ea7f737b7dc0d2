#pragma once

#include <optional>
#include <string>
#include <vector>

#include "amortization/plan_chart.hpp"
#include "amortization/plan_parameters.hpp"
#include "help/help.hpp"
#include "help/help_entry.hpp"
#include "help/working.hpp"

namespace quorva::amortization {

// Why the French plan refuses a rate, for the help of the message.
inline constexpr std::string_view kRateTooSmallReason =
    "Con un tasso così piccolo v = 1/(1 + i), arrotondato al reale di 6 byte, vale 1: vⁿ = 1, "
    "il fattore (1 − vⁿ)/i vale 0 e la rata non ha valore. Serve un tasso più grande, per "
    "esempio 0.0001.";

// The help at a schedule page: how a row of the plan is formed, the numbers of the first row
// on the page, and the paging keys.
help::HelpText ScheduleHelp(Plan plan, const std::vector<std::string>& first_row, bool first_page,
                            bool last_page);
// The help at the plan's chart: how to read it.
help::HelpText ChartHelp(const PlanChart& chart);
// The help at the plan's action line: the working of the payments, when given, and the keys.
help::HelpText PlanEndHelp(Plan plan, const std::optional<help::Working>& working);
// What the prompts of the parameter dialogue ask, for their help.
help::ValueMeaning CapitalMeaning();
help::ValueMeaning PeriodsPerYearMeaning();
help::ValueMeaning PaymentsMeaning();
help::ValueMeaning NominalRateMeaning();
help::ValueMeaning PeriodicRateMeaning();
// The help at the question on the kind of rate.
help::HelpText RateKindHelp();

}  // namespace quorva::amortization
