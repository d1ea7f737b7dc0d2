#include "compound/interest_rate.hpp"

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

constexpr std::string_view kRatioMessage =
    " Rapporto M / C fuori dai limiti di calcolo: tasso non calcolabile ";
constexpr std::string_view kRateMessage = " Tasso troppo grande: fuori dai limiti di calcolo ";

// The menu branch's part too: the result rows follow the dialogue.
const auto kScreen = [](shell::Session& s) {
  InterestRateCase values;
  FindInterestRate(s, values);
  ShowInterestRate(s.console, values);
};

TEST(InterestRate, PrintedRateMatchesTheClosedForm) {
  struct Case {
    TypedLines lines;
    std::vector<RowText> rows;
  };
  const Case cases[] = {
      {{"1000", "2000", "10"}, {{12, "                i =          7.17734625 %"}}},
      // A montante below the principal: a negative rate, no warning.
      {{"1000", "500", "1"}, {{12, "                i =        -50.00000000 %"}}},
      {{"1000", "1000", "3.3"}, {{12, "                i =          0.00000000 %"}}},
      // A fractional n is shown rounded; the rate uses the typed 0.5: (M / C)^2 - 1.
      {{"1000", "3000", "0.5"},
       {{10, "                n =          1"}, {12, "                i =        800.00000000 %"}}},
      {{"1000", "3000", "2.5"}, {{10, "                n =          3"}}},
      // 1e38 % in the scientific form.
      {{"1", "1000000000", "0.25"}, {{12, "                i =  1.00000000000000000E+0038 %"}}},
      // Near the top of the extended range the rate is still printed.
      {{"1", "1000000000", "0.00183"}, {{12, "                i =  1.07841739692903956E+4920 %"}}},
      // A tiny n with M below C: the rate reaches -100 % and stays finite.
      {{"1000000000", "1", "1e-4000"}, {{12, "                i =       -100.00000000 %"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.lines[0]) + " " + c.lines[1] + " " + c.lines[2]);
    ExpectRows(c.lines, c.rows, kScreen);
  }
}

TEST(InterestRate, LimitsAndResultsBeyondTheExtendedRange) {
  const std::string first_prompt = "  Inserire il Principale (max. 1'000'000'000):";
  struct Case {
    TypedLines lines;
    std::string_view message;
  };
  const Case cases[] = {
      {{"1000000000.5"}, shell::kAboveLimitMessage},
      {{"0"}, shell::kNotPositiveMessage},
      {{"-1000"}, shell::kNotPositiveMessage},
      {{"1000", "1000000000.5"}, shell::kAboveLimitMessage},
      {{"1000", "0"}, shell::kNotPositiveMessage},
      {{"1000", "2000", "5000.01"}, shell::kAboveLimitMessage},
      {{"1000", "2000", "0"}, shell::kNotPositiveMessage},
      {{"1000", "2000", "dieci"}, shell::kFormatErrorMessage},
      // Exp(g) overflows.
      {{"1", "1000000000", "0.001"}, kRateMessage},
      // Exp(g) still fits, the rate times 100 does not.
      {{"1", "1000000000", "0.001825"}, kRateMessage},
      // An extremely small principal: M / C overflows.
      {{"1e-4940", "1000000000", "5000"}, kRatioMessage},
      // An extremely small montante: M / C vanishes.
      {{"1000000000", "1e-4945", "5000"}, kRatioMessage},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.lines[0]) + " " + c.lines.back());
    ExpectRefused(c.lines, c.message, 3, first_prompt, kScreen);
  }
  ExpectRows({"1000000000", "1000000000", "5000"},
             {{8, "                C = 1000000000"},
              {9, "                M = 1000000000"},
              {10, "                n =       5000"},
              {12, "                i =          0.00000000 %"}},
             kScreen);
  // A ratio below the normal range keeps few digits but is still a value: it is used.
  ExpectRows({"1000000000", "1e-4940", "5000"}, {{12, "                i =        -89.76238915 %"}},
             kScreen);
  // A tiny principal whose ratio still fits gives its ordinary rate.
  ExpectRows({"1e-4900", "1000000000", "5000"}, {{12, "                i =        858.95891291 %"}},
             kScreen);
}

