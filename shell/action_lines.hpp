#pragma once

namespace quorva::shell {

// How a screen lays out the four action lines after its result (shell/result_actions.hpp
// writes them); plain data, so a problem description can name it without the console.
struct ActionLines {
  int empty_lines = 0;               // written before the first action line
  bool print_trailing_blank = true;  // "          per Stampare " or without its last blank
  bool end_last_line = true;         // false where the last line would scroll the screen
};

}  // namespace quorva::shell
