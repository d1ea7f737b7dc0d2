/*
 * Checks the message shown while the annuity rate is being searched for. The message is gone once
 * the search ends, so the final screen cannot prove it was there; a backend that copies the screen
 * at each Present keeps it. The session is built by hand to put that backend under the console.
 */
#include "annuities/annuity_rate.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "annuities/annuity_problems.hpp"
#include "console/scripted_backend.hpp"
#include "shell/problem_screen.hpp"
#include "tests/support/scripted_run.hpp"

// The screen's rows, report and refusals are in the table of tests/problems/.
namespace quorva::annuities {
namespace {

// Keeps a copy of the screen each time it is shown on the terminal.
class RecordingBackend : public console::ScriptedBackend {
 public:
  void Present(const console::Screen& screen) override { shown.push_back(screen); }
  std::vector<console::Screen> shown;
};

TEST(AnnuityRate, ThinkingIsShownBlinkingDuringTheSearchThenDeleted) {
  quorva::testing::TempDir dir;
  quorva::testing::FakePrinter printer;
  output::OutputFiles files(dir.path() + "/", dir.path(), printer);
  RecordingBackend backend;
  console::Console console(backend);
  shell::Session session{console, files};
  for (const char* line : {"1000", "100", "12", "12"})
    backend.TypeLine(line);
  shell::Case values;
  shell::SolveOnScreen(session, ProblemRI(), values);

  // Asserted, not just expected, because shown[0] needs an element.
  ASSERT_EQ(backend.shown.size(), 1u);
  const console::Screen& during = backend.shown[0];
  EXPECT_EQ(during.RowText(9), "                                  STO PENSANDO");
  EXPECT_EQ(during.At(35, 9).foreground, 2);
  EXPECT_TRUE(during.At(35, 9).blink);
  EXPECT_TRUE(during.At(46, 9).blink);
  EXPECT_TRUE(during.CursorVisible());
  // The message fills columns 35 to 46, which leaves the cursor just behind it.
  EXPECT_EQ(during.CursorColumn(), 47);
  EXPECT_EQ(during.CursorRow(), 9);
  EXPECT_EQ(during.RowText(8), "");

  EXPECT_EQ(console.screen().RowText(9), "");
  EXPECT_EQ(console.screen().RowText(7),
            "  Inserire il numero di pagamenti in un anno (intero, max. 365):  12");
  EXPECT_FALSE(console.screen().CursorVisible());
}

}  // namespace
}  // namespace quorva::annuities
