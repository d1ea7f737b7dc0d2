#include "annuities/payment_count.hpp"

#include <gtest/gtest.h>

#include "annuities/annuity_problems.hpp"
#include "numeric/number_format.hpp"
#include "shell/problem_screen.hpp"
#include "tests/support/screen_checks.hpp"

// The screen's rows, report and refusals are in the table of tests/problems/.
namespace quorva::annuities {
namespace {

using numeric::FormatReal;
using quorva::testing::ScriptedRun;
using quorva::testing::TypeLines;

TEST(PaymentCount, CountAndBothSettlementsCarryTheirDigits) {
  // Expected digits from an independent model of the same steps (64-bit arithmetic, Real6
  // rounding of every power's arguments and result).
  struct Case {
    Extended a, rate, rp;
    const char *n, *whole, *y, *z;
  };
  const Case cases[] = {
      // -Ln(0.5) / Ln(1.1) lies between 7 and 8; Y = 1.1^7 * Residual, Z = 1.1^8 * Residual.
      {1000.0L, 10.0L, 200.0L, "         7.2725", "     7", "     51.2829", "     56.4112"},
      // n < 1: nothing is covered, so Y = A and Z = A * 1.1.
      {1000.0L, 10.0L, 2000.0L, "         0.5382", "     0", "   1000.0000", "   1100.0000"},
      // d = 0.5 at 100 %: exactly one payment, nothing left over.
      {1.0L, 100.0L, 2.0L, "         1.0000", "     1", "      0.0000", "      0.0000"},
      // The smallest rates still settled: 202 payments at 0.01 % (true Y 1.85862, Z 1.85881)
      // and 208 at 0.04 % (24.77811, 24.78802), right to a millionth of the payment.
      {10000.0L, 0.01L, 50.0L, "       202.0372", "   202", "      1.8586", "      1.8588"},
      {10000.0L, 0.04L, 50.0L, "       208.4957", "   208", "     24.7781", "     24.7880"},
      // A hair above the payment that repays 1000 in 10 periods: n shows as 10 but N = 9 and
      // the extra payment is nearly a whole one.
      {1000.0L, 5.0L, 129.504575L, "        10.0000", "     9", "    123.3377", "    129.5046"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(FormatReal(c.rp, 0, 6));
    const PaymentCount r = ComputePaymentCount(c.a, c.rate, c.rp);
    ASSERT_EQ(r.fault, PaymentCountFault::kNone);
    EXPECT_EQ(FormatReal(r.count, 15, 4), c.n);
    EXPECT_EQ(FormatReal(r.whole, 6, 0), c.whole);
    EXPECT_EQ(FormatReal(r.increase, 12, 4), c.y);
    EXPECT_EQ(FormatReal(r.extra, 12, 4), c.z);
  }
}

TEST(PaymentCount, RefusedCasesEachHaveTheirFault) {
  struct Case {
    Extended a, rate, rp;
    PaymentCountFault fault;
  };
  const Case cases[] = {
      {1000.0L, 10.0L, 100.0L, PaymentCountFault::kPerpetuity},
      {1000.0L, 10.0L, 50.0L, PaymentCountFault::kBelowInterest},
      {1000.0L, 10.0L, 99.9999L, PaymentCountFault::kBelowInterest},
      // Ln(1 + i) is 0 in extended.
      {1000.0L, 1e-18L, 1.0L, PaymentCountFault::kRateTooSmall},
      // Ln(1 + i) is not 0, but 1 + i is 1 in Real6: every power of it would be 1.
      {1000.0L, 1e-11L, 1.0L, PaymentCountFault::kRateTooSmall},
      // The 6-byte rounding of v^N, divided by i, would swamp the settlement.
      {10000.0L, 0.0000001L, 50.0L, PaymentCountFault::kRateTooSmall},
      {10000.0L, 0.0001L, 50.0L, PaymentCountFault::kRateTooSmall},
      // 1 + i beyond the Real6 range.
      {1.0L, 1e41L, 2e39L, PaymentCountFault::kOutOfRange},
      // One whole payment at a rate near 1.8e19: (1 + i)^2 leaves the Real6 range.
      {1.0L, 1.826e21L, 18260000000000000001.0L, PaymentCountFault::kOutOfRange},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(FormatReal(c.rate, 0, 20));
    EXPECT_EQ(ComputePaymentCount(c.a, c.rate, c.rp).fault, c.fault);
  }
  // Just inside: 1 + i at the top of the Real6 range still has a result.
  EXPECT_EQ(ComputePaymentCount(1.0L, 1e40L, 2e38L).fault, PaymentCountFault::kNone);
}

TEST(PaymentCount, ARefusalRestartsTheSameScreen) {
  ScriptedRun run;
  shell::Case values;
  TypeLines(run, {"1000", "10", "50"});
  run.keys().Press('M');  // dismisses the message only
  TypeLines(run, {"1000", "10", "2000"});
  EXPECT_FALSE(run.Run([&](shell::Session& s) { shell::RunProblem(s, ProblemRN(), values); }));
  EXPECT_EQ(run.Row(4), "   Inserire il valore attuale della rendita :  1000");
  EXPECT_EQ(run.Row(15), "    La rata numero      0 sarà maggiorata di    1000.0000");
  EXPECT_EQ(run.Row(17), "    sarà corrisposta una rata numero    1 di    1100.0000");
}

}  // namespace
}  // namespace quorva::annuities
