#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "amortization/french_plan.hpp"
#include "amortization/italian_plan.hpp"
#include "amortization/plan_parameters.hpp"
#include "help/working.hpp"

namespace quorva::amortization {

// How row k was formed, from the state before it and the row the plan computed from it.
std::vector<std::string> FrenchRowWorking(const FrenchPlan& plan, std::int16_t k,
                                          const FrenchState& before, const PlanRow& row);
std::vector<std::string> ItalianRowWorking(const ItalianPlan& plan, std::int16_t k,
                                           const ItalianState& before, const PlanRow& row);

// The working of the plan's header: the periodic rate from the parameters, and for the French
// plan the payments RP and RA.
help::Working FrenchPlanWorking(const PlanParameters& parameters, const FrenchPlan& plan);
help::Working ItalianPlanWorking(const PlanParameters& parameters, const ItalianPlan& plan);

}  // namespace quorva::amortization
