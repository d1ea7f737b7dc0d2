#include "compound/period_count.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "numeric/number_format.hpp"
#include "tests/compound/screen_cases.hpp"
#include "tests/support/scripted_run.hpp"

namespace quorva::compound {
namespace {

using testing::CrLfLines;
using testing::ScriptedRun;

const auto kScreen = [](shell::Session& s) {
  PeriodCountCase values;
  FindPeriodCount(s, values);
};

TEST(PeriodCount, PrintedPeriodsMatchTheLogarithmQuotient) {
  struct Case {
    TypedLines lines;
    std::vector<RowText> rows;
  };
  const Case cases[] = {
      {{"1000", "5", "2000"}, {{13, "                n =         14.20669908"}}},
      {{"100", "1", "150"}, {{13, "                n =         40.74890716"}}},
      // Both bounds; M needs more than its 10 columns and is never cut.
      {{"1", "100", "100000000000"},
       {{11, "                M = 100000000000"}, {13, "                n =         36.54120904"}}},
      {{"1000", "5", "1000"}, {{13, "                n =          0.00000000"}}},
      // A montante below the principal is accepted and gives a negative n.
      {{"1000", "10", "500"}, {{13, "                n =         -7.27254090"}}},
      // C and M are shown without their decimals, rounded.
      {{"999.5", "5", "2000.4"},
       {{9, "                C =       1000"}, {11, "                M =       2000"}}},
      // The smallest rate that still moves 1 + i: one unit in the last place of 1, so n is
      // Ln 2 * 2^63, printed with its 18 significant digits and zeros.
      {{"1000", "6e-18", "2000"}, {{13, "                n = 6393154322601327830.00000000"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.lines[0]) + " " + c.lines[1] + " " + c.lines[2]);
    ExpectRows(c.lines, c.rows, kScreen);
  }
}

TEST(PeriodCount, TheQuotientIsTakenInExtendedPrecision) {
  // No Real6 on this screen: the result agrees with the extended quotient to its last bits.
  const Extended n = ComputePeriodCount(1000.0L, 5.0L, 2000.0L).value();
  EXPECT_LT(fabsl(n - logl(2.0L) / logl(1.05L)), 1e-16L);
}

TEST(PeriodCount, LimitsAndARateThatVanishesBesideOne) {
  const std::string first_prompt = "  Inserire il principale (max. 100'000'000):";
  struct Case {
    TypedLines lines;
    std::string_view message;
  };
  const Case cases[] = {
      {{"100000000.01"}, shell::kAboveLimitMessage},
      {{"0"}, shell::kNotPositiveMessage},
      {{"-5"}, shell::kNotPositiveMessage},
      {{"1000", "100.001"}, shell::kAboveLimitMessage},
      {{"1000", "0"}, shell::kNotPositiveMessage},
      {{"1000", "5", "100000000000.5"}, shell::kAboveLimitMessage},
      {{"1000", "5", "0"}, shell::kNotPositiveMessage},
      {{"1000", "5", "2,5"}, shell::kFormatErrorMessage},
      // 1 + i equals 1: Ln(1 + i) is 0 and no number of periods follows.
      {{"1000", "5e-18", "2000"},
       " Tasso troppo piccolo: il numero dei periodi non è calcolabile "},
      {{"1000", "1e-4000", "1000"},
       " Tasso troppo piccolo: il numero dei periodi non è calcolabile "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines.back());
    ExpectRefused(c.lines, c.message, 3, first_prompt, kScreen);
  }
  ExpectRows({"100000000", "100", "100000000000"},
             {{13, "                n =          9.96578428"}}, kScreen);
}

TEST(PeriodCount, ScreenLayoutColoursAndActionLines) {
  ScriptedRun run;
  PeriodCountCase values;
  TypeLines(run, {"1000", "5", "2000"});
  EXPECT_FALSE(run.Run([&](shell::Session& s) { PeriodCountProblem(s, values); }));
  EXPECT_EQ(run.Row(1), "                         RICERCA DEL NUMERO DEI PERIODI");
  EXPECT_EQ(run.ColourAt(26, 1), 14);
  EXPECT_EQ(run.Row(3), "  Inserire il principale (max. 100'000'000):  1000");
  EXPECT_EQ(run.Row(4), "  Inserire il tasso di interesse periodico in percentuale (max. 100):  5");
  EXPECT_EQ(run.ColourAt(34, 4), 15);
  EXPECT_EQ(run.ColourAt(44, 4), 2);
  EXPECT_EQ(run.Row(5), "  Inserire il montante (max. 100'000'000'000):  2000");
  EXPECT_EQ(run.Row(9), "                C =       1000");
  EXPECT_EQ(run.Row(10), "                i =          5.00 %");
  EXPECT_EQ(run.Row(11), "                M =       2000");
  EXPECT_EQ(run.Row(13), "                n =         14.20669908");
  EXPECT_EQ(run.ColourAt(17, 13), 14);
  EXPECT_EQ(run.ColourAt(17, 11), 2);
  for (int row : {6, 7, 8, 12, 14, 15, 16, 17, 18, 21, 24, 25})
    EXPECT_EQ(run.Row(row), "") << row;
  EXPECT_EQ(run.Row(19), "                F          per salvare su Faldone");
  EXPECT_EQ(run.Row(20), "                S          per Stampare");
  // This screen writes the S line without its trailing blank: the cell keeps the colour of
  // the cleared screen.
  EXPECT_EQ(run.ColourAt(40, 20), 7);
  EXPECT_EQ(run.Row(22), "                M          per tornare al Menù precedente");
  EXPECT_EQ(run.Row(23), "                qualsiasi  per ripetere");
  EXPECT_EQ(run.ColourAt(17, 19), 5);
  EXPECT_FALSE(run.screen().CursorVisible());
  EXPECT_EQ(run.screen().CursorColumn(), 80);
  EXPECT_EQ(run.screen().CursorRow(), 25);
}

TEST(PeriodCount, ReportSnAfterF) {
  ScriptedRun run;
  PeriodCountCase values;
  TypeLines(run, {"1000", "10", "500"});
  run.keys().Type("f");
  EXPECT_FALSE(run.Run([&](shell::Session& s) { PeriodCountProblem(s, values); }));
  const std::string report = CrLfLines({
      "",
      "       ---SN---SN---SN---SN---SN---SN---SN---SN",
      "",
      "       C =       1000",
      "       i =         10.00 %",
      "       M =        500",
      "",
      "       n =         -7.27254090",
      "",
  });
  EXPECT_EQ(run.dir().Read("stampa.tmp"), report);
  EXPECT_EQ(run.dir().Read("uscita.txt"), report);
}

TEST(PeriodCount, ARepeatAsksEverythingAgainAndTheReportFollowsTheLastRun) {
  ScriptedRun run;
  PeriodCountCase values;
  TypeLines(run, {"1000", "10", "500"});
  run.keys().Press(console::kEnter);
  TypeLines(run, {"1000", "5", "2000"});
  run.keys().Type("fm");
  EXPECT_TRUE(run.Run([&](shell::Session& s) { PeriodCountProblem(s, values); }));
  EXPECT_NE(run.dir().Read("uscita.txt").find("       n =         14.20669908\r\n"),
            std::string::npos);
  EXPECT_EQ(run.dir().Read("uscita.txt").find("-7.27"), std::string::npos);
}

}  // namespace
}  // namespace quorva::compound
