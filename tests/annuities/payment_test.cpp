#include "annuities/payment.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "annuities/annuity_factor.hpp"
#include "numeric/number_format.hpp"
#include "shell/entry.hpp"
#include "tests/annuities/annuity_test_support.hpp"

namespace quorva::annuities {
namespace {

using numeric::FormatReal;
using quorva::testing::CrLfLines;
using quorva::testing::ScriptedRun;
using testing::ExpectRefusal;
using testing::TypeLines;

TEST(Payment, PaymentsInArrearsAndInAdvanceCarryTheirDigits) {
  // Expected digits from an independent model of the same steps (64-bit arithmetic, v and
  // v^n rounded to Real6).
  struct Case {
    Extended a, rate;
    std::int16_t n;
    const char *rp, *ra;
  };
  const Case cases[] = {
      // a = (1 - v^10) / 0.01, a little above 9.47.
      {1000.0L, 1.0L, 10, "        105.58207655", "        104.53670946"},
      // One payment: the Real6 discount factor shows in the eighth decimal.
      {1000.0L, 1.0L, 1, "       1010.00000003", "       1000.00000003"},
      // v^600 is below the Real6 range and becomes 0, so a = 1 / i = 2.
      {1000000000.0L, 50.0L, 600, "  500000000.00000000", "  333333333.33333333"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    const auto r = ComputePayments(c.a, c.rate, c.n);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(FormatReal(r->in_arrears, 20, 8), c.rp);
    EXPECT_EQ(FormatReal(r->in_advance, 20, 8), c.ra);
  }
}

TEST(Payment, ARateWhoseDiscountFactorRoundsToOneHasNoPayment) {
  // v = 1 / (1 + i) rounds to 1 in Real6 below about i% = 4.5e-11: the factor is 0.
  EXPECT_EQ(AnnuityFactor(4e-13L, 10), 0.0L);
  EXPECT_FALSE(ComputePayments(1000.0L, 4e-11L, 10).has_value());
  EXPECT_FALSE(ComputePayments(1000.0L, 1e-4000L, 600).has_value());
  // Just above, v is one Real6 step below 1 and the payment has a value.
  EXPECT_TRUE(ComputePayments(1000.0L, 5e-11L, 10).has_value());
}

TEST(Payment, ResultRowsColoursAndActionLines) {
  ScriptedRun run;
  PaymentCase values;
  TypeLines(run, {"1000", "1", "10"});
  EXPECT_FALSE(run.Run([&](shell::Session& s) { PaymentProblem(s, values); }));
  EXPECT_EQ(run.Row(2), "                              RICERCA DELLA RATA");
  EXPECT_EQ(run.ColourAt(31, 2), 11);
  EXPECT_EQ(run.Row(4), "  Inserire il valore attuale della rendita (max. 1'000'000'000):  1000");
  EXPECT_EQ(run.Row(5), "  Inserire il tasso di interesse periodico  in % (max. 50):  1");
  EXPECT_EQ(run.ColourAt(33, 5), 2);
  EXPECT_EQ(run.ColourAt(34, 5), 15);
  EXPECT_EQ(run.ColourAt(45, 5), 2);
  EXPECT_EQ(run.Row(6), "  Inserire il numero di rate (intero, max. 600):  10");
  EXPECT_EQ(run.Row(11), "                A  =           1000.00");
  EXPECT_EQ(run.Row(12), "                i  =              1.00");
  EXPECT_EQ(run.Row(13), "                n  =             10");
  EXPECT_EQ(run.Row(15), "                RP =            105.58207655");
  EXPECT_EQ(run.Row(16), "                RA =            104.53670946");
  EXPECT_EQ(run.ColourAt(17, 15), 11);
  EXPECT_EQ(run.ColourAt(17, 16), 2);
  EXPECT_EQ(run.ColourAt(17, 13), 2);
  for (int row : {1, 3, 7, 8, 9, 10, 14, 17, 18, 19, 22, 25})
    EXPECT_EQ(run.Row(row), "") << row;
  quorva::testing::ExpectActionLines(run, 20);
}

TEST(Payment, LimitsAndMessages) {
  struct Case {
    std::vector<const char*> lines;
    std::string_view message;
    int row;
  };
  {
    // The limits themselves are accepted.
    ScriptedRun run;
    PaymentCase values;
    TypeLines(run, {"1000000000", "50", "600"});
    EXPECT_TRUE(run.Run([&](shell::Session& s) { FindPayment(s, values); }));
    EXPECT_EQ(run.Row(15), "                RP =      500000000.00000000");
  }
  const Case cases[] = {
      {{"1000000000.01"}, shell::kAboveLimitMessage, 6},
      {{"0"}, shell::kNotPositiveMessage, 6},
      {{"1000", "50.001"}, shell::kAboveLimitMessage, 7},
      {{"1000", "-1"}, shell::kNotPositiveMessage, 7},
      {{"1000", "1", "601"}, shell::kAboveLimitMessage, 8},
      {{"1000", "1", "0"}, shell::kNotPositiveMessage, 8},
      {{"1000", "1", "10.5"}, shell::kFormatErrorMessage, 8},
      {{"1000", "1", "70000"}, shell::kAboveLimitMessage, 8},
      {{"1000", "4e-11", "10"}, kRateTooSmallMessage, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines.back());
    PaymentCase values;
    ExpectRefusal(
        c.lines, [&](shell::Session& s) { FindPayment(s, values); }, c.message, c.row,
        "  Inserire il valore attuale della rendita (max. 1'000'000'000):");
  }
}

TEST(Payment, ReportRrAfterSAndF) {
  ScriptedRun run;
  PaymentCase values;
  TypeLines(run, {"1000", "1", "10"});
  run.keys().Type("sf");
  EXPECT_FALSE(run.Run([&](shell::Session& s) { PaymentProblem(s, values); }));
  const std::string report = CrLfLines({
      "",
      "       ---RR---RR---RR---RR---RR---RR---RR---RR",
      "",
      "       A   =            1000.00",
      "       i   =               1.00 %",
      "       n   =              10",
      "",
      "       RP  =             105.58207655",
      "",
      "       RA  =             104.53670946",
      "",
  });
  EXPECT_EQ(run.dir().Read("uscita.txt"), report);
  ASSERT_EQ(run.printer().printed.size(), 1u);
  EXPECT_NE(run.printer().printed[0].find("\n       RP  =             105.58207655\n"),
            std::string::npos);
  EXPECT_EQ(run.Row(24), "                qualsiasi  per ripetere");
}

}  // namespace
}  // namespace quorva::annuities
