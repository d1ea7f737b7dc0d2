#pragma once

#include "console/console.hpp"
#include "shell/session.hpp"

namespace quorva::shell {

// The opening screen; waits for one key, which is discarded. Returns with the cursor shown.
void SplashScreen(console::Console& console);
// Empties and erases both temporary files, shows the closing line and waits for one key.
void FarewellScreen(Session& session);

}  // namespace quorva::shell