TEST(InterestRate, NoResultIsEverInfiniteOrNan) {
  const Extended principals[] = {1e-4950L, 1e-4940L, 1e-20L, 1.0L, 1e9L};
  const Extended montantes[] = {1e-4950L, 1e-4940L, 1.0L, 1e9L};
  const Extended periods[] = {1e-4000L, 1e-3L, 0.5L, 1.0L, 5000.0L};
  for (Extended c : principals)
    for (Extended m : montantes)
      for (Extended n : periods) {
        const InterestRateResult r = ComputeInterestRate(c, m, n);
        EXPECT_TRUE(std::isfinite(r.rate_percent));
        if (r.fault == InterestRateFault::kNone) {
          EXPECT_GE(r.rate_percent, -100.0L);
        }
      }
}

TEST(InterestRate, TheMenuBranchWritesTheResultAndTheActionLines) {
  ScriptedRun run;
  InterestRateCase values;
  TypeLines(run, {"1000", "2000", "10"});
  EXPECT_FALSE(run.Run([&](shell::Session& s) { InterestRateProblem(s, values); }));
  EXPECT_EQ(run.Row(1), "                         RICERCA DEL TASSO DI INTERESSE");
  EXPECT_EQ(run.ColourAt(26, 1), 14);
  EXPECT_EQ(run.Row(3), "  Inserire il Principale (max. 1'000'000'000):  1000");
  EXPECT_EQ(run.Row(4), "  Inserire il Montante (max 1'000'000'000)   :  2000");
  EXPECT_EQ(run.Row(5), "  Inserire il numero di pagamenti (max. 5000):  10");
  EXPECT_EQ(run.ColourAt(3, 5), 2);
  EXPECT_EQ(run.Row(8), "                C =       1000");
  EXPECT_EQ(run.Row(9), "                M =       2000");
  EXPECT_EQ(run.Row(10), "                n =         10");
  EXPECT_EQ(run.Row(12), "                i =          7.17734625 %");
  EXPECT_EQ(run.ColourAt(17, 12), 14);
  EXPECT_EQ(run.ColourAt(17, 10), 2);
  for (int row : {6, 7, 11, 13, 14, 15, 16, 17, 18, 21, 24, 25})
    EXPECT_EQ(run.Row(row), "") << row;
  quorva::testing::ExpectActionLines(run, 19);
}

TEST(InterestRate, FindInterestRateLeavesTheCursorShownAndTheResultUnwritten) {
  ScriptedRun run;
  InterestRateCase values;
  TypeLines(run, {"1000", "2000", "10"});
  EXPECT_TRUE(run.Run([&](shell::Session& s) { FindInterestRate(s, values); }));
  EXPECT_TRUE(run.screen().CursorVisible());
  EXPECT_EQ(run.screen().CursorRow(), 7);
  EXPECT_EQ(run.Row(8), "");
}

TEST(InterestRate, ReportSiAfterFShowsNRounded) {
  ScriptedRun run;
  InterestRateCase values;
  TypeLines(run, {"1000", "3000", "0.5"});
  run.keys().Type("ff");
  EXPECT_FALSE(run.Run([&](shell::Session& s) { InterestRateProblem(s, values); }));
  const std::string report = CrLfLines({
      "",
      "       ---SI---SI---SI---SI---SI---SI---SI---SI",
      "",
      "       C =       1000",
      "       M =       3000",
      "       n =          1",
      "",
      "       i =        800.00000000 %",
      "",
  });
  EXPECT_EQ(run.dir().Read("stampa.tmp"), report);
  EXPECT_EQ(run.dir().Read("uscita.txt"), report + report);
}

}  // namespace
}  // namespace quorva::compound
