#include "compound/period_count.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "shell/problem_screen.hpp"
#include "tests/support/screen_checks.hpp"

// The screen's rows, report and refusals are in the table of tests/problems/.
namespace quorva::compound {
namespace {

using testing::ScriptedRun;
using testing::TypeLines;

TEST(PeriodCount, TheQuotientIsTakenInExtendedPrecision) {
  // No Real6 on this screen: the result agrees with the extended quotient to its last bits.
  const Extended n = ComputePeriodCount(1000.0L, 5.0L, 2000.0L).value();
  EXPECT_LT(fabsl(n - logl(2.0L) / logl(1.05L)), 1e-16L);
}

TEST(PeriodCount, ARepeatAsksEverythingAgainAndTheReportFollowsTheLastRun) {
  ScriptedRun run;
  shell::Case values;
  TypeLines(run, {"1000", "10", "500"});
  run.keys().Press(console::kEnter);
  TypeLines(run, {"1000", "5", "2000"});
  run.keys().Type("fm");
  EXPECT_TRUE(run.Run([&](shell::Session& s) { shell::RunProblem(s, ProblemSN(), values); }));
  EXPECT_NE(run.dir().Read("uscita.txt").find("       n =         14.20669908\r\n"),
            std::string::npos);
  EXPECT_EQ(run.dir().Read("uscita.txt").find("-7.27"), std::string::npos);
}

}  // namespace
}  // namespace quorva::compound
