#pragma once

#include <string_view>

#include "console/console.hpp"

namespace quorva::annuities {

// The start of every annuity screen: a cleared screen, an empty line, the title in light
// cyan with the cursor shown for the dialogue, and an empty line.
void WriteTitle(console::Console& console, std::string_view title);

// A rate prompt with its word "periodico " in white between two green pieces.
void WritePeriodicRatePrompt(console::Console& console, std::string_view before,
                             std::string_view after);

}  // namespace quorva::annuities
