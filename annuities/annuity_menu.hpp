#pragma once

#include <vector>

#include "shell/menu_loops.hpp"
#include "shell/problem.hpp"

namespace quorva::annuities {

// The working values of the annuity screens, one case per screen.
struct AnnuityWorkingValues {
  shell::Case accumulated_value;
  shell::Case payment_count;
  shell::Case present_value;
  shell::Case payment;
  shell::Case annuity_rate;
};

// The choices of "PROBLEMI SULLE RENDITE COSTANTI" ("M" goes back and is not listed).
std::vector<shell::MenuEntry> AnnuityMenuEntries(AnnuityWorkingValues& values);

}  // namespace quorva::annuities
