#include "shell/entry.hpp"

#include <string>

#include "shell/help.hpp"
#include "shell/number_reader.hpp"

namespace quorva::shell {
namespace {

constexpr int kInputErrorColour = 11 + console::kBlink;

}  // namespace

std::string EnterWord(console::Console& console, EntryKind kind, const PromptInfo& help) {
  const HelpScope scope(console, [kind, &help] { return PromptHelp(kind, help); });
  for (;;) {
    const std::string line = console.ReadLine();
    if (auto word = FirstWord(line)) return std::string(*word);
  }
}

std::optional<numeric::Extended> EnterReal(console::Console& console, const PromptInfo& help) {
  return ParseReal(EnterWord(console, EntryKind::Real, help));
}

std::optional<std::int32_t> EnterCount(console::Console& console, const PromptInfo& help) {
  return ParseWhole(EnterWord(console, EntryKind::Count, help));
}

void InputError(console::Console& console, std::string_view message, const RefusalInfo& help) {
  const HelpScope scope(console, [message, &help] { return MessageHelp(message, help); });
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

void RangeWarning(console::Console& console, numeric::Extended value, numeric::Extended limit) {
  if (!(value > 0.0L)) {
    InputError(console, kNotPositiveMessage, {limit, {}});
  } else if (value > limit) {
    InputError(console, kAboveLimitMessage, {limit, {}});
  }
}

std::optional<numeric::Extended> AskReal(console::Console& console, numeric::Extended limit,
                                         const ValueMeaning& meaning) {
  const auto value = EnterReal(console, {limit, meaning});
  if (!value) {
    InputError(console, kFormatErrorMessage, {limit, {}});
    return std::nullopt;
  }
  RangeWarning(console, *value, limit);
  if (*value <= 0.0L || *value > limit) return std::nullopt;
  return value;
}

std::optional<std::int16_t> AskCount(console::Console& console, std::int16_t limit,
                                     const ValueMeaning& meaning) {
  const auto value = EnterCount(console, {limit, meaning});
  if (!value) {
    InputError(console, kFormatErrorMessage, {limit, {}});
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
