#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "annuities/annuity_factor.hpp"
#include "annuities/annuity_problems.hpp"
#include "numeric/number_format.hpp"
#include "shell/problem_screen.hpp"
#include "tests/support/problem_results.hpp"
#include "tests/support/screen_checks.hpp"

// The computations of the annuity problems built on the Real6 powers; the screens' rows,
// reports and refusals are in the table of tests/problems/.
namespace quorva::annuities {
namespace {

using numeric::FormatReal;
using testing::ComputeRefuses;
using testing::ResultOf;

TEST(AnnuityResults, EachResultCarriesItsDigits) {
  // Expected digits from an independent model of the same steps (64-bit arithmetic, 1 + i, v,
  // v^n and the powers rounded to Real6).
  struct Case {
    const shell::Problem& (*problem)();
    std::vector<Extended> values;  // in prompt order
    std::size_t result;
    int width, decimals;
    const char* digits;
  };
  const Case cases[] = {
      // RS: 100 * (1.05^10 - 1) / 0.05.
      {&ProblemRS, {100.0L, 5.0L, 10.0L}, 0, 19, 8, "      1257.78925353"},
      // 1 + i rounded to Real6, magnified by the division by the small i: a little below 100.
      {&ProblemRS, {100.0L, 0.01L, 1.0L}, 0, 19, 8, "        99.99999929"},
      // All at their limits: about 2.5e44, in the scientific form.
      {&ProblemRS, {1000000.0L, 40.0L, 260.0L}, 0, 19, 8, " 2.46166689371320768E+0044"},
      // RA: 100 * (1 - 1.05^-10) / 0.05, a little above 772.
      {&ProblemRA, {100.0L, 5.0L, 10.0L}, 0, 18, 6, "        772.173493"},
      // v^600 is below the Real6 range and becomes 0: A = RP / i, exactly twice RP.
      {&ProblemRA, {1000000000.0L, 50.0L, 600.0L}, 0, 18, 6, " 2000000000.000000"},
      // One payment: A = RP * v up to the Real6 rounding of v, which shows at this size
      // (RP / 1.01 would be 990099009.900990).
      {&ProblemRA, {1000000000.0L, 1.0L, 1.0L}, 0, 18, 6, "  990099009.868572"},
      // RR, in arrears and in advance: a = (1 - v^10) / 0.01, a little above 9.47.
      {&ProblemRR, {1000.0L, 1.0L, 10.0L}, 0, 20, 8, "        105.58207655"},
      {&ProblemRR, {1000.0L, 1.0L, 10.0L}, 1, 20, 8, "        104.53670946"},
      // One payment: the Real6 discount factor shows in the eighth decimal.
      {&ProblemRR, {1000.0L, 1.0L, 1.0L}, 0, 20, 8, "       1010.00000003"},
      {&ProblemRR, {1000.0L, 1.0L, 1.0L}, 1, 20, 8, "       1000.00000003"},
      // v^600 is below the Real6 range and becomes 0, so a = 1 / i = 2.
      {&ProblemRR, {1000000000.0L, 50.0L, 600.0L}, 0, 20, 8, "  500000000.00000000"},
      {&ProblemRR, {1000000000.0L, 50.0L, 600.0L}, 1, 20, 8, "  333333333.33333333"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.problem().code) + " " + c.digits);
    EXPECT_EQ(FormatReal(ResultOf(c.problem(), c.values, c.result), c.width, c.decimals), c.digits);
  }
}

TEST(AnnuityResults, ARateLostInRealSixIsRefusedJustBelowWhereItCounts) {
  // 1 + i rounds to 1 in Real6 below about i% = 9.1e-11, and v = 1 / (1 + i) below about
  // i% = 4.5e-11: the factor would be 0, and so would the result for any payment.
  EXPECT_EQ(AnnuityFactor(4e-13L, 600), 0.0L);
  EXPECT_EQ(AnnuityFactor(4e-13L, 10), 0.0L);
  EXPECT_TRUE(ComputeRefuses(ProblemRS(), {100.0L, 9e-11L, 260.0L}));
  EXPECT_TRUE(ComputeRefuses(ProblemRS(), {100.0L, 1e-30L, 1.0L}));
  EXPECT_FALSE(ComputeRefuses(ProblemRS(), {100.0L, 9.2e-11L, 260.0L}));
  EXPECT_TRUE(ComputeRefuses(ProblemRA(), {100.0L, 4e-11L, 600.0L}));
  EXPECT_FALSE(ComputeRefuses(ProblemRA(), {100.0L, 5e-11L, 600.0L}));
  EXPECT_TRUE(ComputeRefuses(ProblemRR(), {1000.0L, 4e-11L, 10.0L}));
  EXPECT_TRUE(ComputeRefuses(ProblemRR(), {1000.0L, 1e-4000L, 600.0L}));
  // Just above, v is one Real6 step below 1 and the payment has a value.
  EXPECT_FALSE(ComputeRefuses(ProblemRR(), {1000.0L, 5e-11L, 10.0L}));
}

TEST(AnnuityResults, SigmaIsTheOneCodePage437ByteOfTheReport) {
  quorva::testing::ScriptedRun run;
  shell::Case values;
  quorva::testing::TypeLines(run, {"100", "5", "10"});
  run.keys().Type("f");
  EXPECT_FALSE(run.Run([&](shell::Session& s) { shell::RunProblem(s, ProblemRS(), values); }));
  EXPECT_NE(run.dir().Read("uscita.txt").find("\r\n       \xE4   =  "), std::string::npos);
}

}  // namespace
}  // namespace quorva::annuities
