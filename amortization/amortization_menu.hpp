#pragma once

#include <vector>

#include "shell/menu_loops.hpp"

namespace quorva::amortization {

// The working values of the two plans.
struct PlanWorkingValues {};

// The choices of "PIANI DI AMMORTAMENTO" ("M" goes back and is not listed).
std::vector<shell::MenuEntry> AmortizationMenuEntries(PlanWorkingValues& values);

}  // namespace quorva::amortization
