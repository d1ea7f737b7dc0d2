#include "annuities/present_value.hpp"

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

constexpr std::string_view kFirstPrompt = " Inserisci la rata posticipata (max. 1'000'000'000):";

TEST(PresentValue, PresentValuesCarryTheirDigits) {
  // Expected digits from an independent model of the same steps (64-bit arithmetic, v and
  // v^n rounded to Real6).
  struct Case {
    Extended rp, rate;
    std::int16_t n;
    const char* a;
  };
  const Case cases[] = {
      // 100 * (1 - 1.05^-10) / 0.05, a little above 772.
      {100.0L, 5.0L, 10, "        772.173493"},
      // v^600 is below the Real6 range and becomes 0: A = RP / i, exactly twice RP.
      {1000000000.0L, 50.0L, 600, " 2000000000.000000"},
      // One payment: A = RP * v up to the Real6 rounding of v, which shows at this size
      // (RP / 1.01 would be 990099009.900990).
      {1000000000.0L, 1.0L, 1, "  990099009.868572"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.a);
    const auto a = ComputePresentValue(c.rp, c.rate, c.n);
    ASSERT_TRUE(a.has_value());
    EXPECT_EQ(FormatReal(*a, 18, 6), c.a);
  }
}

TEST(PresentValue, ARateWhoseDiscountFactorRoundsToOneIsRefused) {
  // The factor would be 0, and so would the present value of any payment.
  EXPECT_EQ(AnnuityFactor(4e-13L, 600), 0.0L);
  EXPECT_FALSE(ComputePresentValue(100.0L, 4e-11L, 600).has_value());
  EXPECT_TRUE(ComputePresentValue(100.0L, 5e-11L, 600).has_value());
}

TEST(PresentValue, ResultRowsColoursAndActionLines) {
  ScriptedRun run;
  PresentValueCase values;
  TypeLines(run, {"100", "5", "10"});
  EXPECT_FALSE(run.Run([&](shell::Session& s) { PresentValueProblem(s, values); }));
  EXPECT_EQ(run.Row(2), "                    RICERCA DEL VALORE ATTUALE DELLA RENDITA");
  EXPECT_EQ(run.ColourAt(21, 2), 11);
  EXPECT_EQ(run.Row(4), " Inserisci la rata posticipata (max. 1'000'000'000):  100");
  EXPECT_EQ(run.Row(5), " Inserisci il tasso di interesse periodico in % (max. 50): 5");
  EXPECT_EQ(run.ColourAt(33, 5), 2);
  EXPECT_EQ(run.ColourAt(34, 5), 15);
  EXPECT_EQ(run.ColourAt(44, 5), 2);
  EXPECT_EQ(run.Row(6), " Inserisci il numero di periodi (intero, max. 600):  10");
  EXPECT_EQ(run.Row(11), "                RP =          100.00");
  EXPECT_EQ(run.Row(12), "                i  =            5.00 %");
  EXPECT_EQ(run.Row(13), "                n  =           10");
  EXPECT_EQ(run.Row(15), "                A  =          772.173493");
  EXPECT_EQ(run.ColourAt(17, 15), 11);
  EXPECT_EQ(run.ColourAt(17, 13), 2);
  for (int row : {1, 3, 7, 8, 9, 10, 14, 16, 17, 18, 21, 24, 25})
    EXPECT_EQ(run.Row(row), "") << row;
  quorva::testing::ExpectActionLines(run, 19);
}

TEST(PresentValue, LimitsAndMessages) {
  {
    ScriptedRun run;
    PresentValueCase values;
    TypeLines(run, {"1000000000", "50", "600"});
    EXPECT_TRUE(run.Run([&](shell::Session& s) { FindPresentValue(s, values); }));
    EXPECT_EQ(run.Row(15), "                A  =   2000000000.000000");
  }
  struct Case {
    std::vector<const char*> lines;
    std::string_view message;
    int row;
  };
  const Case cases[] = {
      {{"1000000000.5"}, shell::kAboveLimitMessage, 6},
      {{"0"}, shell::kNotPositiveMessage, 6},
      {{"1e5000"}, shell::kFormatErrorMessage, 6},
      {{"100", "0"}, shell::kNotPositiveMessage, 7},
      {{"100", "50.0000001"}, shell::kAboveLimitMessage, 7},
      {{"100", "5", "601"}, shell::kAboveLimitMessage, 8},
      {{"100", "5", "0"}, shell::kNotPositiveMessage, 8},
      {{"100", "5", "1e2"}, shell::kFormatErrorMessage, 8},
      {{"100", "4e-11", "600"}, kRateTooSmallMessage, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines.back());
    PresentValueCase values;
    ExpectRefusal(
        c.lines, [&](shell::Session& s) { FindPresentValue(s, values); }, c.message, c.row,
        kFirstPrompt);
  }
}

TEST(PresentValue, ReportRaAfterFAndAnyOtherKeyRepeats) {
  ScriptedRun run;
  PresentValueCase values;
  TypeLines(run, {"100", "5", "10"});
  run.keys().Type("F");
  run.keys().Press(console::kEnter);
  EXPECT_FALSE(run.Run([&](shell::Session& s) { PresentValueProblem(s, values); }));
  EXPECT_EQ(run.dir().Read("uscita.txt"), CrLfLines({
                                              "",
                                              "       ---RA---RA---RA---RA---RA---RA---RA---RA",
                                              "",
                                              "       RP  =             100.00",
                                              "       i   =               5.00 %",
                                              "       n   =              10",
                                              "",
                                              "       A   =             772.173493",
                                              "",
                                          }));
  EXPECT_EQ(run.Row(4), std::string(kFirstPrompt));
  EXPECT_EQ(run.Row(11), "");
}

}  // namespace
}  // namespace quorva::annuities
