#include "shell/entry.hpp"

#include <string>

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

}  // namespace

std::optional<numeric::Extended> EnterReal(console::Console& console) {
  return ParseReal(ReadWord(console));
}

std::optional<std::int32_t> EnterCount(console::Console& console) {
  return ParseWhole(ReadWord(console));
}

void InputError(console::Console& console, std::string_view message) {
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
    InputError(console, kNotPositiveMessage);
  } else if (value > limit) {
    InputError(console, kAboveLimitMessage);
  }
}

std::optional<numeric::Extended> AskReal(console::Console& console, numeric::Extended limit) {
  const auto value = EnterReal(console);
  if (!value) {
    InputError(console, kFormatErrorMessage);
    return std::nullopt;
  }
  RangeWarning(console, *value, limit);
  if (*value <= 0.0L || *value > limit) return std::nullopt;
  return value;
}

std::optional<std::int16_t> AskCount(console::Console& console, std::int16_t limit) {
  const auto value = EnterCount(console);
  if (!value) {
    InputError(console, kFormatErrorMessage);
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
