#include <gtest/gtest.h>

#include <string>

#include "compound/compound_problems.hpp"
#include "shell/cp437.hpp"
#include "shell/problem_screen.hpp"
#include "tests/problems/screen_table.hpp"
#include "tests/support/scripted_run.hpp"

namespace quorva::testing {
namespace {

// The screen with its result actions, on a case of its own.
auto ProblemScreen(const ScreenCase& c) {
  return [&c](shell::Session& s) {
    shell::Case worked;
    shell::RunProblem(s, c.problem(), worked);
  };
}

// The dialogue and the result rows only.
auto Dialogue(const ScreenCase& c) {
  return [&c](shell::Session& s) {
    shell::Case worked;
    shell::SolveOnScreen(s, c.problem(), worked);
  };
}

const TypedLines& ReportTyped(const ScreenCase& c) {
  return c.report_typed.empty() ? c.typed : c.report_typed;
}

std::string ReportBytes(const ScreenCase& c) {
  return shell::EncodeCp437(CrLfLines(c.report));
}

std::string ReportPrinted(const ScreenCase& c) {
  std::string text;
  for (const std::string& line : c.report)
    text += line + "\n";
  return text;
}

std::string Code(const ScreenCase& c) {
  return std::string(c.problem().code);
}

TEST(ProblemScreens, RowsColoursAndActionLines) {
  for (const ScreenCase& c : ScreenTable()) {
    SCOPED_TRACE(Code(c));
    ScriptedRun run;
    TypeLines(run, c.typed);
    EXPECT_FALSE(run.Run(ProblemScreen(c)));
    for (const RowText& r : c.rows)
      EXPECT_EQ(run.Row(r.row), r.text) << "row " << r.row;
    for (const CellColour& cell : c.colours)
      EXPECT_EQ(run.ColourAt(cell.column, cell.row), cell.colour)
          << "column " << cell.column << ", row " << cell.row;
    for (int row : c.empty_rows)
      EXPECT_EQ(run.Row(row), "") << "row " << row;
    ExpectActionLines(run, c.actions_row);
  }
}

TEST(ProblemScreens, EveryFAppendsTheWholeReportAndTheActionLinesStay) {
  for (const ScreenCase& c : ScreenTable()) {
    SCOPED_TRACE(Code(c));
    ScriptedRun run;
    TypeLines(run, ReportTyped(c));
    run.keys().Type("fF");
    EXPECT_FALSE(run.Run(ProblemScreen(c)));
    EXPECT_EQ(run.dir().Read("stampa.tmp"), ReportBytes(c));
    EXPECT_EQ(run.dir().Read("uscita.txt"), ReportBytes(c) + ReportBytes(c));
    // The next key is read at once, and no scroll moved the action lines.
    EXPECT_EQ(run.Row(c.actions_row + 4), "                qualsiasi  per ripetere");
  }
}

TEST(ProblemScreens, PrintSendsTheSameReportAsUtf8AndMGoesBack) {
  for (const ScreenCase& c : ScreenTable()) {
    SCOPED_TRACE(Code(c));
    ScriptedRun run;
    TypeLines(run, ReportTyped(c));
    run.keys().Type("sm");
    EXPECT_TRUE(run.Run(ProblemScreen(c)));
    ASSERT_EQ(run.printer().printed.size(), 1u);
    EXPECT_EQ(run.printer().printed[0], ReportPrinted(c));
    EXPECT_FALSE(run.dir().Exists("uscita.txt"));
  }
}

TEST(ProblemScreens, AnyOtherKeyRepeatsFromAClearedScreen) {
  for (const ScreenCase& c : ScreenTable()) {
    SCOPED_TRACE(Code(c));
    ScriptedRun run;
    TypeLines(run, c.typed);
    run.keys().Press(console::kEnter);
    EXPECT_FALSE(run.Run(ProblemScreen(c)));
    EXPECT_EQ(run.Row(c.first_prompt_row), c.first_prompt);
    // Nothing below the prompts is left of the first run.
    const int last_prompt_row = c.first_prompt_row + static_cast<int>(c.typed.size()) - 1;
    for (const RowText& r : c.rows) {
      if (r.row > last_prompt_row) {
        EXPECT_EQ(run.Row(r.row), "") << "row " << r.row;
      }
    }
    EXPECT_TRUE(run.screen().CursorVisible());
  }
}

TEST(ProblemScreens, MoreValuesAndTheirResultRows) {
  for (const ScreenCase& c : ScreenTable()) {
    for (const Solved& s : c.solved) {
      SCOPED_TRACE(Code(c) + " " + s.typed.front() + " ... " + s.typed.back());
      ScriptedRun run;
      TypeLines(run, s.typed);
      EXPECT_TRUE(run.Run(Dialogue(c)));
      for (const RowText& r : s.rows)
        EXPECT_EQ(run.Row(r.row), r.text) << "row " << r.row;
    }
  }
}

TEST(ProblemScreens, RefusalsShowTheirMessageAndStartOver) {
  for (const ScreenCase& c : ScreenTable()) {
    for (const Refused& r : c.refusals) {
      SCOPED_TRACE(Code(c) + " " + r.typed.front() + " ... " + r.typed.back());
      ExpectRefusal(Dialogue(c), r.typed, r.message, r.row, c.first_prompt_row, c.first_prompt);
    }
  }
}

// Beside the table: what one screen shows of the driver's loop.
TEST(ProblemScreens, ARepeatAsksEverythingAgainAndTheReportFollowsTheLastRun) {
  ScriptedRun run;
  shell::Case values;
  TypeLines(run, {"1000", "10", "500"});
  run.keys().Press(console::kEnter);
  TypeLines(run, {"1000", "5", "2000"});
  run.keys().Type("fm");
  EXPECT_TRUE(
      run.Run([&](shell::Session& s) { shell::RunProblem(s, compound::ProblemSN(), values); }));
  EXPECT_NE(run.dir().Read("uscita.txt").find("       n =         14.20669908\r\n"),
            std::string::npos);
  EXPECT_EQ(run.dir().Read("uscita.txt").find("-7.27"), std::string::npos);
}

}  // namespace
}  // namespace quorva::testing
