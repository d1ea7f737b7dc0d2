#include "annuities/accumulated_value.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "annuities/annuity_factor.hpp"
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

constexpr std::string_view kFirstPrompt = " Inserisci la rata posticipata (max. 1'000'000):";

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

TEST(AccumulatedValue, ResultRowsColoursAndActionLines) {
  ScriptedRun run;
  AccumulatedValueCase values;
  TypeLines(run, {"100", "5", "10"});
  EXPECT_FALSE(run.Run([&](shell::Session& s) { AccumulatedValueProblem(s, values); }));
  EXPECT_EQ(run.Row(2), "                       RICERCA DEL MONTANTE DELLA RENDITA");
  EXPECT_EQ(run.ColourAt(24, 2), 11);
  EXPECT_EQ(run.Row(4), " Inserisci la rata posticipata (max. 1'000'000):  100");
  EXPECT_EQ(run.Row(5), " Inserisci il tasso di interesse periodico in % (max. 40): 5");
  EXPECT_EQ(run.ColourAt(34, 5), 15);
  EXPECT_EQ(run.ColourAt(44, 5), 2);
  EXPECT_EQ(run.Row(6), " Inserisci il numero di periodi (intero, max. 260):  10");
  EXPECT_EQ(run.Row(11), "                RP =         100.0000");
  EXPECT_EQ(run.Row(12), "                i  =           5.00 %");
  EXPECT_EQ(run.Row(13), "                n  =          10");
  EXPECT_EQ(run.Row(15), "                Σ  =        1257.78925353");
  EXPECT_EQ(run.ColourAt(17, 15), 11);
  EXPECT_EQ(run.ColourAt(17, 12), 2);
  for (int row : {1, 3, 7, 8, 9, 10, 14, 16, 17, 18, 19, 22, 25})
    EXPECT_EQ(run.Row(row), "") << row;
  quorva::testing::ExpectActionLines(run, 20);
}

TEST(AccumulatedValue, LimitsAndMessages) {
  {
    ScriptedRun run;
    AccumulatedValueCase values;
    TypeLines(run, {"1000000", "40", "260"});
    EXPECT_TRUE(run.Run([&](shell::Session& s) { FindAccumulatedValue(s, values); }));
    EXPECT_EQ(run.Row(15), "                Σ  =   2.46166689371320768E+0044");
  }
  struct Case {
    std::vector<const char*> lines;
    std::string_view message;
    int row;
  };
  const Case cases[] = {
      {{"1000000.01"}, shell::kAboveLimitMessage, 6},
      {{"0"}, shell::kNotPositiveMessage, 6},
      {{"100", "40.01"}, shell::kAboveLimitMessage, 7},
      {{"100", "0"}, shell::kNotPositiveMessage, 7},
      {{"100", "5", "261"}, shell::kAboveLimitMessage, 8},
      {{"100", "5", "0"}, shell::kNotPositiveMessage, 8},
      {{"100", "5", "x"}, shell::kFormatErrorMessage, 8},
      {{"100", "9e-11", "260"}, kRateTooSmallMessage, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines.back());
    AccumulatedValueCase values;
    ExpectRefusal(
        c.lines, [&](shell::Session& s) { FindAccumulatedValue(s, values); }, c.message, c.row,
        kFirstPrompt);
  }
}

TEST(AccumulatedValue, ReportRsAfterFTwiceAndMGoesBack) {
  ScriptedRun run;
  AccumulatedValueCase values;
  TypeLines(run, {"100", "5", "10"});
  run.keys().Type("ffm");
  EXPECT_TRUE(run.Run([&](shell::Session& s) { AccumulatedValueProblem(s, values); }));
  const std::string report = shell::EncodeCp437(CrLfLines({
      "",
      "       ---RS---RS---RS---RS---RS---RS---RS---RS",
      "",
      "       RP  =            100.0000",
      "       i   =              5.00 %",
      "       n   =             10",
      "",
      "       Σ   =           1257.78925353",
      "",
  }));
  EXPECT_EQ(run.dir().Read("uscita.txt"), report + report);
  // Σ is the one code page 437 byte of the report.
  EXPECT_NE(report.find("\r\n       \xE4   =  "), std::string::npos);
}

}  // namespace
}  // namespace quorva::annuities
