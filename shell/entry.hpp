#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "console/console.hpp"
#include "numeric/real6.hpp"
#include "shell/messages.hpp"

namespace quorva::shell {

// Reads one real number from the first word of a typed line (empty lines are skipped: the
// reader waits on the next row) and discards the rest of the line. Empty on a format error.
std::optional<numeric::Extended> EnterReal(console::Console& console);
// The same for a whole number of the reader's 32-bit range; the caller's range test decides
// whether it fits a count.
std::optional<std::int32_t> EnterCount(console::Console& console);

// The blinking message box below the typed line; waits for one key, which is discarded.
void InputError(console::Console& console, std::string_view message);
// At most one warning: not above zero, or above the limit.
void RangeWarning(console::Console& console, numeric::Extended value, numeric::Extended limit);

// The whole pattern of one input: read, format error, range warning, the screen's own test.
// Empty means the screen must restart.
std::optional<numeric::Extended> AskReal(console::Console& console, numeric::Extended limit);
std::optional<std::int16_t> AskCount(console::Console& console, std::int16_t limit);

}  // namespace quorva::shell
