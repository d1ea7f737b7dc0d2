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

// Keys that produce no character (cursor keys, function keys, ...): no menu gives them a
// meaning, so one value stands for all of them.
inline constexpr Key kNoCharacter = 0x110000;

// Upper case of an ASCII letter; any other key is returned unchanged (no other folding).
constexpr Key UpperAscii(Key key) {
  return (key >= 'a' && key <= 'z') ? key - 32 : key;
}

}  // namespace quorva::console
