#pragma once

#include <functional>
#include <optional>

#include "help/help.hpp"
#include "help/working.hpp"

namespace quorva::help {

// Makes the working of the result on the screen when the help asks for it.
using WorkingSource = std::function<Working()>;

// The help at the result actions: the working, when there is one, then the four keys.
HelpText ResultActionsHelp(const std::optional<Working>& working);

}  // namespace quorva::help
