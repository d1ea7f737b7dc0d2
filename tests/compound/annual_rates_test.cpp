#include "compound/annual_rates.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "numeric/number_format.hpp"
#include "tests/compound/screen_cases.hpp"
#include "tests/support/scripted_run.hpp"

namespace quorva::compound {
namespace {

using numeric::FormatReal;
using testing::CrLfLines;
using testing::ScriptedRun;

const auto kScreen = [](shell::Session& s) {
  AnnualRatesCase values;
  FindAnnualRates(s, values);
};

std::string EffectiveRow(const char* value) {
  return std::string("    Tasso effettivo annuo equivalente = ") + value + " %";
}

std::string NominalRow(const char* value, const char* m) {
  return std::string("    Tasso nominale annuo equivalente  = ") + value + " % risc. " + m +
         " volte l'anno";
}

TEST(AnnualRates, PrintedRatesCarryTheReal6Power) {
  struct Case {
    TypedLines lines;  // m, i%
    const char* effective;
    const char* nominal;
  };
  const Case cases[] = {
      {{"12", "1"}, " 12.68250301", " 12.00000000"},
      // 1.05^2 through Real6 is a hair below 1.1025: the eighth decimal rounds it back.
      {{"2", "5"}, " 10.25000000", " 10.00000000"},
      {{"1", "5"}, "  5.00000000", "  5.00000000"},
      // Exactly 1.20716817 to eight decimals: the Real6 rounding of 1 + i and of the power
      // shows in the last one.
      {{"120", "0.01"}, "  1.20716816", "  1.20000000"},
      // Both bounds: (2^120 - 1) * 100 is above 1e36 and takes the scientific form.
      {{"120", "100"}, " 1.32922799578491587E+0038", "12000.00000000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.lines[0]) + " " + c.lines[1]);
    ExpectRows(c.lines, {{12, EffectiveRow(c.effective)}, {13, NominalRow(c.nominal, c.lines[0])}},
               kScreen);
  }
  EXPECT_EQ(FormatReal((powl(1.0001L, 120) - 1.0L) * 100.0L, 12, 8), "  1.20716817");
}

TEST(AnnualRates, LimitsAcceptTheBoundAndRestartOtherwise) {
  const std::string first_prompt = "  Numero di periodi in un anno (intero, max. 120):";
  struct Case {
    TypedLines lines;
    std::string_view message;
  };
  const Case cases[] = {
      {{"121"}, shell::kAboveLimitMessage},      {{"0"}, shell::kNotPositiveMessage},
      {{"12.5"}, shell::kFormatErrorMessage},    {{"12", "100.01"}, shell::kAboveLimitMessage},
      {{"12", "0"}, shell::kNotPositiveMessage}, {{"12", "-1"}, shell::kNotPositiveMessage},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines.back());
    ExpectRefused(c.lines, c.message, 4, first_prompt, kScreen);
  }
}

TEST(AnnualRates, ScreenLayoutColoursAndActionLines) {
  ScriptedRun run;
  AnnualRatesCase values;
  TypeLines(run, {"12", "1"});
  EXPECT_FALSE(run.Run([&](shell::Session& s) { AnnualRatesProblem(s, values); }));
  EXPECT_EQ(run.Row(1), "                      RICERCA DEL TASSO ANNUO EQUIVALENTE");
  EXPECT_EQ(run.ColourAt(23, 1), 14);
  EXPECT_EQ(run.Row(4), "  Numero di periodi in un anno (intero, max. 120):  12");
  EXPECT_EQ(run.Row(5), "  Tasso periodico in percentuale (max. 100)      :  1");
  EXPECT_EQ(run.ColourAt(3, 5), 2);
  EXPECT_EQ(run.ColourAt(9, 5), 15);
  EXPECT_EQ(run.ColourAt(19, 5), 2);
  EXPECT_EQ(run.Row(9), "    Tasso del periodo considerato     =   1.00 %");
  EXPECT_EQ(run.Row(10), "    Durata del periodo                =   1/12 di anno");
  EXPECT_EQ(run.Row(12), EffectiveRow(" 12.68250301"));
  EXPECT_EQ(run.Row(13), NominalRow(" 12.00000000", "12"));
  EXPECT_EQ(run.ColourAt(5, 12), 14);
  EXPECT_EQ(run.ColourAt(5, 13), 2);
  EXPECT_EQ(run.ColourAt(5, 10), 2);
  for (int row : {2, 3, 6, 7, 8, 11, 14, 15, 16, 17, 18, 19, 22, 25})
    EXPECT_EQ(run.Row(row), "") << row;
  quorva::testing::ExpectActionLines(run, 20);
}

TEST(AnnualRates, ReportSaAfterFUsesItsOwnWording) {
  ScriptedRun run;
  AnnualRatesCase values;
  TypeLines(run, {"12", "1"});
  run.keys().Type("f");
  EXPECT_FALSE(run.Run([&](shell::Session& s) { AnnualRatesProblem(s, values); }));
  const std::string report = CrLfLines({
      "",
      "       ---SA---SA---SA---SA---SA---SA---SA---SA",
      "",
      "       Tasso del periodo considerato    =   1.00 %",
      "       Durata del periodo               =   1/12 di anno",
      "",
      "       Tasso eff. annuo equiv. =  12.68250301 %",
      "",
      "       Tasso nom. annuo equiv. =  12.00000000 % riscuotibile 12 volte l'anno",
      "",
  });
  EXPECT_EQ(run.dir().Read("stampa.tmp"), report);
  EXPECT_EQ(run.dir().Read("uscita.txt"), report);
}

}  // namespace
}  // namespace quorva::compound
