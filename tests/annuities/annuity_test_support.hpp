#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/scripted_run.hpp"

namespace quorva::annuities::testing {

// Types each line and Enter.
inline void TypeLines(quorva::testing::ScriptedRun& run, const std::vector<const char*>& lines) {
  for (const char* line : lines)
    run.keys().TypeLine(line);
}

// The row showing an input-error message (8 blanks before it), or 0.
inline int MessageRow(const quorva::testing::ScriptedRun& run, std::string_view message) {
  std::string text = "        " + std::string(message);
  while (!text.empty() && text.back() == ' ')
    text.pop_back();
  for (int row = 1; row <= console::kRows; ++row) {
    if (run.Row(row) == text) return row;
  }
  return 0;
}

// Typing `lines` into `screen` shows `message` blinking on `row`, above the request to press
// Enter; after a key (a letter, which is no choice here) the screen starts again with
// `first_prompt` on row 4 waiting for a new line.
template <typename Screen>
void ExpectRefusal(const std::vector<const char*>& lines, Screen screen, std::string_view message,
                   int row, std::string_view first_prompt) {
  {
    quorva::testing::ScriptedRun run;
    TypeLines(run, lines);
    EXPECT_FALSE(run.Run(screen));
    EXPECT_EQ(MessageRow(run, message), row);
    EXPECT_EQ(run.ColourAt(9, row), 139);
    EXPECT_EQ(run.Row(row + 2), "        Premere <Invio> e reinserire i dati");
    EXPECT_TRUE(run.screen().CursorVisible());
  }
  {
    quorva::testing::ScriptedRun run;
    TypeLines(run, lines);
    run.keys().Press('m');
    EXPECT_FALSE(run.Run(screen));
    EXPECT_EQ(run.Row(4), first_prompt);
    EXPECT_EQ(run.Row(5), "");
    EXPECT_EQ(MessageRow(run, message), 0);
  }
}

}  // namespace quorva::annuities::testing
