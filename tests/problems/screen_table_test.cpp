#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "compound/compound_problems.hpp"
#include "output/cp437.hpp"
#include "shell/number_reader.hpp"
#include "shell/problem_screen.hpp"
#include "tests/problems/screen_table.hpp"
#include "tests/support/problem_results.hpp"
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
  return output::EncodeCp437(CrLfLines(c.report));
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

TEST(ProblemScreens, PrintThenSaveBothActOnTheSameReport) {
  for (const ScreenCase& c : ScreenTable()) {
    SCOPED_TRACE(Code(c));
    ScriptedRun run;
    TypeLines(run, ReportTyped(c));
    run.keys().Type("sf");
    EXPECT_FALSE(run.Run(ProblemScreen(c)));
    ASSERT_EQ(run.printer().printed.size(), 1u);
    EXPECT_EQ(run.printer().printed[0], ReportPrinted(c));
    EXPECT_EQ(run.dir().Read("uscita.txt"), ReportBytes(c));
    EXPECT_EQ(run.Row(c.actions_row + 4), "                qualsiasi  per ripetere");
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

// The words of typed lines as the screen reads them: the first word of each line.
std::vector<std::string> Words(const TypedLines& typed) {
  std::vector<std::string> words;
  for (const char* line : typed) {
    if (auto word = shell::FirstWord(line)) words.emplace_back(*word);
  }
  return words;
}

// What the value loop says without a screen of values typed up to a refusal: the message of
// the first value the reader, the checks or the prompts refuse, or else the compute's once all
// are there.
std::string_view PureRefusal(const shell::Problem& problem, const TypedLines& typed) {
  const shell::Dialogue dialogue = testing::SolveTyped(problem, Words(typed));
  if (const auto* refusal = std::get_if<shell::Refusal>(&dialogue)) return refusal->message;
  return {};
}

// Without a screen, as the command line uses them: the same refusals and the same rows.
TEST(ProblemScreens, ThePureFunctionsRefuseAsTheScreenDoes) {
  for (const ScreenCase& c : ScreenTable()) {
    for (const Refused& r : c.refusals) {
      SCOPED_TRACE(Code(c) + " " + r.typed.front() + " ... " + r.typed.back());
      EXPECT_EQ(PureRefusal(c.problem(), r.typed), r.message);
    }
  }
}

TEST(ProblemScreens, ThePureFunctionsWriteTheRowsOfTheScreen) {
  for (const ScreenCase& c : ScreenTable()) {
    std::vector<Solved> all = c.solved;
    all.push_back({c.typed, c.rows});
    for (const Solved& s : all) {
      SCOPED_TRACE(Code(c) + " " + s.typed.front() + " ... " + s.typed.back());
      const shell::Problem& problem = c.problem();
      const shell::Case worked = testing::CaseOf(problem, Words(s.typed));
      const std::vector<numeric::Extended>& values = worked.values;
      std::vector<std::string> texts;
      for (const shell::Line& line : problem.rows)
        texts.push_back(LineText(line, worked));
      // Every expected row below the prompts is one of the problem's rows.
      const int last_prompt_row = c.first_prompt_row + static_cast<int>(values.size()) - 1;
      for (const RowText& r : s.rows) {
        if (r.row <= last_prompt_row || r.text.empty()) continue;
        EXPECT_NE(std::find(texts.begin(), texts.end(), r.text), texts.end()) << r.text;
      }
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
