#pragma once

#include <vector>

#include "compound/future_value.hpp"
#include "shell/menu_loops.hpp"

namespace quorva::compound {

// The working values of the compound-interest screens, one case per screen.
struct CompoundWorkingValues {
  FutureValueCase future_value;
};

// The choices of "OPERAZIONI FINANZIARIE SEMPLICI" ("S" goes back and is not listed).
std::vector<shell::MenuEntry> CompoundMenuEntries(CompoundWorkingValues& values);

}  // namespace quorva::compound
