#include "annuities/payment_count.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "numeric/number_format.hpp"
#include "shell/cp437.hpp"
#include "shell/entry.hpp"
#include "tests/annuities/annuity_test_support.hpp"

namespace quorva::annuities {
namespace {

using numeric::FormatReal;
using quorva::testing::CrLfLines;
using quorva::testing::ScriptedRun;
using testing::ExpectRefusal;
using testing::TypeLines;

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

TEST(PaymentCount, ScreenIsFullToRow25WithoutScrolling) {
  ScriptedRun run;
  PaymentCountCase values;
  TypeLines(run, {"1000", "10", "200"});
  EXPECT_FALSE(run.Run([&](shell::Session& s) { PaymentCountProblem(s, values); }));
  EXPECT_EQ(run.Row(1), "");
  EXPECT_EQ(run.Row(2), "                           RICERCA DEL NUMERO DI RATE");
  EXPECT_EQ(run.ColourAt(28, 2), 11);
  EXPECT_EQ(run.Row(4), "   Inserire il valore attuale della rendita :  1000");
  EXPECT_EQ(run.Row(5), "   Inserire il tasso di interesse effettivo periodico in % :  10");
  EXPECT_EQ(run.ColourAt(44, 5), 2);
  EXPECT_EQ(run.ColourAt(45, 5), 15);
  EXPECT_EQ(run.ColourAt(55, 5), 2);
  EXPECT_EQ(run.Row(6), "   Inserire la rata periodica posticipata ( > 100.0000):  200");
  EXPECT_EQ(run.Row(9), "                A  =           1000");
  EXPECT_EQ(run.Row(10), "                RP =            200.0000");
  EXPECT_EQ(run.Row(11), "                i  =             10.00 %");
  EXPECT_EQ(run.Row(13), "                n  =              7.2725");
  EXPECT_EQ(run.ColourAt(17, 13), 11);
  EXPECT_EQ(run.ColourAt(17, 11), 2);
  EXPECT_EQ(run.Row(15), "    La rata numero      7 sarà maggiorata di      51.2829");
  EXPECT_EQ(run.ColourAt(5, 15), 2);
  EXPECT_EQ(run.Row(16), "         oppure");
  EXPECT_EQ(run.Row(17), "    sarà corrisposta una rata numero    8 di      56.4112");
  for (int row : {3, 7, 8, 12, 14, 18, 19, 20, 23})
    EXPECT_EQ(run.Row(row), "") << row;
  quorva::testing::ExpectActionLines(run, 21);
}

TEST(PaymentCount, MessagesThenARestartFromTheFirstPrompt) {
  struct Case {
    std::vector<const char*> lines;
    std::string_view message;
    int row;  // two rows below the refused line
  };
  const Case cases[] = {
      {{"abc 5"}, shell::kFormatErrorMessage, 6},
      {{"0"}, kNotAboveZeroMessage, 6},
      {{"-1000"}, kNotAboveZeroMessage, 6},
      {{"1000", "0"}, kNotAboveZeroMessage, 7},
      {{"1000", "10", "0"}, kNotAboveZeroMessage, 8},
      {{"1000", "10", "1,5"}, shell::kFormatErrorMessage, 8},
      {{"1000", "10", "100"}, kPerpetuityMessage, 8},
      {{"1000", "10", "50"}, kBelowInterestMessage, 8},
      {{"1000", "1e-18", "1"}, kCountRateTooSmallMessage, 8},
      // The bound in scientific form and the typed payment take two rows.
      {{"1", "1e41", "2e39"}, kCountTooLargeMessage, 9},
      // The interest on A overflows: the prompt for RP cannot show its bound.
      {{"1e4000", "1e4000"}, kCountTooLargeMessage, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines.back());
    PaymentCountCase values;
    ExpectRefusal(
        c.lines, [&](shell::Session& s) { FindPaymentCount(s, values); }, c.message, c.row,
        "   Inserire il valore attuale della rendita :");
  }
}

TEST(PaymentCount, ARefusalRestartsTheSameScreen) {
  ScriptedRun run;
  PaymentCountCase values;
  TypeLines(run, {"1000", "10", "50"});
  run.keys().Press('M');  // dismisses the message only
  TypeLines(run, {"1000", "10", "2000"});
  EXPECT_FALSE(run.Run([&](shell::Session& s) { PaymentCountProblem(s, values); }));
  EXPECT_EQ(run.Row(4), "   Inserire il valore attuale della rendita :  1000");
  EXPECT_EQ(run.Row(15), "    La rata numero      0 sarà maggiorata di    1000.0000");
  EXPECT_EQ(run.Row(17), "    sarà corrisposta una rata numero    1 di    1100.0000");
}

TEST(PaymentCount, ReportRnAfterF) {
  ScriptedRun run;
  PaymentCountCase values;
  TypeLines(run, {"1000", "10", "200"});
  run.keys().Type("f");
  run.keys().Press('m');
  EXPECT_TRUE(run.Run([&](shell::Session& s) { PaymentCountProblem(s, values); }));
  const std::string report = shell::EncodeCp437(CrLfLines({
      "",
      "       ---RN---RN---RN---RN---RN---RN---RN---RN",
      "",
      "       A  =           1000",
      "       RP =            200",
      "       i  =             10.00 %",
      "",
      "       n  =              7.2725",
      "",
      "",
      "       La rata numero      7 sarà maggiorata di      51.2829",
      "            oppure",
      "       sarà corrisposta una rata numero    8 di      56.4112",
  }));
  EXPECT_EQ(run.dir().Read("uscita.txt"), report);
  EXPECT_EQ(run.dir().Read("stampa.tmp"), report);
}

}  // namespace
}  // namespace quorva::annuities
