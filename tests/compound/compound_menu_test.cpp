/*
 * Drives the program by scripted keys from its start through the compound menu into one problem
 * screen per table row. Each row is run twice: once to stop on the result and check its title and
 * first action line, once with a further m to check the return to the sub-menu.
 */
#include "compound/compound_menu.hpp"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/screen_checks.hpp"
#include "tests/support/scripted_run.hpp"

namespace quorva::compound {
namespace {

using testing::ScriptedRun;
using testing::TypedLines;
using testing::TypeLines;

// The leading blanks are part of the comparison, so a title shifted by one column fails.
constexpr const char* kCompoundTitle = "                         OPERAZIONI FINANZIARIE SEMPLICI";

TEST(CompoundMenu, EveryKeyRunsItsScreenAndMLeadsBackToTheSubMenu) {
  struct Case {
    const char* key;
    TypedLines lines;
    int title_row;
    const char* title;
    int faldone_row;  // the first action line
  };
  // The keys mix small and capital letters, so the menu has to accept both.
  const Case cases[] = {
      {"n",
       {"1000", "5", "2000"},
       1,
       "                         RICERCA DEL NUMERO DEI PERIODI",
       19},
      {"C", {"1000", "5", "10"}, 1, "                            RICERCA DEL PRINCIPALE", 20},
      {"i",
       {"1000", "2000", "10"},
       1,
       "                         RICERCA DEL TASSO DI INTERESSE",
       19},
      {"A", {"12", "1"}, 1, "                      RICERCA DEL TASSO ANNUO EQUIVALENTE", 20},
      {"p",
       {"12", "12"},
       2,
       "      RICERCA DEL TASSO PERIODICO EQUIVALENTE A UN TASSO EFFETTIVO ANNUO",
       21},
      {"E", {"12", "12"}, 2, "      RICERCA DEL TASSO EFFETTIVO ANNUO EQUIVALENTE", 20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    {
      ScriptedRun run;
      run.keys().Type(" s");
      run.keys().Type(c.key);
      TypeLines(run, c.lines);
      EXPECT_FALSE(run.RunProgram());
      EXPECT_EQ(run.Row(c.title_row), c.title);
      EXPECT_EQ(run.Row(c.faldone_row), "                F          per salvare su Faldone");
    }
    {
      // A new run repeats the whole path, because the checks above need the result to be the last
      // screen, and here m has to leave it.
      ScriptedRun run;
      run.keys().Type(" s");
      run.keys().Type(c.key);
      TypeLines(run, c.lines);
      run.keys().Type("m");
      EXPECT_FALSE(run.RunProgram());
      EXPECT_EQ(run.Row(3), kCompoundTitle);
      EXPECT_EQ(run.keys().bells(), 0);
    }
  }
}

}  // namespace
}  // namespace quorva::compound
