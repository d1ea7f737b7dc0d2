#include "compound/future_value.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "numeric/number_format.hpp"
#include "shell/cp437.hpp"
#include "tests/support/scripted_run.hpp"

namespace quorva::compound {
namespace {

using numeric::FormatReal;
using testing::CrLfLines;
using testing::ScriptedRun;

void TypeValues(ScriptedRun& run, const char* c, const char* i, const char* n) {
  run.keys().TypeLine(c);
  run.keys().TypeLine(i);
  run.keys().TypeLine(n);
}

TEST(FutureValue, TheGrowthFactorCarriesReal6Precision) {
  // 1000 * 1.05^10 = 1628.89462677744140625 exactly; the Real6 factor moves the last decimal.
  const Extended m = ComputeFutureValue(1000.0L, 5.0L, 10);
  EXPECT_NE(FormatReal(m, 19, 8), "      1628.89462678");
  EXPECT_NEAR(static_cast<double>(m), 1628.894626777441, 1e-6);
  // Ten times the relative error of the rounded base stays below 2^-36.
  const Extended exact = 1000.0L * powl(1.05L, 10);
  EXPECT_LT(fabsl(m - exact) / exact, 1.0L / 68719476736.0L);
}

TEST(FutureValue, TheLargestInputsPrintInTheScientificForm) {
  EXPECT_EQ(FormatReal(ComputeFutureValue(100000000.0L, 40.0L, 250), 19, 8),
            " 3.40415181069235438E+0044");
}

TEST(FutureValue, ResultRowsColoursAndActionLines) {
  ScriptedRun run;
  FutureValueCase values;
  TypeValues(run, "1000", "5", "10");
  EXPECT_FALSE(run.Run([&](shell::Session& s) { FutureValueProblem(s, values); }));
  const std::string m = FormatReal(values.montante, 19, 8);
  EXPECT_EQ(run.Row(1), "                             RICERCA DEL MONTANTE");
  EXPECT_EQ(run.ColourAt(30, 1), 14);
  EXPECT_EQ(run.Row(3), "  Inserire il principale (max 100'000'000)           :  1000");
  EXPECT_EQ(run.Row(4), "  Inserire il tasso di interesse periodico (max. 40) :  5");
  EXPECT_EQ(run.ColourAt(34, 4), 15);
  EXPECT_EQ(run.ColourAt(44, 4), 2);
  EXPECT_EQ(run.Row(5), "  Inserire il numero di periodi (Intero, max 250)    :  10");
  EXPECT_EQ(run.Row(9), "                C =       1000");
  EXPECT_EQ(run.Row(10), "                n =         10");
  EXPECT_EQ(run.Row(11), "                i =          5.00 %");
  EXPECT_EQ(run.Row(12), "");
  EXPECT_EQ(run.Row(13), "                M = " + m);
  EXPECT_EQ(run.ColourAt(17, 13), 14);
  EXPECT_EQ(run.ColourAt(17, 11), 2);
  for (int row : {6, 7, 8, 14, 15, 16, 17, 18, 19, 22, 25})
    EXPECT_EQ(run.Row(row), "") << row;
  quorva::testing::ExpectActionLines(run, 20);
}

TEST(FutureValue, LimitsAcceptTheBoundAndRestartOtherwise) {
  struct Case {
    std::vector<const char*> lines;  // typed up to the refused one
    bool accepted;
  };
  const Case cases[] = {
      {{"100000000", "40", "250"}, true},
      {{"100000000.01"}, false},
      {{"0"}, false},
      {{"1000", "40.001"}, false},
      {{"1000", "0"}, false},
      {{"1000", "5", "251"}, false},
      {{"1000", "5", "0"}, false},
      {{"1000", "5", "10.5"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines.back());
    ScriptedRun run;
    FutureValueCase values;
    for (const char* line : c.lines)
      run.keys().TypeLine(line);
    if (!c.accepted) run.keys().Press(console::kEnter);  // dismisses the message
    run.Run([&](shell::Session& s) { FindFutureValue(s, values); });
    if (c.accepted) {
      EXPECT_EQ(run.Row(13), "                M =  3.40415181069235438E+0044");
    } else {
      // The screen started over: title and the first prompt, waiting for a new line.
      EXPECT_EQ(run.Row(3), "  Inserire il principale (max 100'000'000)           :");
      EXPECT_EQ(run.Row(4), "");
      EXPECT_TRUE(run.screen().CursorVisible());
    }
  }
}

TEST(FutureValue, ReportSmIsAppendedWholeOnEveryF) {
  ScriptedRun run;
  FutureValueCase values;
  TypeValues(run, "1000", "5", "10");
  run.keys().Type("fF");
  EXPECT_FALSE(run.Run([&](shell::Session& s) { FutureValueProblem(s, values); }));
  const std::string report = CrLfLines({
      "",
      "       ---SM---SM---SM---SM---SM---SM---SM---SM",
      "",
      "       C =       1000",
      "       n =         10",
      "       i =          5.00 %",
      "",
      "       M = " + FormatReal(values.montante, 19, 8),
      "",
  });
  EXPECT_EQ(run.dir().Read("stampa.tmp"), report);
  EXPECT_EQ(run.dir().Read("uscita.txt"), report + report);
  // The action lines stay and the next key is read at once.
  EXPECT_EQ(run.Row(24), "                qualsiasi  per ripetere");
}

TEST(FutureValue, PrintSendsTheSameReportAsUtf8AndMGoesBack) {
  ScriptedRun run;
  FutureValueCase values;
  TypeValues(run, "1000", "5", "10");
  run.keys().Type("sm");
  EXPECT_TRUE(run.Run([&](shell::Session& s) { FutureValueProblem(s, values); }));
  ASSERT_EQ(run.printer().printed.size(), 1u);
  EXPECT_EQ(run.printer().printed[0].substr(0, 49),
            "\n       ---SM---SM---SM---SM---SM---SM---SM---SM\n");
  EXPECT_FALSE(run.dir().Exists("uscita.txt"));
}

TEST(FutureValue, AnyOtherKeyRepeatsFromAClearedScreen) {
  ScriptedRun run;
  FutureValueCase values;
  TypeValues(run, "1000", "5", "10");
  run.keys().Press(console::kEnter);
  EXPECT_FALSE(run.Run([&](shell::Session& s) { FutureValueProblem(s, values); }));
  EXPECT_EQ(run.Row(3), "  Inserire il principale (max 100'000'000)           :");
  EXPECT_EQ(run.Row(9), "");
}

}  // namespace
}  // namespace quorva::compound
