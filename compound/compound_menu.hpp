#pragma once

#include <vector>

#include "shell/menu_loops.hpp"
#include "shell/problem.hpp"

namespace quorva::compound {

// The working values of the compound-interest screens, one case per screen.
struct CompoundWorkingValues {
  shell::Case future_value;
  shell::Case period_count;
  shell::Case principal;
  shell::Case interest_rate;
  shell::Case annual_rates;
  shell::Case periodic_rate;
  shell::Case effective_rate;
};

// The choices of "OPERAZIONI FINANZIARIE SEMPLICI" ("S" goes back and is not listed).
std::vector<shell::MenuEntry> CompoundMenuEntries(CompoundWorkingValues& values);

}  // namespace quorva::compound
