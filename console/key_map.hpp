#pragma once

#include "console/key.hpp"

namespace quorva::console {

// The key for a character read from the terminal: both line ends are Enter, DEL and BS are
// Backspace; what is no Unicode scalar value counts as a key without a character.
constexpr Key KeyFromCharacter(char32_t ch) {
  switch (ch) {
    case U'\n':
    case U'\r':
      return kEnter;
    case 8:
    case 127:
      return kBackspace;
    default:
      break;
  }
  if (ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) return kNoCharacter;
  return ch;
}

}  // namespace quorva::console
