#pragma once

#include <cstdint>

namespace quorva::console {

// One key as the program sees it: a Unicode code point for characters, the classic control
// codes for the editing keys, and values above the Unicode range for keys with no character.
using Key = char32_t;

inline constexpr Key kBackspace = 8;
inline constexpr Key kTab = 9;
inline constexpr Key kEnter = 13;
inline constexpr Key kEscape = 27;

// Keys that produce no character (cursor keys, function keys, ...) lie above the Unicode range.
// No menu key has a character there, so what the program does with them is its own: help,
// the chart of a plan, recalling values. kNoCharacter stands for every other one of them.
inline constexpr Key kNoCharacter = 0x110000;
inline constexpr Key kF1 = 0x110001;
inline constexpr Key kF2 = 0x110002;
inline constexpr Key kF3 = 0x110003;
inline constexpr Key kUp = 0x110010;
inline constexpr Key kDown = 0x110011;

constexpr bool HasNoCharacter(Key key) {
  return key >= kNoCharacter;
}

// Upper case of an ASCII letter; any other key is returned unchanged (no other folding).
constexpr Key UpperAscii(Key key) {
  return (key >= 'a' && key <= 'z') ? key - 32 : key;
}

}  // namespace quorva::console
