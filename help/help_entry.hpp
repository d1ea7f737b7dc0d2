#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "help/help.hpp"
#include "numeric/real6.hpp"

namespace quorva::help {

enum class EntryKind { Real, Count };

// What a prompt asks, for its help page: what the value is and its unit, and an example that
// fits it. Empty fields leave those lines out.
struct ValueMeaning {
  std::string meaning;
  std::string example;
};

// What the help says at a prompt: the limit the prompt states (none where the screen tests
// only that the value is above zero) and what the value is.
struct PromptInfo {
  std::optional<numeric::Extended> limit;
  ValueMeaning value;
  // False where the value is tested only together with the others, after the last prompt.
  bool checked_alone = true;
  // What is accepted where the limit does not say it; empty: from the limit.
  std::string_view accepted = {};
};

// What the help says at a message box: the limit of the value refused, and why it was refused
// where the message alone does not say it.
struct RefusalInfo {
  std::optional<numeric::Extended> limit;
  std::string_view reason;
  // Which of the common refusals of a typed value it is (shell/messages.hpp), each with its own
  // explanation; kNone for a problem's own.
  enum class Common { kNone, kFormat, kNotPositive, kAboveLimit };
  Common common = Common::kNone;
};

// The limit as the prompts write it: whole numbers with ' between the thousands.
std::string LimitText(numeric::Extended limit);

// The help at a numeric prompt: the value, its limit, what the entry accepts and an example.
HelpText PromptHelp(EntryKind kind, const PromptInfo& info);
// The help at a message box: why the value was refused and what is accepted.
HelpText MessageHelp(std::string_view message, const RefusalInfo& info);

}  // namespace quorva::help
