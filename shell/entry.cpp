/*
 * Reads the numbers typed at the console and shows the message boxes that refuse them. AskReal and
 * AskCount read a word, parse it, report a bad format or range through InputError, and return a
 * value only if it is above zero and within the limit. While EnterWord or InputError waits for the
 * user, a HelpScope holds a function that makes the help for that prompt or refusal.
 */
#include "shell/entry.hpp"

#include <string>

#include "help/help.hpp"
#include "shell/number_reader.hpp"

namespace quorva::shell {
namespace {

constexpr int kInputErrorColour = 11 + console::kBlink;

// Which common refusal a message is, for its help.
help::RefusalInfo::Common CommonRefusal(std::string_view message) {
  using Common = help::RefusalInfo::Common;
  // The texts are compared by content, so a message worded differently from these constants gives
  // kNone.
  if (message == kFormatErrorMessage) return Common::kFormat;
  if (message == kNotPositiveMessage) return Common::kNotPositive;
  if (message == kAboveLimitMessage) return Common::kAboveLimit;
  return Common::kNone;
}

}  // namespace

std::string EnterWord(console::Console& console, help::EntryKind kind,
                      const help::PromptInfo& help) {
  // The lambda keeps a reference to the caller's help, which holds because the scope ends before
  // this function returns.
  const help::HelpScope scope(console, [kind, &help] { return help::PromptHelp(kind, help); });
  for (;;) {
    const std::string line = console.ReadLine();
    if (auto word = FirstWord(line)) return std::string(*word);
  }
}

std::optional<numeric::Extended> EnterReal(console::Console& console,
                                           const help::PromptInfo& help) {
  return ParseReal(EnterWord(console, help::EntryKind::Real, help));
}

std::optional<std::int32_t> EnterCount(console::Console& console, const help::PromptInfo& help) {
  return ParseWhole(EnterWord(console, help::EntryKind::Count, help));
}

void InputError(console::Console& console, std::string_view message, const help::RefusalInfo& why) {
  // Works on a copy because the message alone decides the common field; a value set there by the
  // caller is overwritten.
  help::RefusalInfo info = why;
  info.common = CommonRefusal(message);
  const help::HelpScope scope(console,
                              [message, &info] { return help::MessageHelp(message, info); });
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
                                         const help::ValueMeaning& meaning) {
  const auto value = EnterReal(console, {limit, meaning});
  if (!value) {
    InputError(console, kFormatErrorMessage, {limit, {}});
    return std::nullopt;
  }
  RangeWarning(console, *value, limit);
  // RangeWarning reports but returns nothing, so its limits are tested again here and the two must
  // agree. With a limit of 100, 100 is accepted, while 0 and 100.5 restart the screen.
  if (*value <= 0.0L || *value > limit) return std::nullopt;
  return value;
}

std::optional<std::int16_t> AskCount(console::Console& console, std::int16_t limit,
                                     const help::ValueMeaning& meaning) {
  const auto value = EnterCount(console, {limit, meaning});
  if (!value) {
    InputError(console, kFormatErrorMessage, {limit, {}});
    return std::nullopt;
  }
  // The whole 32-bit value is tested, so a count beyond the 16-bit range gets the same
  // warning as any other value out of range instead of being taken as another number.
  RangeWarning(console, static_cast<numeric::Extended>(*value),
               static_cast<numeric::Extended>(limit));
  // Past this test the value lies between 1 and a 16-bit limit, so the cast cannot change it.
  // Without the test 65537 would become 1.
  if (*value <= 0 || *value > limit) return std::nullopt;
  return static_cast<std::int16_t>(*value);
}

}  // namespace quorva::shell
