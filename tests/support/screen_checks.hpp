#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/scripted_run.hpp"

namespace quorva::testing {

// One line typed per prompt, up to the one a case is about.
using TypedLines = std::vector<const char*>;

// Types each line and Enter.
void TypeLines(ScriptedRun& run, const TypedLines& lines);

// A refused value, on any screen: typing `lines` into `screen` shows `message` blinking in light
// cyan on `row` (8 blanks before it), the request to press Enter two rows below, the cursor
// shown; after the key that dismisses it (Enter, or a letter that is a choice elsewhere) the
// screen starts over with `first_prompt` alone on `first_prompt_row`, waiting for a new line.
void ExpectRefusal(const std::function<void(shell::Session&)>& screen, const TypedLines& lines,
                   std::string_view message, int row, int first_prompt_row,
                   std::string_view first_prompt);

}  // namespace quorva::testing
