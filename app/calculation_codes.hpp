#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/calculation.hpp"

namespace quorva::app {

// The problem of `code` (either case) on its values in the order its screen asks for them,
// each read and limited as the screen reads and limits it, computed by the screen's own
// functions.
CalculationOutcome Calculate(std::string_view code, const std::vector<std::string_view>& values);

// Every code with its values, in Italian, for `quorva calcola --help`.
std::string CodesHelp();

}  // namespace quorva::app
