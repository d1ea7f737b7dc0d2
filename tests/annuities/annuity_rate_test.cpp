#include "annuities/annuity_rate.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/scripted_backend.hpp"
#include "numeric/number_format.hpp"
#include "shell/entry.hpp"
#include "tests/annuities/annuity_test_support.hpp"

namespace quorva::annuities {
namespace {

using quorva::testing::CrLfLines;
using quorva::testing::ScriptedRun;
using testing::ExpectRefusal;
using testing::TypeLines;

constexpr std::string_view kFirstPrompt = "  Inserire il valore attuale (max. 1'000'000'000):";

// Keeps a copy of the screen each time it is shown on the terminal.
class RecordingBackend : public console::ScriptedBackend {
 public:
  void Present(const console::Screen& screen) override { shown.push_back(screen); }
  std::vector<console::Screen> shown;
};

TEST(AnnuityRate, ThinkingIsShownBlinkingDuringTheSearchThenDeleted) {
  quorva::testing::TempDir dir;
  quorva::testing::FakePrinter printer;
  shell::OutputFiles files(dir.path() + "/", dir.path(), printer);
  RecordingBackend backend;
  console::Console console(backend);
  shell::Session session{console, files};
  for (const char* line : {"1000", "100", "12", "12"})
    backend.TypeLine(line);
  AnnuityRateCase values;
  FindAnnuityRate(session, values);

  ASSERT_EQ(backend.shown.size(), 1u);
  const console::Screen& during = backend.shown[0];
  EXPECT_EQ(during.RowText(9), "                                  STO PENSANDO");
  EXPECT_EQ(during.At(35, 9).foreground, 2);
  EXPECT_TRUE(during.At(35, 9).blink);
  EXPECT_TRUE(during.At(46, 9).blink);
  EXPECT_TRUE(during.CursorVisible());
  EXPECT_EQ(during.CursorColumn(), 47);
  EXPECT_EQ(during.CursorRow(), 9);
  EXPECT_EQ(during.RowText(8), "");

  EXPECT_EQ(console.screen().RowText(9), "");
  EXPECT_EQ(console.screen().RowText(7),
            "  Inserire il numero di pagamenti in un anno (intero, max. 365):  12");
  EXPECT_FALSE(console.screen().CursorVisible());
}

TEST(AnnuityRate, ResultRowsColoursAndActionLines) {
  ScriptedRun run;
  AnnuityRateCase values;
  TypeLines(run, {"1000", "100", "12", "12"});
  EXPECT_FALSE(run.Run([&](shell::Session& s) { AnnuityRateProblem(s, values); }));
  EXPECT_EQ(run.Row(2), "               RICERCA DEL TASSO ANNUO EFFETTIVO DELLA RENDITA");
  EXPECT_EQ(run.ColourAt(16, 2), 11);
  EXPECT_EQ(run.Row(4), "  Inserire il valore attuale (max. 1'000'000'000):  1000");
  EXPECT_EQ(run.Row(5), "  Inserire la rata periodica:   100");
  EXPECT_EQ(run.Row(6), "  Inserire il numero totale di pagamenti (intero, max. 1200):  12");
  EXPECT_EQ(run.Row(7), "  Inserire il numero di pagamenti in un anno (intero, max. 365):  12");
  EXPECT_EQ(run.Row(11), "                A                    =       1000.00");
  EXPECT_EQ(run.Row(12), "                RP                   =        100.00");
  EXPECT_EQ(run.Row(13), "                n                    =         12");
  EXPECT_EQ(run.Row(14), "                Rate in un anno      =         12");
  EXPECT_EQ(run.Row(16), "                i (effettivo annuo)  =         41.2998985 %");
  EXPECT_EQ(run.ColourAt(17, 16), 11);
  EXPECT_EQ(run.ColourAt(17, 14), 2);
  for (int row : {1, 3, 8, 9, 10, 15, 17, 18, 21, 24, 25})
    EXPECT_EQ(run.Row(row), "") << row;
  quorva::testing::ExpectActionLines(run, 19);
}

TEST(AnnuityRate, KnownEffectiveAnnualRatesOnTheScreen) {
  struct Case {
    std::vector<const char*> lines;
    const char* rate;
  };
  const Case cases[] = {
      // The periodic rate itself, a little below 3 %.
      {{"1000", "100", "12", "1"}, "         2.9228541"},
      // (sqrt(5) - 1) / 2 as the discount factor: a little above 61.8 %.
      {{"1", "1", "2", "1"}, "        61.8033989"},
      {{"10", "1", "20", "1"}, "         7.7546895"},
      {{"10", "1", "11", "1"}, "         1.6231328"},
      // The largest payment accepted for A = 1: RP = 1000 * A.
      {{"1", "1000", "1", "1"}, "     99900.0000000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rate);
    ScriptedRun run;
    AnnuityRateCase values;
    TypeLines(run, c.lines);
    EXPECT_TRUE(run.Run([&](shell::Session& s) { FindAnnuityRate(s, values); }));
    EXPECT_EQ(run.Row(16), std::string("                i (effettivo annuo)  = ") + c.rate + " %");
  }
}

TEST(AnnuityRate, LimitsAndMessages) {
  struct Case {
    std::vector<const char*> lines;
    std::string_view message;
    int row;
  };
  const Case cases[] = {
      {{"0"}, shell::kNotPositiveMessage, 6},
      {{"1000000000.01"}, shell::kAboveLimitMessage, 6},
      {{"1000", "1,5"}, shell::kFormatErrorMessage, 7},
      {{"1000", "100", "1201"}, shell::kAboveLimitMessage, 8},
      {{"1000", "100", "0"}, shell::kNotPositiveMessage, 8},
      {{"1000", "100", "12", "366"}, shell::kAboveLimitMessage, 9},
      {{"1000", "100", "12", "0"}, shell::kNotPositiveMessage, 9},
      // A equal to n * RP; a payment of 0 or below, after all four values.
      {{"10", "1", "10", "1"}, kPaymentsTooSmallMessage, 10},
      {{"10", "0", "10", "1"}, kPaymentsTooSmallMessage, 10},
      {{"10", "-5", "10", "1"}, kPaymentsTooSmallMessage, 10},
      // Beyond the bound of the search: a periodic rate above 100,000 %.
      {{"1", "1000.0001", "1", "1"}, kPaymentTooLargeMessage, 10},
      {{"1", "1e4000", "1200", "1"}, kPaymentTooLargeMessage, 10},
      // The search ends near 100 %, and (1 + i)^365 leaves the Real6 range: shown after the
      // search, below the line of the deleted "STO PENSANDO".
      {{"1", "1", "1200", "365"}, kAnnualRateTooLargeMessage, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines.back());
    AnnuityRateCase values;
    ExpectRefusal(
        c.lines, [&](shell::Session& s) { FindAnnuityRate(s, values); }, c.message, c.row,
        kFirstPrompt);
  }
  // The largest values accepted.
  ScriptedRun run;
  AnnuityRateCase values;
  TypeLines(run, {"1000000000", "1000000", "1200", "365"});
  EXPECT_TRUE(run.Run([&](shell::Session& s) { FindAnnuityRate(s, values); }));
  EXPECT_EQ(run.Row(11), "                A                    = 1000000000.00");
  EXPECT_EQ(run.Row(14), "                Rate in un anno      =        365");
}

TEST(AnnuityRate, ReportRiAfterF) {
  ScriptedRun run;
  AnnuityRateCase values;
  TypeLines(run, {"1000", "100", "12", "12"});
  run.keys().Type("f");
  EXPECT_FALSE(run.Run([&](shell::Session& s) { AnnuityRateProblem(s, values); }));
  EXPECT_EQ(run.dir().Read("uscita.txt"), CrLfLines({
                                              "",
                                              "       ---RI---RI---RI---RI---RI---RI---RI---RI",
                                              "",
                                              "       A                    =       1000",
                                              "       RP                   =        100",
                                              "       n                    =         12",
                                              "       Rate in un anno      =         12",
                                              "",
                                              "       i (effettivo annuo)  =         41.2998985 %",
                                              "",
                                          }));
}

}  // namespace
}  // namespace quorva::annuities
