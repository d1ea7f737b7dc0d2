#pragma once

#include "help/help.hpp"

namespace quorva::help {

// How the program is used: keys, values, files, the way out. Shown at the opening screen and
// wherever a wait has no help of its own.
HelpText UsageHelp();
// The closing screen: what has been erased and what is kept.
HelpText FarewellHelp();

}  // namespace quorva::help
