#include "compound/effective_rate.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "compound/annual_rates.hpp"
#include "numeric/number_format.hpp"
#include "tests/compound/screen_cases.hpp"
#include "tests/support/scripted_run.hpp"

namespace quorva::compound {
namespace {

using numeric::FormatReal;
using testing::CrLfLines;
using testing::ScriptedRun;

const auto kScreen = [](shell::Session& s) {
  EffectiveRateCase values;
  FindEffectiveRate(s, values);
};

std::string EffectiveRow(const char* value) {
  return std::string("      Tasso effettivo annuo equivalente :             ") + value + " %";
}

TEST(EffectiveRate, PrintedRateCarriesTheReal6Power) {
  struct Case {
    TypedLines lines;  // j%, m
    const char* effective;
  };
  const Case cases[] = {
      {{"12", "12"}, " 12.68250301"},
      {{"10", "2"}, " 10.25000000"},
      {{"10", "1"}, " 10.00000000"},
      // Exactly 1925283.27075851: the Real6 rounding shows from the fourth decimal.
      {{"1000", "365"}, "1925283.27048719"},
      {{"1000", "1"}, "1000.00000000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.lines[0]) + " " + c.lines[1]);
    ExpectRows(c.lines, {{13, EffectiveRow(c.effective)}}, kScreen);
  }
  EXPECT_EQ(FormatReal((powl(1.0L + 10.0L / 365.0L, 365) - 1.0L) * 100.0L, 12, 8),
            "1925283.27075851");
}

TEST(EffectiveRate, TheSameCompoundingAsTheAnnualRatesScreen) {
  EXPECT_EQ(ComputeEffectiveRate(12.0L, 12), ComputeAnnualRates(12, 1.0L).effective_rate_percent);
}

TEST(EffectiveRate, LimitsAcceptTheBoundAndRestartOtherwise) {
  const std::string first_prompt = " Tasso NOMINALE annuo in percentuale (max. 1000)        :";
  struct Case {
    TypedLines lines;
    std::string_view message;
  };
  const Case cases[] = {
      {{"1000.001"}, shell::kAboveLimitMessage},    {{"0"}, shell::kNotPositiveMessage},
      {{"12", "366"}, shell::kAboveLimitMessage},   {{"12", "0"}, shell::kNotPositiveMessage},
      {{"12", "12.0"}, shell::kFormatErrorMessage},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines.back());
    ExpectRefused(c.lines, c.message, 4, first_prompt, kScreen);
  }
}

TEST(EffectiveRate, ScreenLayoutColoursAndActionLines) {
  ScriptedRun run;
  EffectiveRateCase values;
  TypeLines(run, {"12", "12"});
  EXPECT_FALSE(run.Run([&](shell::Session& s) { EffectiveRateProblem(s, values); }));
  EXPECT_EQ(run.Row(2), "      RICERCA DEL TASSO EFFETTIVO ANNUO EQUIVALENTE");
  EXPECT_EQ(run.ColourAt(7, 2), 14);
  EXPECT_EQ(run.ColourAt(25, 2), 14);
  EXPECT_EQ(run.Row(4), " Tasso NOMINALE annuo in percentuale (max. 1000)        :  12");
  EXPECT_EQ(run.Row(5), " Riscuotibile quante volte nell'anno? (intero, max. 365):  12");
  EXPECT_EQ(run.ColourAt(8, 4), 2);
  EXPECT_EQ(run.Row(10), "      Tasso nominale annuo              :              12.00       %");
  EXPECT_EQ(run.Row(11), "      Riscuotibile                      :              12 volte l'anno");
  EXPECT_EQ(run.Row(13), EffectiveRow(" 12.68250301"));
  // The two percent signs line up in column 68.
  EXPECT_EQ(run.screen().At(68, 10).ch, U'%');
  EXPECT_EQ(run.screen().At(68, 13).ch, U'%');
  EXPECT_EQ(run.ColourAt(7, 13), 14);
  EXPECT_EQ(run.ColourAt(7, 11), 2);
  for (int row : {1, 3, 6, 7, 8, 9, 12, 14, 15, 16, 17, 18, 19, 22, 25})
    EXPECT_EQ(run.Row(row), "") << row;
  quorva::testing::ExpectActionLines(run, 20);
}

TEST(EffectiveRate, ReportSeAfterFUsesItsOwnWording) {
  ScriptedRun run;
  EffectiveRateCase values;
  TypeLines(run, {"12", "12"});
  run.keys().Type("f");
  EXPECT_FALSE(run.Run([&](shell::Session& s) { EffectiveRateProblem(s, values); }));
  const std::string report = CrLfLines({
      "",
      "       ---SE---SE---SE---SE---SE---SE---SE---SE",
      "",
      "       Tasso nominale annuo    :              12.00    %",
      "       Riscuotibile            :             12 volte nell' anno",
      "",
      "       Tasso annuo equivalente :              12.68250301 %",
      "",
  });
  EXPECT_EQ(run.dir().Read("stampa.tmp"), report);
  EXPECT_EQ(run.dir().Read("uscita.txt"), report);
}

}  // namespace
}  // namespace quorva::compound
