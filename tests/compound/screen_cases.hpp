#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "shell/entry.hpp"
#include "tests/support/scripted_run.hpp"

namespace quorva::compound {

// One line typed per prompt, up to the one the case is about.
using TypedLines = std::vector<const char*>;

inline void TypeLines(testing::ScriptedRun& run, const TypedLines& lines) {
  for (const char* line : lines)
    run.keys().TypeLine(line);
}

// A refused value: the message box below the last typed line (its message blinking in light
// cyan), and after the key that dismisses it the screen starts over at its first prompt.
// `first_prompt_row` is the row of the first prompt, `first_prompt` its text.
template <typename Routine>
void ExpectRefused(const TypedLines& lines, std::string_view message, int first_prompt_row,
                   const std::string& first_prompt, Routine routine) {
  std::string shown = "        " + std::string(message);
  shown.erase(shown.find_last_not_of(' ') + 1);
  const int message_row = first_prompt_row + static_cast<int>(lines.size()) + 1;
  {
    testing::ScriptedRun run;
    TypeLines(run, lines);
    EXPECT_FALSE(run.Run(routine));
    EXPECT_EQ(run.Row(message_row), shown);
    EXPECT_EQ(run.ColourAt(10, message_row), 11 + console::kBlink);
    EXPECT_EQ(run.Row(message_row + 2), "        Premere <Invio> e reinserire i dati");
  }
  {
    testing::ScriptedRun run;
    TypeLines(run, lines);
    run.keys().Press(console::kEnter);
    EXPECT_FALSE(run.Run(routine));
    EXPECT_EQ(run.Row(first_prompt_row), first_prompt);
    EXPECT_EQ(run.Row(first_prompt_row + 1), "");
    EXPECT_TRUE(run.screen().CursorVisible());
  }
}

// Row number and its whole text.
struct RowText {
  int row;
  std::string text;
};

template <typename Routine>
void ExpectRows(const TypedLines& lines, const std::vector<RowText>& rows, Routine routine) {
  testing::ScriptedRun run;
  TypeLines(run, lines);
  EXPECT_TRUE(run.Run(routine));
  for (const auto& r : rows)
    EXPECT_EQ(run.Row(r.row), r.text) << "row " << r.row;
}

}  // namespace quorva::compound
