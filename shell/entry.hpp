#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "console/console.hpp"
#include "help/help_entry.hpp"
#include "numeric/real6.hpp"
#include "shell/messages.hpp"

namespace quorva::shell {

// The first word of a typed line (empty lines are skipped: the reader waits on the next row);
// the rest of the line is discarded. The help keys tell what the value is and what the entry
// of its kind accepts.
std::string EnterWord(console::Console& console, help::EntryKind kind,
                      const help::PromptInfo& help = {});
// Reads one real number from the first word of a typed line (empty lines are skipped: the
// reader waits on the next row) and discards the rest of the line. Empty on a format error.
// The help keys tell what the value is and what the entry accepts.
std::optional<numeric::Extended> EnterReal(console::Console& console,
                                           const help::PromptInfo& help = {});
// The same for a whole number of the reader's 32-bit range; the caller's range test decides
// whether it fits a count.
std::optional<std::int32_t> EnterCount(console::Console& console,
                                       const help::PromptInfo& help = {});

// The blinking message box below the typed line; waits for one key, which is discarded. Its
// help tells why the value was refused and what is accepted.
void InputError(console::Console& console, std::string_view message,
                const help::RefusalInfo& help = {});
// At most one warning: not above zero, or above the limit.
void RangeWarning(console::Console& console, numeric::Extended value, numeric::Extended limit);

// The whole pattern of one input: read, format error, range warning, the screen's own test.
// Empty means the screen must restart. The meaning is what the prompt's help says the value is.
std::optional<numeric::Extended> AskReal(console::Console& console, numeric::Extended limit,
                                         const help::ValueMeaning& meaning = {});
std::optional<std::int16_t> AskCount(console::Console& console, std::int16_t limit,
                                     const help::ValueMeaning& meaning = {});

}  // namespace quorva::shell
