#pragma once

#include <string>

namespace quorva::app {

// Every code with its title, its values in prompt order (meaning and limits) and its results,
// in Italian, for `quorva calcola --help`; from the problem descriptions.
std::string CodesHelp();

}  // namespace quorva::app
