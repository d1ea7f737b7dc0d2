#pragma once

#include <string>
#include <vector>

#include "console/screen.hpp"

namespace quorva::console {

constexpr bool FitsScreen(int terminal_columns, int terminal_rows) {
  return terminal_columns >= kColumns && terminal_rows >= kRows;
}

// One line of the message shown while the terminal is too small, at a 0-based position.
struct MessageLine {
  int row = 0;
  int column = 0;
  std::u32string text;

  friend bool operator==(const MessageLine&, const MessageLine&) = default;
};

// The message for a terminal of the given size: wrapped at blanks to its width and centred, the
// lines that do not fit its height left out. Nothing lies outside the terminal.
std::vector<MessageLine> SizeMessage(int terminal_columns, int terminal_rows);

}  // namespace quorva::console
