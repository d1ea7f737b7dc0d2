#pragma once

#include <vector>

#include "amortization/french_plan.hpp"
#include "amortization/italian_plan.hpp"
#include "amortization/plan_parameters.hpp"
#include "shell/menu_loops.hpp"

namespace quorva::amortization {

// The working values of the two plans: the dialogue's values are shared, as both plans set
// all they use.
struct PlanWorkingValues {
  PlanParameters parameters;
  FrenchPlan french;
  ItalianPlan italian;
};

// The choices of "PIANI DI AMMORTAMENTO" ("M" goes back and is not listed).
std::vector<shell::MenuEntry> AmortizationMenuEntries(PlanWorkingValues& values);

}  // namespace quorva::amortization
