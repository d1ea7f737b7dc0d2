#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "numeric/real6.hpp"
#include "shell/help.hpp"

namespace quorva::shell {

enum class EntryKind { Real, Count };

// What a prompt asks, for its help page: what the value is and its unit, and an example that
// fits it. Empty fields leave those lines out.
struct ValueMeaning {
  std::string meaning;
  std::string example;
};

// The limit as the prompts write it: whole numbers with ' between the thousands.
std::string LimitText(numeric::Extended limit);

// The help at a numeric prompt: the value, its limit (none where the screen tests only that it
// is above zero), what the entry accepts and an example.
HelpText PromptHelp(EntryKind kind, std::optional<numeric::Extended> limit,
                    const ValueMeaning& value = {});
// The help at a message box: why the value was refused and what is accepted.
HelpText MessageHelp(std::string_view message, std::optional<numeric::Extended> limit,
                     std::string_view reason = {});

}  // namespace quorva::shell
