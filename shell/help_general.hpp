#pragma once

#include "shell/help.hpp"

namespace quorva::shell {

// How the program is used: keys, values, files, the way out. Shown at the opening screen and
// wherever a wait has no help of its own.
HelpText UsageHelp();
// The closing screen: what has been erased and what is kept.
HelpText FarewellHelp();

}  // namespace quorva::shell
