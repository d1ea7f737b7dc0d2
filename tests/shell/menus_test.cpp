/*
 * Drives the whole program with scripted keys and compares the menu left on the screen with tables
 * of expected rows. A test types its keys into a ScriptedRun, calls RunProgram and hands the final
 * screen to ExpectScreen. RunProgram is expected to give false when the script runs dry while the
 * program still waits for a key, which is how a test stops on a chosen menu, and true once the
 * program has ended. The first key of each script is spent on the splash screen, so menu choices
 * start with the second.
 */
#include "shell/menus.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/scripted_run.hpp"

namespace quorva::shell {
namespace {

using testing::ScriptedRun;

// One expected row: its text and the colour of chosen columns.
struct RowCheck {
  // Rows and columns count from 1: the main menu's title follows 29 blanks, so its colour is
  // looked up at column 30.
  int row;
  std::string text;
  std::vector<std::pair<int, int>> colours;  // (column, colour)
};

// Rows absent from the table must be empty, so text left over from the splash or an earlier menu
// fails the check too.
void ExpectScreen(const ScriptedRun& run, const std::vector<RowCheck>& rows) {
  for (int row = 1; row <= console::kRows; ++row) {
    SCOPED_TRACE("row " + std::to_string(row));
    const RowCheck* check = nullptr;
    for (const auto& r : rows) {
      if (r.row == row) check = &r;
    }
    EXPECT_EQ(run.Row(row), check ? check->text : std::string());
    if (!check) continue;
    for (const auto& [column, colour] : check->colours) {
      EXPECT_EQ(run.ColourAt(column, row), colour) << "column " << column;
    }
  }
  // A menu waiting for its key keeps the cursor hidden in the bottom right corner.
  EXPECT_EQ(run.screen().CursorColumn(), 80);
  EXPECT_EQ(run.screen().CursorRow(), 25);
  EXPECT_FALSE(run.screen().CursorVisible());
}

// The letters S, R and A have the colours 14, 11 and 12, the same as the titles of the menus they
// open.
const std::vector<RowCheck> kMainMenu = {
    {5, "                             MENU PRINCIPALE", {{30, 15}}},
    {8, "                   S  per le operazioni finanziarie Semplici", {{20, 14}, {23, 2}}},
    {10, "                   R  per le operazioni sulle Rendite costanti", {{20, 11}, {23, 2}}},
    {12, "                   A  per i piani di Ammortamento", {{20, 12}, {23, 2}}},
    {16, "                   X  per uscire dal programma", {{20, 15}, {23, 2}}},
};

// On row 20 the word Periodico fills columns 50 to 58 and shares colour 15 with the blank at 59;
// the checks at 49 and 60 pin both edges of that run.
const std::vector<RowCheck> kCompoundMenu = {
    {3, "                         OPERAZIONI FINANZIARIE SEMPLICI", {{26, 14}}},
    {6, "               M  per la ricerca del Montante", {{16, 14}, {19, 2}}},
    {8, "               N  per la ricerca del Numero dei periodi", {{16, 14}}},
    {10, "               C  per la ricerca del Capitale iniziale (\"principale\")", {{16, 14}}},
    {12, "               I  per la ricerca del tasso di Interesse", {{16, 14}}},
    {14,
     "               ───────────────────────────────────────────────────────",
     {{16, 14}, {70, 14}}},
    {16, "               A  tasso periodico -> tasso Annuo effettivo equivalente", {{16, 14}}},
    {18, "               E  tasso annuo nominale -> tasso annuo Effettivo equivalente", {{16, 14}}},
    {20,
     "               P  tasso annuo effettivo -> tasso Periodico equivalente",
     {{16, 14}, {19, 2}, {49, 2}, {50, 15}, {59, 15}, {60, 2}}},
    {23, "               S  per tornare al menù principale", {{16, 15}, {19, 2}}},
};

const std::vector<RowCheck> kAmortizationMenu = {
    {6, "                             PIANI DI AMMORTAMENTO", {{30, 12}}},
    {9, "                     I  per i piani di ammortamento \"Italiani\"", {{22, 12}}},
    {11, "                     F  per i piani di ammortamento \"Francesi\"", {{22, 12}}},
    {15, "                     M  per tornare al Menù principale", {{22, 15}}},
};

const std::vector<RowCheck> kAnnuityMenu = {
    {5, "                        PROBLEMI SULLE RENDITE COSTANTI", {{25, 11}}},
    {8,
     "                S  per la ricerca del valore capitalizzato della rendita (Σ)",
     {{17, 11}, {20, 2}}},
    {10, "                N  per la ricerca del Numero di rate", {{17, 11}}},
    {12, "                A  per la ricerca del valore Attuale della rendita", {{17, 11}}},
    {14, "                R  per la ricerca della Rata", {{17, 11}}},
    {16, "                I  per la ricerca del tasso di Interesse della rendita", {{17, 11}}},
    {20, "                M  per tornare al Menù precedente", {{17, 15}}},
};

TEST(Menus, EachMenuIsDrawnRowByRow) {
  struct Case {
    const char* keys;  // after the splash key
    const std::vector<RowCheck>* rows;
  };
  // The letters come in both cases because a choice must work in either.
  const Case cases[] = {
      {"", &kMainMenu},
      {"s", &kCompoundMenu},
      {"A", &kAmortizationMenu},
      {"r", &kAnnuityMenu},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    ScriptedRun run;
    run.keys().Type(std::string("x") + c.keys);
    EXPECT_FALSE(run.RunProgram());
    ExpectScreen(run, *c.rows);
    EXPECT_EQ(run.keys().bells(), 0);
  }
}

// The table text for row 10 ends at column 62, so ExpectScreen can't tell whether a coloured blank
// follows; the cell at 63 has to be read by itself.
TEST(Menus, TheTrailingBlankOfTheAnnuityLineIsWritten) {
  ScriptedRun run;
  run.keys().Type(" ");
  run.RunProgram();
  EXPECT_EQ(run.screen().At(62, 10).ch, U'i');
  EXPECT_EQ(run.screen().At(63, 10).ch, U' ');
  EXPECT_EQ(run.screen().At(63, 10).foreground, 2);
}

TEST(MenuLoops, AKeyThatIsNoChoiceRingsOnceAndRedrawsTheSameMenu) {
  struct Case {
    const char* keys;
    const std::vector<RowCheck>* rows;
  };
  // A key valid in one menu may be none in another: x leaves the main menu but rings in the three
  // submenus. The two-byte è must count as a single key, since just one bell is allowed.
  const Case cases[] = {
      {" q", &kMainMenu},          {" 1", &kMainMenu},     {" sx", &kCompoundMenu},
      {" ax", &kAmortizationMenu}, {" rx", &kAnnuityMenu}, {" s\r", &kCompoundMenu},
      {" aè", &kAmortizationMenu},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    ScriptedRun run;
    run.keys().Type(c.keys);
    EXPECT_FALSE(run.RunProgram());
    EXPECT_EQ(run.keys().bells(), 1);
    ExpectScreen(run, *c.rows);
  }
}

TEST(MenuLoops, ExitKeysLeadBackToAFreshMainMenuWithoutABell) {
  for (const char* keys : {" sS", " ss", " am", " aM", " rm", " rM"}) {
    SCOPED_TRACE(keys);
    ScriptedRun run;
    run.keys().Type(keys);
    EXPECT_FALSE(run.RunProgram());
    EXPECT_EQ(run.keys().bells(), 0);
    ExpectScreen(run, kMainMenu);
  }
}

// X would bring up the farewell if it reached the main menu, so an untouched main menu shows that
// the splash consumed it.
TEST(MenuLoops, TheSplashKeyIsNeverAMenuChoice) {
  ScriptedRun run;
  run.keys().Type("X");
  EXPECT_FALSE(run.RunProgram());
  ExpectScreen(run, kMainMenu);
}

TEST(MenuLoops, XInTheMainMenuShowsTheFarewellAndEndsTheProgram) {
  ScriptedRun run;
  run.keys().Type(" x");
  EXPECT_FALSE(run.RunProgram());
  EXPECT_EQ(run.Row(22), "                                 Premi un tasto");
  EXPECT_EQ(run.Row(3), "                     Grazie di aver usato Quorva. Arrivederci!");
  EXPECT_FALSE(run.dir().Exists("stampa.tmp"));
  EXPECT_FALSE(run.dir().Exists("listato.tmp"));
  run.keys().Type("q");
  ScriptedRun finished;
  // The q answers the farewell's key wait; only then does the run end, with the cursor visible
  // again and no key left over.
  finished.keys().Type(" xq");
  EXPECT_TRUE(finished.RunProgram());
  EXPECT_TRUE(finished.screen().CursorVisible());
  EXPECT_EQ(finished.keys().pending(), 0u);
}

}  // namespace
}  // namespace quorva::shell
