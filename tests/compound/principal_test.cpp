#include "compound/principal.hpp"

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
  PrincipalCase values;
  FindPrincipal(s, values);
};

TEST(Principal, PrintedPrincipalCarriesTheReal6GrowthFactor) {
  struct Case {
    TypedLines lines;
    const char* principal;  // row 12
  };
  const Case cases[] = {
      // Exactly 1,000,000 / 1.05^10 is 613913.25354076: the Real6 factor moves the sixth
      // decimal on.
      {{"1000000", "5", "10"}, "                C =     613913.25354475"},
      // About 6.05e-27.
      {{"1000000000", "50", "200"}, "                C =          0.00000000"},
      {{"1000", "5", "1"}, "                C =        952.38095238"},
      // A rate that vanishes in Real6 leaves C = M.
      {{"1000", "1e-15", "200"}, "                C =       1000.00000000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines[0]);
    ExpectRows(c.lines, {{12, c.principal}}, kScreen);
  }
  const Extended exact = 1000000.0L / powl(1.05L, 10);
  EXPECT_EQ(FormatReal(exact, 19, 8), "    613913.25354076");
  EXPECT_NEAR(static_cast<double>(ComputePrincipal(1000000000.0L, 50.0L, 200)), 6.0499e-27, 1e-30);
}

TEST(Principal, LimitsAcceptTheBoundAndRestartOtherwise) {
  const std::string first_prompt = "  Inserire il montante (max. 1'000'000'000):";
  struct Case {
    TypedLines lines;
    std::string_view message;
  };
  const Case cases[] = {
      {{"1000000000.5"}, shell::kAboveLimitMessage},
      {{"0"}, shell::kNotPositiveMessage},
      {{"1000", "50.0001"}, shell::kAboveLimitMessage},
      {{"1000", "0"}, shell::kNotPositiveMessage},
      {{"1000", "5", "201"}, shell::kAboveLimitMessage},
      {{"1000", "5", "0"}, shell::kNotPositiveMessage},
      {{"1000", "5", "10.5"}, shell::kFormatErrorMessage},
      // Beyond the 16-bit range: refused, never taken as another count.
      {{"1000", "5", "65546"}, shell::kAboveLimitMessage},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines.back());
    ExpectRefused(c.lines, c.message, 3, first_prompt, kScreen);
  }
  ExpectRows({"1000000000", "50", "200"},
             {{8, "                M = 1000000000"},
              {9, "                n =        200"},
              {10, "                i =         50.00 %"}},
             kScreen);
}

TEST(Principal, ScreenLayoutColoursAndActionLines) {
  ScriptedRun run;
  PrincipalCase values;
  TypeLines(run, {"1000000", "5", "10"});
  EXPECT_FALSE(run.Run([&](shell::Session& s) { PrincipalProblem(s, values); }));
  EXPECT_EQ(run.Row(1), "                            RICERCA DEL PRINCIPALE");
  EXPECT_EQ(run.ColourAt(29, 1), 14);
  EXPECT_EQ(run.Row(3), "  Inserire il montante (max. 1'000'000'000):  1000000");
  EXPECT_EQ(run.Row(4), "  Inserire il tasso di interesse periodico in percentuale (max. 50):  5");
  EXPECT_EQ(run.ColourAt(34, 4), 15);
  EXPECT_EQ(run.ColourAt(44, 4), 2);
  EXPECT_EQ(run.Row(5), "  Inserire il numero di pagamenti (intero, max. 200):  10");
  EXPECT_EQ(run.Row(8), "                M =    1000000");
  EXPECT_EQ(run.Row(9), "                n =         10");
  EXPECT_EQ(run.Row(10), "                i =          5.00 %");
  EXPECT_EQ(run.Row(12), "                C =     613913.25354475");
  EXPECT_EQ(run.ColourAt(17, 12), 14);
  EXPECT_EQ(run.ColourAt(17, 10), 2);
  for (int row : {6, 7, 11, 13, 14, 15, 16, 17, 18, 19, 22, 25})
    EXPECT_EQ(run.Row(row), "") << row;
  EXPECT_EQ(run.Row(20), "                F          per salvare su Faldone");
  EXPECT_EQ(run.Row(21), "                S          per Stampare");
  EXPECT_EQ(run.ColourAt(40, 21), 2);  // the trailing blank is written
  EXPECT_EQ(run.Row(23), "                M          per tornare al Menù precedente");
  EXPECT_EQ(run.Row(24), "                qualsiasi  per ripetere");
  EXPECT_EQ(run.ColourAt(17, 23), 5);
  EXPECT_FALSE(run.screen().CursorVisible());
  EXPECT_EQ(run.screen().CursorColumn(), 80);
  EXPECT_EQ(run.screen().CursorRow(), 25);
}

TEST(Principal, ReportScAfterFShowsTheSameDigitsAsTheScreen) {
  ScriptedRun run;
  PrincipalCase values;
  TypeLines(run, {"1000000", "5", "10"});
  run.keys().Type("F");
  EXPECT_FALSE(run.Run([&](shell::Session& s) { PrincipalProblem(s, values); }));
  const std::string report = CrLfLines({
      "",
      "       ---SC---SC---SC---SC---SC---SC---SC---SC",
      "",
      "       M =    1000000",
      "       n =         10",
      "       i =          5.00 %",
      "",
      "       C =     613913.25354475",
      "",
  });
  EXPECT_EQ(run.dir().Read("stampa.tmp"), report);
  EXPECT_EQ(run.dir().Read("uscita.txt"), report);
}

}  // namespace
}  // namespace quorva::compound
