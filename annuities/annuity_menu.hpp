#pragma once

#include <vector>

#include "shell/menu_loops.hpp"

namespace quorva::annuities {

// The working values of the annuity screens, one case per screen.
struct AnnuityWorkingValues {};

// The choices of "PROBLEMI SULLE RENDITE COSTANTI" ("M" goes back and is not listed).
std::vector<shell::MenuEntry> AnnuityMenuEntries(AnnuityWorkingValues& values);

}  // namespace quorva::annuities
