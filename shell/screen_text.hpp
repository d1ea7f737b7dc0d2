#pragma once

#include <string_view>

#include "console/console.hpp"

namespace quorva::shell {

// A prompt or title with one word stressed in white between two pieces in the given colour
// (green for prompts), e.g. "  Inserire il tasso di interesse " "periodico " "(max. 40) :  ".
void WriteStressed(console::Console& console, std::string_view before, std::string_view stressed,
                   std::string_view after, int colour = 2);

void EmptyLines(console::Console& console, int count);

}  // namespace quorva::shell
