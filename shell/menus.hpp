#pragma once

#include "console/console.hpp"

namespace quorva::shell {

// Each clears the screen, draws its lines, parks the cursor at column 80 of row 25 and leaves
// the text colour at 2. ShowMainMenu also hides the cursor.
void ShowMainMenu(console::Console& console);
void ShowCompoundMenu(console::Console& console);
void ShowAmortizationMenu(console::Console& console);
void ShowAnnuityMenu(console::Console& console);

}  // namespace quorva::shell
