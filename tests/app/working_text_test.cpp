// The working as the help shows it, to the digit: the intermediate values with the 18
// significant digits the program carries, and the plans' periodic rate from the nominal one.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/scripted_run.hpp"

namespace quorva {
namespace {

using testing::ScriptedRun;

// The help page F1 shows after the keys (from the opening screen), as rows 1 to 25.
std::vector<std::string> HelpRows(const std::string& keys) {
  ScriptedRun run;
  std::vector<console::Screen> screens;
  run.keys().WatchWaits([&screens](const console::Screen& s) { screens.push_back(s); });
  run.keys().Type(keys);
  run.keys().Press(console::kF1);
  run.RunProgram();
  std::vector<std::string> rows;
  for (int row = 1; row <= console::kRows; ++row)
    rows.push_back(screens.back().RowText(row));
  return rows;
}

TEST(WorkingText, AResultsWorkingShowsEveryValueWithItsEighteenDigits) {
  const auto rows = HelpRows(" sm1000\r5\r10\r");
  const std::vector<std::string> expected{
      " Formula:       M = C · (1 + i)^n",
      " Con i numeri:  M = 1000 · (1 + 0.05)^10",
      "",
      "   i = i% / 100 = 5 / 100 = 0.05",
      "   1 + i = 1 + 0.05 = 1.05",
      "   (1 + i)^n (reale di 6 byte) = 1.05^10 = 1.62889462676685071",
      "   (1 + i)^n (senza arrotondamento) = 1.05^10 = 1.62889462677744141",
      "   M = 1000 · 1.62889462676685071 = 1628.89462676685071",
  };
  // Rows 3 to 10 of the page; the result as the screen prints it further down.
  EXPECT_EQ(std::vector<std::string>(rows.begin() + 2, rows.begin() + 10), expected);
  EXPECT_EQ(rows[13], " Sullo schermo: M = 1628.89462677");
}

TEST(WorkingText, OnTheNominalPathThePlansRateIsJOverMBeforeEverythingElse) {
  struct Case {
    const char* keys;  // to the plan's actions, then F1
    std::vector<std::string> steps;
  };
  // 5 / 12 is not exact: the quotient is the program's own, in full.
  const Case cases[] = {
      {" af1000\rn12\r10\r5\r\r",
       {"   i% = j% / m = 5 / 12 = 0.416666666666666667",
        "   i = i% / 100 = 0.416666666666666667 / 100 = 0.00416666666666666667"}},
      {" ai1000\rn12\r10\r5\r\r",
       {"   i% = j% / m = 5 / 12 = 0.416666666666666667",
        "   i = i% / 100 = 0.416666666666666667 / 100 = 0.00416666666666666667"}},
      // The effective path: the rate as typed, no step before it.
      {" af1000\rx10\r5\r\r", {"   i = i% / 100 = 5 / 100 = 0.05"}},
      {" ai1000\rx10\r5\r\r", {"   i = i% / 100 = 5 / 100 = 0.05"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    const auto rows = HelpRows(c.keys);
    // The steps follow the first empty row after the formulas.
    const auto first = std::find(rows.begin() + 2, rows.end(), "") + 1;
    ASSERT_LT(first + static_cast<long>(c.steps.size()), rows.end());
    EXPECT_EQ(std::vector<std::string>(first, first + static_cast<long>(c.steps.size())), c.steps);
  }
}

}  // namespace
}  // namespace quorva
