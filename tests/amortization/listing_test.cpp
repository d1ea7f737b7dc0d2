#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "amortization/amortization_menu.hpp"
#include "tests/support/scripted_run.hpp"

namespace quorva::amortization {
namespace {

using testing::CrLfLines;
using testing::ScriptedRun;

void TypePlan(ScriptedRun& run, const char* capital, const char* payments, const char* rate) {
  run.keys().TypeLine(capital);
  run.keys().Press(console::kEnter);
  run.keys().TypeLine(payments);
  run.keys().TypeLine(rate);
}

const std::string kListingAF = CrLfLines({
    "",
    "    ---AF---AF---AF---AF---AF---AF---AF---AF---AF---AF---AF---AF",
    "",
    "    Rata periodica anticipata:       104.5367",
    "    Rata periodica posticipata:      105.5821",
    "",
    "    Principale =      1000.00",
    "    Durata     =        10    periodi",
    "    Interesse  =         1.0000000 % effettivo periodico",
    "",
    "    #       RP            QK             QI             DR          # ",
    "",
    "    1      105.5821       95.5821        10.0000       904.4179     1",
    "    2      105.5821       96.5379         9.0442       807.8800     2",
    "    3      105.5821       97.5033         8.0788       710.3767     3",
    "    4      105.5821       98.4783         7.1038       611.8984     4",
    "    5      105.5821       99.4631         6.1190       512.4353     5",
    "    6      105.5821      100.4577         5.1244       411.9776     6",
    "    7      105.5821      101.4623         4.1198       310.5153     7",
    "    8      105.5821      102.4769         3.1052       208.0384     8",
    "    9      105.5821      103.5017         2.0804       104.5367     9",
    "   10      105.5821      104.5367         1.0454         0.0000    10",
    "",
});

const std::string kListingAI = CrLfLines({
    "",
    "    ---AI---AI---AI---AI---AI---AI---AI---AI---AI---AI---AI---AI",
    "",
    "    Principale =      1000.00",
    "    Durata     =        10    periodi",
    "    Interesse  =         1.0000000 % effettivo periodico",
    "",
    "    #       QK            QI             RP             DR          # ",
    "",
    "    1      100.0000       10.0000       110.0000       900.0000     1",
    "    2      100.0000        9.0000       109.0000       800.0000     2",
    "    3      100.0000        8.0000       108.0000       700.0000     3",
    "    4      100.0000        7.0000       107.0000       600.0000     4",
    "    5      100.0000        6.0000       106.0000       500.0000     5",
    "    6      100.0000        5.0000       105.0000       400.0000     6",
    "    7      100.0000        4.0000       104.0000       300.0000     7",
    "    8      100.0000        3.0000       103.0000       200.0000     8",
    "    9      100.0000        2.0000       102.0000       100.0000     9",
    "   10      100.0000        1.0000       101.0000         0.0000    10",
    "",
});

struct PlanCase {
  const char* name;
  bool french;
  const std::string* listing;
  const char* action_line;
};

const PlanCase kPlans[] = {
    {"AF", true, &kListingAF,
     " S  stampa,  M  menù precedente, F scrive su Faldone, qualsiasi per ripetere"},
    {"AI", false, &kListingAI,
     " S  stampa, M  menù precedente, F salva su faldone, qualsiasi per ripetere"},
};

bool RunPlan(ScriptedRun& run, PlanWorkingValues& values, bool french) {
  return run.Run([&](shell::Session& s) {
    if (french) {
      FrenchPlanScreen(s, values.parameters, values.french);
    } else {
      ItalianPlanScreen(s, values.parameters, values.italian);
    }
  });
}

TEST(PlanListing, SaveAppendsTheWholePlanOnEveryF) {
  for (const auto& plan : kPlans) {
    SCOPED_TRACE(plan.name);
    ScriptedRun run;
    run.dir().Write("listato.txt", "earlier\r\n");
    PlanWorkingValues values;
    TypePlan(run, "1000", "10", "1");
    run.keys().Type(std::string_view("\rfF"));
    EXPECT_FALSE(RunPlan(run, values, plan.french));
    EXPECT_EQ(run.dir().Read("listato.tmp"), *plan.listing);
    EXPECT_EQ(run.dir().Read("listato.txt"), "earlier\r\n" + *plan.listing + *plan.listing);
    // Nothing is added to the screen and the next key is read at once.
    EXPECT_EQ(run.Row(24), plan.action_line);
    EXPECT_EQ(run.Row(25), "");
    EXPECT_FALSE(run.screen().CursorVisible());
  }
}

TEST(PlanListing, PrintSendsTheSamePlanAndTheBinderIsLeftAlone) {
  for (const auto& plan : kPlans) {
    SCOPED_TRACE(plan.name);
    ScriptedRun run;
    PlanWorkingValues values;
    TypePlan(run, "1000", "10", "1");
    run.keys().Type(std::string_view("\rsm"));
    EXPECT_TRUE(RunPlan(run, values, plan.french));
    ASSERT_EQ(run.printer().printed.size(), 1u);
    std::string expected;
    for (char c : *plan.listing)
      if (c != '\r') expected.push_back(c);
    EXPECT_EQ(run.printer().printed[0], expected);
    EXPECT_FALSE(run.dir().Exists("listato.txt"));
  }
}

TEST(PlanListing, TheListingHoldsEveryRowWhateverPageWasShown) {
  ScriptedRun run;
  PlanWorkingValues values;
  TypePlan(run, "1000000", "40", "0.01");
  // Back from the last page to rows 11-25, whose debts differ from the first pass.
  run.keys().Type(std::string_view("\r\r-\r\rf"));
  EXPECT_FALSE(RunPlan(run, values, true));
  const std::string listing = run.dir().Read("listato.txt");
  // The listing recomputes the first pass.
  EXPECT_NE(
      listing.find("\r\n   11    25051.2833    24976.2458        75.0375    725398.6109    11\r\n"),
      std::string::npos);
  EXPECT_EQ(listing.find("725398.6103"), std::string::npos);
}

TEST(PlanListing, A1200RowPlanListsEveryRow) {
  for (const auto& plan : kPlans) {
    SCOPED_TRACE(plan.name);
    ScriptedRun run;
    PlanWorkingValues values;
    TypePlan(run, "1000000", "1200", "0.01");
    // Straight to the end of the schedule: 79 pages forward, then Enter.
    run.keys().Type(std::string(80, '\r'));
    run.keys().Press('F');
    EXPECT_FALSE(RunPlan(run, values, plan.french));
    const std::string listing = run.dir().Read("listato.txt");
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < listing.size();) {
      const std::size_t end = listing.find("\r\n", at);
      ASSERT_NE(end, std::string::npos);
      lines.push_back(listing.substr(at, end - at));
      at = end + 2;
    }
    const std::size_t summary = plan.french ? 9 : 6;
    ASSERT_EQ(lines.size(), 3 + summary + 1200 + 1);
    EXPECT_EQ(lines[3 + summary].substr(0, 9), plan.french ? "    1    " : "    1    ");
    EXPECT_EQ(lines[3 + summary + 1199].substr(0, 6), "  1200");
    EXPECT_EQ(lines.back(), "");
    EXPECT_EQ(lines[plan.french ? 7u : 4u], "    Durata     =        1200    periodi");
  }
}

TEST(PlanListing, AFailedSaveIsShownOnTheBottomRowAndTheKeysGoOn) {
  ScriptedRun run;
  std::filesystem::create_directory(run.dir().File("listato.txt"));
  PlanWorkingValues values;
  TypePlan(run, "1000", "10", "1");
  run.keys().Type(std::string_view("\rf"));
  EXPECT_FALSE(RunPlan(run, values, true));
  EXPECT_EQ(run.Row(25).rfind("Salvataggio su listato.txt non riuscito", 0), 0u) << run.Row(25);
  EXPECT_EQ(run.Row(24),
            " S  stampa,  M  menù precedente, F scrive su Faldone, qualsiasi per ripetere");

  // The next key puts the row back and is taken as usual: a failing print, then "M".
  ScriptedRun print;
  print.printer().failure = "Stampa non riuscita: stampante assente";
  TypePlan(print, "1000", "10", "1");
  print.keys().Type(std::string_view("\rs"));
  EXPECT_FALSE(RunPlan(print, values, true));
  EXPECT_EQ(print.Row(25), "Stampa non riuscita: stampante assente");
  ScriptedRun back;
  back.printer().failure = "Stampa non riuscita: stampante assente";
  TypePlan(back, "1000", "10", "1");
  back.keys().Type(std::string_view("\rsm"));
  EXPECT_TRUE(RunPlan(back, values, true));
  EXPECT_EQ(back.Row(25), "");
}

}  // namespace
}  // namespace quorva::amortization
