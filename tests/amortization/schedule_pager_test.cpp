/*
 * Drives the schedule pager and the two plan screens with typed keys, then reads the text,
 * colours, bells and cursor they leave. The pager shows 15 rows at a time and takes them from a
 * ScheduleRows: Start or Rewind sets the position, and Row then hands out the rows. LoggedRows
 * replaces the real plans so that paging is checked apart from the arithmetic, while the screen
 * tests type a whole dialogue and check real figures. A run ends because the code under test
 * returned or because the keys ran out while it waited, and the result of Run tells the two apart.
 */
#include "amortization/schedule_pager.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "amortization/french_plan.hpp"
#include "amortization/italian_plan.hpp"
#include "tests/support/scripted_run.hpp"

namespace quorva::amortization {
namespace {

using testing::ScriptedRun;

// Rows that say which they are, and a log of what the pager asked.
class LoggedRows : public ScheduleRows {
 public:
  // Row stays out of the log, so the log holds just the calls that set the position.
  void Start() override { log.push_back("start"); }
  void Rewind(std::int16_t k) override { log.push_back("rewind " + std::to_string(k)); }
  std::string Row(std::int16_t k) override { return "row " + std::to_string(k); }
  std::vector<std::string> log;
};

// The footer depends on the page's place in the schedule: first of several, in between, the only
// one, or last of several. Each names the keys that lead somewhere from that page.
constexpr const char* kFrenchFirst = "                \"+\" o <Invio> per schermata successiva";
constexpr const char* kFrenchMiddle =
    "     \"+\" o <Invio> per schermata succ., \"-\" per schermata prec.";
constexpr const char* kFrenchOnly = "                           <Invio> per il menù";
constexpr const char* kFrenchLast =
    "               \"-\" per schermata precedente,  <Invio> per il menù";

// The rows of the window (screen rows 8 to 22) must be first..last, then nothing.
void ExpectPage(const ScriptedRun& run, int first, int last) {
  // The range takes in screen row 23, below the window, so a sixteenth row would be noticed. For a
  // page of rows 31 to 40, screen row 17 has to hold row 40 and screen rows 18 to 23 nothing.
  for (int row = 8; row <= 23; ++row) {
    const int k = first + row - 8;
    EXPECT_EQ(run.Row(row), k <= last ? "row " + std::to_string(k) : "") << "screen row " << row;
  }
}

// One key sequence and the screen it has to leave behind. Bells count the refused keys, and ended
// is false when the keys ran out with the pager still waiting.
struct Step {
  const char* keys;  // typed from the start of the schedule
  int first_row;     // the page then shown
  int last_row;
  const char* footer;
  int bells;
  bool ended;  // Enter on the last page
};

void RunSteps(std::int16_t payments, const std::vector<Step>& steps) {
  for (const auto& step : steps) {
    SCOPED_TRACE(std::string("n = ") + std::to_string(payments) + ", keys \"" + step.keys + "\"");
    // A fresh run for each step makes every sequence begin at row 1 with no bells counted.
    ScriptedRun run;
    LoggedRows rows;
    run.keys().Type(std::string_view(step.keys));
    const bool ended =
        run.Run([&](shell::Session& s) { SchedulePager(s.console, Plan::French, payments, rows); });
    EXPECT_EQ(ended, step.ended);
    ExpectPage(run, step.first_row, step.last_row);
    EXPECT_EQ(run.Row(24), step.footer);
    EXPECT_EQ(run.ColourAt(28, 24), 2);
    EXPECT_EQ(run.ColourAt(2, 8), 12);
    EXPECT_EQ(run.keys().bells(), step.bells);
    // While it waits, the pager keeps the cursor in column 80 of the footer row. Once it has
    // returned the position is not checked.
    if (!ended) {
      EXPECT_EQ(run.screen().CursorColumn(), 80);
      EXPECT_EQ(run.screen().CursorRow(), 24);
    }
  }
}

// Fifteen rows fill the window exactly, so no empty second page may follow. Plus, minus, x and the
// blank are each refused with a bell, and Enter leaves at once.
TEST(SchedulePager, FifteenRowsMakeTheOnlyPage) {
  RunSteps(15, {
                   {"", 1, 15, kFrenchOnly, 0, false},
                   {"+-x ", 1, 15, kFrenchOnly, 4, false},
                   {"+-\r", 1, 15, kFrenchOnly, 2, true},
               });
}

// The sixteenth row gets a page of its own. Enter and plus both move forward, but on the last page
// plus is refused while Enter ends the schedule.
TEST(SchedulePager, SixteenRowsMakeAFullPageAndARowAlone) {
  RunSteps(16, {
                   {"", 1, 15, kFrenchFirst, 0, false},
                   {"-", 1, 15, kFrenchFirst, 1, false},
                   {"+", 16, 16, kFrenchLast, 0, false},
                   {"\r", 16, 16, kFrenchLast, 0, false},
                   {"\r+", 16, 16, kFrenchLast, 1, false},
                   {"\r-", 1, 15, kFrenchFirst, 0, false},
                   {"\r-\r\r", 16, 16, kFrenchLast, 0, true},
               });
}

// Minus goes to 30 rows before the row that would come next. From rows 31 to 40 that is 41 - 30 =
// 11, so the page is 11 to 25 and not 16 to 30; from there 26 - 30 is below 1, and the page starts
// at row 1. After a step back the pages may begin at other rows than on the way forward: plus from
// 11 to 25 gives 26 to 40, which is the last page.
TEST(SchedulePager, FortyRowsGoBackThirtyRowsFromTheLastPage) {
  RunSteps(40, {
                   {"\r", 16, 30, kFrenchMiddle, 0, false},
                   {"\r+", 31, 40, kFrenchLast, 0, false},
                   {"\r+-", 11, 25, kFrenchMiddle, 0, false},
                   {"\r+--", 1, 15, kFrenchFirst, 0, false},
                   {"\r+-+", 26, 40, kFrenchLast, 0, false},
                   {"\r-", 1, 15, kFrenchFirst, 0, false},
                   {"\r+?-\r", 26, 40, kFrenchLast, 1, false},
                   {"\r+\r", 31, 40, kFrenchLast, 0, true},
               });
}

// The first sequence steps back twice: 41 - 30 = 11 asks for a rewind, while 26 - 30 = -4 lies
// before the schedule and starts it over. Moving forward adds nothing to the log, since it carries
// on from the state already reached.
TEST(SchedulePager, GoingBackRebuildsTheStateOnlyThroughTheRowOperations) {
  ScriptedRun run;
  LoggedRows rows;
  run.keys().Type(std::string_view("\r+--\r\r\r"));
  EXPECT_TRUE(
      run.Run([&](shell::Session& s) { SchedulePager(s.console, Plan::French, 40, rows); }));
  EXPECT_EQ(rows.log, (std::vector<std::string>{"start", "rewind 11", "start"}));

  // From the second page "-" lands exactly on row 1, which the rewind rebuilds itself.
  ScriptedRun second;
  LoggedRows second_rows;
  second.keys().Type(std::string_view("\r-"));
  EXPECT_FALSE(second.Run(
      [&](shell::Session& s) { SchedulePager(s.console, Plan::French, 40, second_rows); }));
  // The target 31 - 30 = 1 still lies in the schedule, so it goes through Rewind and not Start.
  EXPECT_EQ(second_rows.log, (std::vector<std::string>{"start", "rewind 1"}));
}

// The cases cover the four kinds of page: alone, first, middle and last. In each the keys run out
// before the schedule is ended, so the footer is still on the screen.
TEST(SchedulePager, TheItalianFootersDifferInTheirBlanks) {
  struct Case {
    std::int16_t payments;
    const char* keys;
    const char* footer;
  };
  const Case cases[] = {
      {15, "", "                              <Invio> per il menù"},
      {40, "", "                   \"+\" o <Invio> per schermata successiva"},
      {40, "\r", "        \"+\" o <Invio> per schermata succ., \"-\" per schermata prec."},
      {40, "\r\r", "            \"-\" per schermata precedente, <Invio> per il menù"},
  };
  for (const auto& c : cases) {
    ScriptedRun run;
    LoggedRows rows;
    run.keys().Type(std::string_view(c.keys));
    run.Run([&](shell::Session& s) { SchedulePager(s.console, Plan::Italian, c.payments, rows); });
    EXPECT_EQ(run.Row(24), c.footer);
  }
}

// 1200 rows make 80 pages of 15, so 79 plus keys reach rows 1186 to 1200. From a full page minus
// goes back exactly one page: 1201 - 30 = 1171, then 1186 - 30 = 1156.
TEST(SchedulePager, ARowsScheduleOf1200PagesToTheEndAndBack) {
  ScriptedRun run;
  LoggedRows rows;
  std::string keys(80, '+');
  keys += "--";
  run.keys().Type(std::string_view(keys));
  EXPECT_FALSE(
      run.Run([&](shell::Session& s) { SchedulePager(s.console, Plan::French, 1200, rows); }));
  ExpectPage(run, 1156, 1170);
  EXPECT_EQ(run.keys().bells(), 1);  // the 80th "+" on the last page
}

// A plan screen through its dialogue, effective path.
void TypePlan(ScriptedRun& run, const char* capital, const char* payments, const char* rate) {
  run.keys().TypeLine(capital);
  // A lone key between two typed lines. It takes the effective rate, which is why the headers
  // below end in "effettivo periodico".
  run.keys().Press(console::kEnter);
  run.keys().TypeLine(payments);
  run.keys().TypeLine(rate);
}

// The screens take these by reference, so they belong to the test and have to outlive the run.
struct Screens {
  PlanParameters parameters;
  FrenchPlan french;
  ItalianPlan italian;
};

// True means the screen returned, as it does for M at the action line; false means the keys ran
// out while it waited.
bool RunFrench(ScriptedRun& run, Screens& screens) {
  return run.Run(
      [&](shell::Session& s) { FrenchPlanScreen(s, screens.parameters, screens.french); });
}

bool RunItalian(ScriptedRun& run, Screens& screens) {
  return run.Run(
      [&](shell::Session& s) { ItalianPlanScreen(s, screens.parameters, screens.italian); });
}

TEST(FrenchPlanScreen, HeaderAndFirstPage) {
  ScriptedRun run;
  Screens screens;
  TypePlan(run, "1000", "120", "1");
  EXPECT_FALSE(RunFrench(run, screens));
  EXPECT_EQ(run.Row(1), " A =      1000.00; n = 120; i =  1.0000000 % effettivo periodico");
  EXPECT_EQ(run.ColourAt(2, 1), 2);
  // Column 56 is the first letter of "periodico", which has another colour than the start of the
  // line.
  EXPECT_EQ(run.ColourAt(56, 1), 15);
  EXPECT_EQ(run.Row(2), "");
  EXPECT_EQ(run.Row(3), "   Rata periodica anticipata:        14.2050");
  EXPECT_EQ(run.Row(4), "   Rata periodica posticipata:       14.3471");
  EXPECT_EQ(run.Row(5), "");
  EXPECT_EQ(run.Row(6), "  #       RP            QK             QI             DR          #");
  // The heading is a coloured bar: columns 3 and 68 lie inside it, column 69 just past its end.
  EXPECT_EQ(run.screen().At(3, 6).foreground, 0);
  EXPECT_EQ(run.screen().At(68, 6).background, 10 & 7);  // the background's blink bit is dropped
  EXPECT_EQ(run.screen().At(69, 6).background, 0);
  EXPECT_EQ(run.Row(7), "");
  EXPECT_EQ(run.Row(8), "  1       14.3471        4.3471        10.0000       995.6529     1");
  EXPECT_EQ(run.screen().At(8, 8).background, 0);
  EXPECT_EQ(run.Row(23), "");
  EXPECT_EQ(run.Row(24), kFrenchFirst);
  EXPECT_FALSE(run.screen().CursorVisible());
}

// Going forward, row 11 gets its debt by subtraction and ends in 6109; after minus it comes from
// the rewind and ends in 6103. The low rate makes the two differ in print, so the text tells which
// path was taken.
TEST(FrenchPlanScreen, RowsShownAgainComeFromTheClosedFormula) {
  ScriptedRun run;
  Screens screens;
  TypePlan(run, "1000000", "40", "0.01");
  run.keys().Type(std::string_view("\r\r"));
  run.keys().Press('-');
  EXPECT_FALSE(RunFrench(run, screens));
  EXPECT_EQ(run.Row(8), " 11    25051.2833    24976.2458        75.0375    725398.6103    11");
  EXPECT_EQ(run.Row(22).substr(0, 3), " 25");
  EXPECT_EQ(run.Row(24), kFrenchMiddle);
}

// Sixteen rows need two Enters, one to reach the page with row 16 alone and one to leave it. The
// keys then run out at the action line.
TEST(FrenchPlanScreen, EnterOnTheLastPageShowsTheActionLine) {
  ScriptedRun run;
  Screens screens;
  TypePlan(run, "1000", "16", "1");
  run.keys().Type(std::string_view("\r\r"));
  EXPECT_FALSE(RunFrench(run, screens));
  // Header and the last page stay; the action line takes the footer's place.
  EXPECT_EQ(run.Row(1).substr(0, 26), " A =      1000.00; n = 16;");
  EXPECT_EQ(run.Row(8).substr(0, 3), " 16");
  EXPECT_EQ(run.Row(9), "");
  EXPECT_EQ(run.Row(24),
            " S  stampa,  M  menù precedente, F scrive su Faldone, qualsiasi per ripetere");
  EXPECT_EQ(run.ColourAt(1, 24), 2);
  // The letters S, M and F stand out in colour 5, and so does the word "qualsiasi", from column 55
  // to 63.
  EXPECT_EQ(run.ColourAt(2, 24), 5);
  EXPECT_EQ(run.ColourAt(3, 24), 2);
  EXPECT_EQ(run.ColourAt(14, 24), 5);
  EXPECT_EQ(run.ColourAt(34, 24), 5);
  EXPECT_EQ(run.ColourAt(55, 24), 5);
  EXPECT_EQ(run.ColourAt(63, 24), 5);
  EXPECT_EQ(run.ColourAt(64, 24), 2);
  EXPECT_EQ(run.screen().CursorColumn(), 1);
  EXPECT_EQ(run.screen().CursorRow(), 25);
  EXPECT_EQ(run.keys().bells(), 0);
}

// Ten rows fit on one page, so the first Enter ends the schedule and the next key answers the
// action line. A small m works like M. Enter and plus are among the other keys because they page
// forward in the schedule, a meaning they must not keep here.
TEST(FrenchPlanScreen, MGoesBackAndAnyOtherKeyStartsThePlanOver) {
  {
    ScriptedRun run;
    Screens screens;
    TypePlan(run, "1000", "10", "1");
    run.keys().Type(std::string_view("\rm"));
    EXPECT_TRUE(RunFrench(run, screens));
  }
  for (console::Key key : {console::kEnter, console::Key{'x'}, console::Key{'+'}}) {
    ScriptedRun run;
    Screens screens;
    TypePlan(run, "1000", "10", "1");
    run.keys().Press(console::kEnter);
    run.keys().Press(key);
    EXPECT_FALSE(RunFrench(run, screens));
    // A cleared full screen and the dialogue from its first prompt.
    EXPECT_EQ(run.Row(2), "                       PIANI DI AMMORTAMENTO \"FRANCESI\"");
    EXPECT_EQ(run.Row(4), "  Inserire il capitale (max. 1'000'000):");
    // Blank rows down to 25 show that nothing of the schedule or the action line remains under the
    // new dialogue.
    for (int row = 5; row <= 25; ++row)
      EXPECT_EQ(run.Row(row), "") << row;
    EXPECT_TRUE(run.screen().CursorVisible());
  }
}

TEST(ItalianPlanScreen, HeaderFirstPageAndActionLine) {
  ScriptedRun run;
  Screens screens;
  TypePlan(run, "1000", "10", "1");
  EXPECT_FALSE(RunItalian(run, screens));
  EXPECT_EQ(run.Row(1), " A =      1000.00   n =  10   i =   1.0000000 % effettivo periodico");
  EXPECT_EQ(run.ColourAt(59, 1), 15);
  for (int row : {2, 3, 4, 6, 7})
    EXPECT_EQ(run.Row(row), "") << row;
  EXPECT_EQ(run.Row(5), "    #       QK            QI             RP             DR          #");
  EXPECT_EQ(run.screen().At(70, 5).background, 10 & 7);
  EXPECT_EQ(run.Row(8), "    1      100.0000       10.0000       110.0000       900.0000     1");
  EXPECT_EQ(run.Row(17), "   10      100.0000        1.0000       101.0000         0.0000    10");
  EXPECT_EQ(run.ColourAt(5, 17), 12);
  EXPECT_EQ(run.Row(24), "                              <Invio> per il menù");

  // The second run shares the parameters and plan of the first, yet the dialogue is typed again in
  // full.
  ScriptedRun ended;
  TypePlan(ended, "1000", "10", "1");
  ended.keys().Press(console::kEnter);
  EXPECT_FALSE(RunItalian(ended, screens));
  EXPECT_EQ(ended.Row(24),
            " S  stampa, M  menù precedente, F salva su faldone, qualsiasi per ripetere");
  EXPECT_EQ(ended.Row(17).substr(0, 5), "   10");
}

// Goes forward to row 31, back to 11 and then to 1, and forward again to the end, so the state is
// rebuilt twice before row 31 is shown once more. Its figures have to come out unharmed: debt 1000
// - 30 * 25 = 250, interest 2.5, debt left 225.
TEST(ItalianPlanScreen, ActionLineAndTheWayBack) {
  ScriptedRun run;
  Screens screens;
  TypePlan(run, "1000", "40", "1");
  run.keys().Type(std::string_view("\r\r--"));
  run.keys().Type(std::string_view("\r\r\rM"));
  EXPECT_TRUE(RunItalian(run, screens));
  EXPECT_EQ(run.Row(24),
            " S  stampa, M  menù precedente, F salva su faldone, qualsiasi per ripetere");
  EXPECT_EQ(run.ColourAt(13, 24), 5);
  EXPECT_EQ(run.ColourAt(33, 24), 5);
  EXPECT_EQ(run.ColourAt(53, 24), 5);
  EXPECT_EQ(run.Row(8), "   31       25.0000        2.5000        27.5000       225.0000    31");
}

// Row 25 checks the walk onward from the rebuilt debt: 1000 - 24 * 25 = 400 is owed before it, so
// the interest is 4 and 375 remains.
TEST(ItalianPlanScreen, GoingBackAddsTheSharesToTheDebt) {
  ScriptedRun run;
  Screens screens;
  TypePlan(run, "1000", "40", "1");
  run.keys().Type(std::string_view("\r\r-"));
  EXPECT_FALSE(RunItalian(run, screens));
  EXPECT_EQ(run.Row(8), "   11       25.0000        7.5000        32.5000       725.0000    11");
  EXPECT_EQ(run.Row(22), "   25       25.0000        4.0000        29.0000       375.0000    25");
}

}  // namespace
}  // namespace quorva::amortization
