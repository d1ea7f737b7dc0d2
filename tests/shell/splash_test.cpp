/*
 * Checks the opening and closing screens by running each one alone on a scripted console. Without
 * a key the splash stays up and its rows, colours and cursor can be examined; with a key it
 * returns and gives the cursor back. The farewell is run to its end to see that the temporary
 * files are gone.
 */
#include "shell/splash.hpp"

#include <gtest/gtest.h>

#include "console/screen.hpp"
#include "tests/support/scripted_run.hpp"

namespace quorva::shell {
namespace {

using testing::ScriptedRun;

TEST(SplashScreen, FixedRowsBannerAndTheKeyWait) {
  ScriptedRun run;
  EXPECT_FALSE(run.Run([](Session& s) { SplashScreen(s.console); }));
  EXPECT_EQ(run.Row(6), "                                  Ventomarino");
  EXPECT_EQ(run.Row(8), "                                 *************");
  EXPECT_EQ(run.Row(15), "                                 *************");
  EXPECT_EQ(run.Row(18), "                      Programma di matematica finanziaria");
  EXPECT_EQ(run.Row(22), "                                 Premere un tasto");
  for (int row = 10; row <= 13; ++row) {
    SCOPED_TRACE(row);
    // The banner's letters stand in columns 24 to 59 only, in white.
    for (int column = 1; column <= 80; ++column) {
      const char32_t ch = run.screen().At(column, row).ch;
      if (column < 24 || column > 59) {
        EXPECT_EQ(ch, U' ') << column;
      }
    }
    // Each banner row must begin exactly at column 24, so a shift to the right fails as well.
    EXPECT_NE(run.screen().At(24, row).ch, U' ');
    EXPECT_EQ(run.ColourAt(24, row), 15);
  }
  for (int row : {1, 2, 3, 4, 5, 7, 9, 14, 16, 17, 19, 21, 23, 24, 25}) {
    EXPECT_EQ(run.Row(row), "") << row;
  }
  EXPECT_EQ(run.ColourAt(35, 6), 2);
  EXPECT_FALSE(run.screen().CursorVisible());
  EXPECT_EQ(run.screen().CursorColumn(), 80);
  EXPECT_EQ(run.screen().CursorRow(), 25);

  // A second run is needed because the first one ended while still waiting, with the cursor
  // hidden.
  ScriptedRun closed;
  closed.keys().Type("x");
  EXPECT_TRUE(closed.Run([](Session& s) { SplashScreen(s.console); }));
  EXPECT_TRUE(closed.screen().CursorVisible());
}

TEST(FarewellScreen, ErasesTemporaryFilesEvenWhenNeverWritten) {
  ScriptedRun run;
  // Only one of the two files exists, so the erase must remove it and accept that the other was
  // never there.
  run.dir().Write("stampa.tmp", "old report");
  run.keys().Type("q");
  EXPECT_TRUE(run.Run([](Session& s) { FarewellScreen(s); }));
  EXPECT_FALSE(run.dir().Exists("stampa.tmp"));
  EXPECT_FALSE(run.dir().Exists("listato.tmp"));
}

}  // namespace
}  // namespace quorva::shell
