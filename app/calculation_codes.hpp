#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/calculation.hpp"

namespace quorva::app {

// The plans' rate kind, asked by a key on the screen and written N or E on the command line,
// right after A.
inline constexpr std::string_view kRateKindSymbol = "N/E";
inline constexpr std::string_view kRateKindMeaning =
    "il tipo di tasso: N nominale annuo, E effettivo";

// The problem of `code` (either case) on its values in the order its screen asks for them,
// each read and limited as the screen reads and limits it, computed by the screen's own
// functions.
CalculationOutcome Calculate(std::string_view code, const std::vector<std::string_view>& values);

// Whether `code` (either case) names a problem with single results rather than a plan; false
// for an unknown code.
bool IsResultCode(std::string_view code);

// The plans' values in their dialogue's order: "A N m n j% oppure A E n i%".
std::string PlanValuesPattern();

}  // namespace quorva::app
