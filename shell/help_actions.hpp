#pragma once

#include <functional>
#include <optional>

#include "shell/help.hpp"
#include "shell/working.hpp"

namespace quorva::shell {

// Makes the working of the result on the screen when the help asks for it.
using WorkingSource = std::function<Working()>;

// The help at the result actions: the working, when there is one, then the four keys.
HelpText ResultActionsHelp(const std::optional<Working>& working);

}  // namespace quorva::shell
