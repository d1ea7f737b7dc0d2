/*
 * Runs the whole program from its splash screen to check that the keys of the annuity menu open
 * their problem screens and that M leads back to the menu. RunProgram returns false here because
 * the scripted keys run out while the program still waits.
 */
#include "annuities/annuity_menu.hpp"

#include <gtest/gtest.h>

#include "tests/support/scripted_run.hpp"

namespace quorva::annuities {
namespace {

using quorva::testing::ScriptedRun;

// The cases mix capital and small letters, so the menu has to accept both forms.
TEST(AnnuityMenu, EveryKeyStartsItsScreenAndMGoesBackToTheMenu) {
  struct Case {
    char key;
    const char* title;
  };
  const Case cases[] = {
      {'n', "                           RICERCA DEL NUMERO DI RATE"},
      {'R', "                              RICERCA DELLA RATA"},
      {'a', "                    RICERCA DEL VALORE ATTUALE DELLA RENDITA"},
      {'S', "                       RICERCA DEL MONTANTE DELLA RENDITA"},
      {'i', "               RICERCA DEL TASSO ANNUO EFFETTIVO DELLA RENDITA"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    ScriptedRun run;
    run.keys().Press(console::kEnter);  // the splash screen
    run.keys().Press('r');
    run.keys().Press(static_cast<console::Key>(c.key));
    EXPECT_FALSE(run.RunProgram());
    EXPECT_EQ(run.Row(2), c.title);
    // A visible cursor marks a screen waiting at a prompt; the menu itself hides it.
    EXPECT_TRUE(run.screen().CursorVisible());
  }
  // A whole problem and back: the sub-menu is drawn again.
  ScriptedRun run;
  run.keys().Press(console::kEnter);
  run.keys().Type("ra");
  for (const char* line : {"100", "5", "10"})
    run.keys().TypeLine(line);
  run.keys().Press('m');
  EXPECT_FALSE(run.RunProgram());
  EXPECT_EQ(run.Row(5), "                        PROBLEMI SULLE RENDITE COSTANTI");
  EXPECT_FALSE(run.screen().CursorVisible());
}

}  // namespace
}  // namespace quorva::annuities
