#pragma once

#include <vector>

#include "shell/menu_loops.hpp"
#include "shell/problem_screen.hpp"

namespace quorva::annuities {

// The choices of "PROBLEMI SULLE RENDITE COSTANTI" ("M" goes back and is not listed), each on
// its case among the program's working values.
std::vector<shell::MenuEntry> AnnuityMenuEntries(shell::ProblemCases& cases);

}  // namespace quorva::annuities
