#include "shell/entry.hpp"

#include <string>

#include "shell/help.hpp"
#include "shell/help_entry.hpp"
#include "shell/number_reader.hpp"

namespace quorva::shell {
namespace {

constexpr int kInputErrorColour = 11 + console::kBlink;

std::string ReadWord(console::Console& console) {
  for (;;) {
    const std::string line = console.ReadLine();
    if (auto word = FirstWord(line)) return std::string(*word);
  }
}

std::string ReadWord(console::Console& console, EntryKind kind,
                     std::optional<numeric::Extended> limit, const ValueMeaning& value) {
  const HelpScope help(console, [kind, limit, &value] { return PromptHelp(kind, limit, value); });
  return ReadWord(console);
}

void MessageBox(console::Console& console, std::string_view message) {
  console.WriteLn();
  console.Write("        ");
  console.TextColor(kInputErrorColour);
  console.WriteLn(message);
  console.TextColor(2);
  console.WriteLn();
  console.Write("        Premere <Invio> e reinserire i dati");
  console.GotoXY(console::kColumns, console::kRows);
  console.ReadKey();
}

void ShowInputError(console::Console& console, std::string_view message,
                    std::optional<numeric::Extended> limit, std::string_view reason) {
  const HelpScope help(console,
                       [message, limit, reason] { return MessageHelp(message, limit, reason); });
  MessageBox(console, message);
}

}  // namespace

std::optional<numeric::Extended> EnterReal(console::Console& console) {
  return ParseReal(ReadWord(console, EntryKind::Real, std::nullopt, {}));
}

std::optional<std::int32_t> EnterCount(console::Console& console) {
  return ParseWhole(ReadWord(console, EntryKind::Count, std::nullopt, {}));
}

void InputError(console::Console& console, std::string_view message, std::string_view reason) {
  const HelpScope help(console, [message, reason] { return MessageHelp(message, {}, reason); });
  MessageBox(console, message);
}

void RangeWarning(console::Console& console, numeric::Extended value, numeric::Extended limit) {
  if (!(value > 0.0L)) {
    ShowInputError(console, kNotPositiveMessage, limit, {});
  } else if (value > limit) {
    ShowInputError(console, kAboveLimitMessage, limit, {});
  }
}

std::optional<numeric::Extended> AskReal(console::Console& console, numeric::Extended limit,
                                         const ValueMeaning& meaning) {
  const auto value = ParseReal(ReadWord(console, EntryKind::Real, limit, meaning));
  if (!value) {
    ShowInputError(console, kFormatErrorMessage, limit, {});
    return std::nullopt;
  }
  RangeWarning(console, *value, limit);
  if (*value <= 0.0L || *value > limit) return std::nullopt;
  return value;
}

std::optional<std::int16_t> AskCount(console::Console& console, std::int16_t limit,
                                     const ValueMeaning& meaning) {
  const auto value = ParseWhole(ReadWord(console, EntryKind::Count, limit, meaning));
  if (!value) {
    ShowInputError(console, kFormatErrorMessage, limit, {});
    return std::nullopt;
  }
  // The whole 32-bit value is tested, so a count beyond the 16-bit range gets the same
  // warning as any other value out of range instead of being taken as another number.
  RangeWarning(console, static_cast<numeric::Extended>(*value),
               static_cast<numeric::Extended>(limit));
  if (*value <= 0 || *value > limit) return std::nullopt;
  return static_cast<std::int16_t>(*value);
}

}  // namespace quorva::shell
