/*
 * Types lines into an input screen and checks how it refuses them. ExpectRefusal runs the screen
 * once to see the message, then again with a dismissing key to see the form start over.
 */
#include "tests/support/screen_checks.hpp"

#include <gtest/gtest.h>

namespace quorva::testing {
namespace {

constexpr int kMessageColour = 11 + console::kBlink;

// The row showing `shown`, or 0.
int RowShowing(const ScriptedRun& run, const std::string& shown) {
  // Rows count from 1, which leaves 0 free to mean that no row matches exactly.
  for (int row = 1; row <= console::kRows; ++row) {
    if (run.Row(row) == shown) return row;
  }
  return 0;
}

}  // namespace

void TypeLines(ScriptedRun& run, const TypedLines& lines) {
  for (const char* line : lines)
    run.keys().TypeLine(line);
}

void ExpectRefusal(const std::function<void(shell::Session&)>& screen, const TypedLines& lines,
                   std::string_view message, int row, int first_prompt_row,
                   std::string_view first_prompt) {
  // Screen rows are compared without trailing blanks, so the expected text is trimmed too; an
  // all-blank one becomes empty, since npos + 1 is 0.
  std::string shown = "        " + std::string(message);
  shown.erase(shown.find_last_not_of(' ') + 1);
  {
    ScriptedRun run;
    TypeLines(run, lines);
    EXPECT_FALSE(run.Run(screen));
    EXPECT_EQ(RowShowing(run, shown), row);
    EXPECT_EQ(run.ColourAt(9, row), kMessageColour);
    EXPECT_EQ(run.ColourAt(10, row), kMessageColour);
    EXPECT_EQ(run.Row(row + 2), "        Premere <Invio> e reinserire i dati");
    EXPECT_TRUE(run.screen().CursorVisible());
  }
  // The text names only the Enter key, but a letter must dismiss the message too.
  for (const console::Key dismiss : {console::kEnter, console::Key{'m'}}) {
    SCOPED_TRACE("dismissed with key " + std::to_string(dismiss));
    ScriptedRun run;
    TypeLines(run, lines);
    run.keys().Press(dismiss);
    EXPECT_FALSE(run.Run(screen));
    EXPECT_EQ(run.Row(first_prompt_row), first_prompt);
    // An empty row below the first prompt shows that the later prompts and answers were cleared.
    EXPECT_EQ(run.Row(first_prompt_row + 1), "");
    EXPECT_EQ(RowShowing(run, shown), 0);
    EXPECT_TRUE(run.screen().CursorVisible());
  }
}

}  // namespace quorva::testing
