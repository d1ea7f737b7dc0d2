#pragma once

#include <string>

#include "shell/session.hpp"

namespace quorva::app {

// The prefix of the two temporary files: TEMP exactly and wholly as found,
// empty when it is not set.
std::string TempPrefixFromEnvironment();

// The whole program on a session: the splash screen, the menus and the farewell. Throws
// output::RuntimeError when a temporary file fails and console::Interrupted on a signal.
void RunProgram(shell::Session& session);

}  // namespace quorva::app
