#pragma once

#include <vector>

#include "shell/menu_loops.hpp"
#include "shell/problem_screen.hpp"

namespace quorva::compound {

// The choices of "OPERAZIONI FINANZIARIE SEMPLICI" ("S" goes back and is not listed), each on
// its case among the program's working values.
std::vector<shell::MenuEntry> CompoundMenuEntries(shell::ProblemCases& cases);

}  // namespace quorva::compound
