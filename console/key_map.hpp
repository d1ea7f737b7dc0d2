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

// The key for a curses key code with no character; the few the program gives a meaning to keep
// their name, every other one is the same key without a character.
constexpr Key KeyFromFunctionCode(int code, int f1, int up, int down) {
  if (code == f1) return kF1;
  if (code == f1 + 1) return kF2;
  if (code == f1 + 2) return kF3;
  if (code == up) return kUp;
  if (code == down) return kDown;
  return kNoCharacter;
}

}  // namespace quorva::console
