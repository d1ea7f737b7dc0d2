#include "compound/periodic_rate.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "numeric/number_format.hpp"
#include "tests/compound/screen_cases.hpp"
#include "tests/support/scripted_run.hpp"

namespace quorva::compound {
namespace {

using numeric::FormatReal;
using testing::CrLfLines;
using testing::ScriptedRun;

const auto kScreen = [](shell::Session& s) {
  PeriodicRateCase values;
  FindPeriodicRate(s, values);
};

std::string PeriodicRow(const char* value) {
  return std::string("      Tasso periodico equivalente     :  ") + value + " %";
}

std::string NominalRow(const char* value, const char* m) {
  return std::string("      Tasso nominale annuo equivalente:  ") + value + " % risc. " + m +
         " volte l'anno";
}

TEST(PeriodicRate, PrintedRatesCarryTheReal6Root) {
  struct Case {
    TypedLines lines;  // m, I%
    const char* periodic;
    const char* nominal;
    const char* m;  // in width 2
  };
  const Case cases[] = {
      {{"12", "12"}, "  0.94887929", " 11.38655152", "12"},
      {{"2", "10.25"}, "  5.00000000", " 10.00000000", " 2"},
      {{"1", "5"}, "  5.00000000", "  5.00000000", " 1"},
      // Exactly 4.87934252: the Real6 rounding shows from the seventh decimal.
      {{"365", "5"}, "  0.01336806", "  4.87934249", "365"},
      // Both bounds.
      {{"365", "1000"}, "  0.65912031", "240.57891277", "365"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.lines[0]) + " " + c.lines[1]);
    ExpectRows(c.lines, {{13, PeriodicRow(c.periodic)}, {14, NominalRow(c.nominal, c.m)}}, kScreen);
  }
  EXPECT_EQ(FormatReal(365.0L * (powl(1.05L, 1.0L / 365.0L) - 1.0L) * 100.0L, 12, 8),
            "  4.87934252");
}

TEST(PeriodicRate, LimitsAcceptTheBoundAndRestartOtherwise) {
  const std::string first_prompt = " Numero di periodi in un anno (intero, max. 365) :";
  struct Case {
    TypedLines lines;
    std::string_view message;
  };
  const Case cases[] = {
      {{"366"}, shell::kAboveLimitMessage},      {{"0"}, shell::kNotPositiveMessage},
      {{"1e2"}, shell::kFormatErrorMessage},     {{"12", "1000.001"}, shell::kAboveLimitMessage},
      {{"12", "0"}, shell::kNotPositiveMessage},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines.back());
    ExpectRefused(c.lines, c.message, 4, first_prompt, kScreen);
  }
}

TEST(PeriodicRate, ScreenLayoutAndALastActionLineThatDoesNotScroll) {
  ScriptedRun run;
  PeriodicRateCase values;
  TypeLines(run, {"12", "12"});
  EXPECT_FALSE(run.Run([&](shell::Session& s) { PeriodicRateProblem(s, values); }));
  EXPECT_EQ(run.Row(2), "      RICERCA DEL TASSO PERIODICO EQUIVALENTE A UN TASSO EFFETTIVO ANNUO");
  EXPECT_EQ(run.ColourAt(7, 2), 14);
  EXPECT_EQ(run.ColourAt(25, 2), 15);
  EXPECT_EQ(run.ColourAt(35, 2), 14);
  EXPECT_EQ(run.Row(4), " Numero di periodi in un anno (intero, max. 365) :  12");
  EXPECT_EQ(run.Row(5), " Tasso annuo effettivo in percentuale (max. 1000):  12");
  EXPECT_EQ(run.ColourAt(2, 5), 2);
  EXPECT_EQ(run.Row(10), "      Tasso effettivo annuo           :   12.00    %");
  EXPECT_EQ(run.Row(11), "      Durata del periodo              :    1/12 di anno");
  EXPECT_EQ(run.Row(13), PeriodicRow("  0.94887929"));
  EXPECT_EQ(run.Row(14), NominalRow(" 11.38655152", "12"));
  EXPECT_EQ(run.ColourAt(7, 13), 14);
  EXPECT_EQ(run.ColourAt(7, 14), 2);
  EXPECT_EQ(run.ColourAt(7, 11), 2);
  for (int row : {1, 3, 6, 7, 8, 9, 12, 15, 16, 17, 18, 19, 20, 23})
    EXPECT_EQ(run.Row(row), "") << row;
  quorva::testing::ExpectActionLines(run, 21);
}

TEST(PeriodicRate, ReportSpAfterFUsesItsOwnWording) {
  ScriptedRun run;
  PeriodicRateCase values;
  TypeLines(run, {"365", "1000"});
  run.keys().Type("f");
  EXPECT_FALSE(run.Run([&](shell::Session& s) { PeriodicRateProblem(s, values); }));
  const std::string report = CrLfLines({
      "",
      "       ---SP---SP---SP---SP---SP---SP---SP---SP",
      "",
      "       Tasso effettivo annuo:             1000.00    %",
      "       Durata del periodo   :                1/365 di anno",
      "",
      "       Tasso periodico equivalente:         0.65912031 %",
      "",
      "       Tasso nominale annuo equivalente:  240.57891277 % risc. 365 volte l'anno",
      "",
  });
  EXPECT_EQ(run.dir().Read("stampa.tmp"), report);
  EXPECT_EQ(run.dir().Read("uscita.txt"), report);
  // Saving leaves the screen as it was: no scroll moved the action lines.
  EXPECT_EQ(run.Row(25), "                qualsiasi  per ripetere");
}

}  // namespace
}  // namespace quorva::compound
