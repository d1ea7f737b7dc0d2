#include "annuities/accumulated_value.hpp"

#include <gtest/gtest.h>

#include <string>

#include "numeric/number_format.hpp"
#include "shell/problem_screen.hpp"
#include "tests/support/screen_checks.hpp"

// The screen's rows, report and refusals are in the table of tests/problems/.
namespace quorva::annuities {
namespace {

using numeric::FormatReal;
using quorva::testing::ScriptedRun;
using quorva::testing::TypeLines;

TEST(AccumulatedValue, AccumulatedValuesCarryTheirDigits) {
  // Expected digits from an independent model of the same steps (64-bit arithmetic, 1 + i
  // and the power rounded to Real6).
  struct Case {
    Extended rp, rate;
    std::int16_t n;
    const char* sigma;
  };
  const Case cases[] = {
      // 100 * (1.05^10 - 1) / 0.05.
      {100.0L, 5.0L, 10, "      1257.78925353"},
      // 1 + i rounded to Real6, magnified by the division by the small i: a little below 100.
      {100.0L, 0.01L, 1, "        99.99999929"},
      // All at their limits: about 2.5e44, in the scientific form.
      {1000000.0L, 40.0L, 260, " 2.46166689371320768E+0044"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sigma);
    const auto sigma = ComputeAccumulatedValue(c.rp, c.rate, c.n);
    ASSERT_TRUE(sigma.has_value());
    EXPECT_EQ(FormatReal(*sigma, 19, 8), c.sigma);
  }
}

TEST(AccumulatedValue, ARateLostWhenOnePlusIRoundsToOneIsRefused) {
  // 1 + i rounds to 1 in Real6 below about i% = 9.1e-11: the factor would be 0.
  EXPECT_FALSE(ComputeAccumulatedValue(100.0L, 9e-11L, 260).has_value());
  EXPECT_FALSE(ComputeAccumulatedValue(100.0L, 1e-30L, 1).has_value());
  EXPECT_TRUE(ComputeAccumulatedValue(100.0L, 9.2e-11L, 260).has_value());
}

TEST(AccumulatedValue, SigmaIsTheOneCodePage437ByteOfTheReport) {
  ScriptedRun run;
  shell::Case values;
  TypeLines(run, {"100", "5", "10"});
  run.keys().Type("f");
  EXPECT_FALSE(run.Run([&](shell::Session& s) { shell::RunProblem(s, ProblemRS(), values); }));
  EXPECT_NE(run.dir().Read("uscita.txt").find("\r\n       \xE4   =  "), std::string::npos);
}

}  // namespace
}  // namespace quorva::annuities
