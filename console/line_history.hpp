#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/screen.hpp"

namespace quorva::console {

// What identifies a prompt: the text on the cursor row left of the cursor, with every run of
// digits counted as one, so that a prompt that shows a value computed from earlier answers (a
// minimum payment) stays the same prompt. Empty where a line starts on an empty row.
std::u32string PromptAt(const Screen& screen);

// The lines typed at each prompt in this run, newest last, for Up and Down to bring back.
// Nothing is written anywhere: the history ends with the program.
class LineHistory {
 public:
  // A new line is started at `prompt`; browsing starts after its newest line. An empty prompt
  // (the reader waiting on the next row after an empty line) continues the one before.
  void Begin(std::u32string prompt);
  // The line before the one shown (Up); empty when there is none further back.
  std::optional<std::u32string> Older();
  // The line after the one shown (Down), an empty line past the newest; empty when the new
  // line is already shown.
  std::optional<std::u32string> Newer();
  // Keeps a line ended with Enter, unless it holds nothing but blanks or repeats the newest.
  void Remember(std::u32string_view line);

 private:
  std::map<std::u32string, std::vector<std::u32string>> lines_;
  std::u32string prompt_;
  std::size_t shown_ = 0;  // index of the line shown; the count of lines: the new line
};

}  // namespace quorva::console
