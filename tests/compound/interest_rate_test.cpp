/*
 * Calls the compute function of ProblemSI() directly over a grid of extreme inputs, then answers
 * its prompts on a scripted console and calls its before_rows hook by hand, to see the screen just
 * as the hook leaves it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <variant>

#include "compound/compound_problems.hpp"
#include "shell/problem_screen.hpp"
#include "tests/support/screen_checks.hpp"

// The interest-rate problem's own: results at the ends of the extended range, and its hook.
namespace quorva::compound {
namespace {

using numeric::Extended;
using testing::ScriptedRun;
using testing::TypeLines;

TEST(InterestRate, NoResultIsEverInfiniteOrNan) {
  const Extended principals[] = {1e-4950L, 1e-4940L, 1e-20L, 1.0L, 1e9L};
  const Extended montantes[] = {1e-4950L, 1e-4940L, 1.0L, 1e9L};
  // Short periods push the power out of range: 1.0 growing to 1e9 in 1e-3 periods needs (1e9)^1000
  // = 1e9000, past the largest x87 extended value of about 1.2e4932.
  const Extended periods[] = {1e-4000L, 1e-3L, 0.5L, 1.0L, 5000.0L};
  for (Extended c : principals)
    for (Extended m : montantes)
      for (Extended n : periods) {
        const shell::Outcome outcome = ProblemSI().compute({c, m, n});
        // A combination may be refused, which is passed over here, but once solved its rate must
        // be finite.
        if (const auto* solved = std::get_if<shell::Solution>(&outcome)) {
          EXPECT_TRUE(numeric::IsFinite(solved->results[0]));
          EXPECT_GE(solved->results[0], -100.0L);
        }
      }
}

TEST(InterestRate, TheEmptyLineBeforeTheRowsIsWrittenWhileTheCursorStillShows) {
  ScriptedRun run;
  shell::Case values;
  TypeLines(run, {"1000", "2000", "10"});
  EXPECT_TRUE(run.Run([&](shell::Session& s) {
    shell::AskProblem(s.console, ProblemSI(), values);
    ProblemSI().hooks.before_rows(s.console);
  }));
  EXPECT_TRUE(run.screen().CursorVisible());
  EXPECT_EQ(run.screen().CursorRow(), 7);
  EXPECT_EQ(run.Row(8), "");
}

}  // namespace
}  // namespace quorva::compound
