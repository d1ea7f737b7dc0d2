// The help overlay's page: the title on row 1, at most 20 lines from row 3, row 23 always
// blank, the footer on row 24 telling where the page stands; and which help a scope gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "help/help.hpp"
#include "tests/support/scripted_run.hpp"

namespace quorva::help {
namespace {

using testing::ScriptedRun;

// Every screen seen at a key wait while the routine runs on the keys.
std::vector<console::Screen> Waits(const std::vector<console::Key>& keys,
                                   const std::function<void(console::Console&)>& routine) {
  ScriptedRun run;
  std::vector<console::Screen> screens;
  run.keys().WatchWaits([&screens](const console::Screen& s) { screens.push_back(s); });
  for (const console::Key key : keys)
    run.keys().Press(key);
  run.Run([&](shell::Session& session) { routine(session.console); });
  return screens;
}

TEST(HelpPage, TwentyLinesFromRow3Row23BlankAndTheFooterOfEachPage) {
  // 45 lines: two full pages and five lines on the third.
  HelpText text{"lunga", {}};
  for (int k = 1; k <= 45; ++k)
    text.paragraphs.push_back("riga " + std::to_string(k));
  struct Page {
    int first_line;
    int lines;
    const char* footer;
  };
  const Page first{1, 20, "  Pag. 1/3   \"+\" o <Invio> pagina successiva; altro tasto: ritorno"};
  const Page middle{21, 20,
                    "  Pag. 2/3   \"+\" o <Invio> pagina succ., \"-\" pagina prec.; altro tasto: "
                    "ritorno"};
  const Page last{41, 5, "  Pag. 3/3   \"-\" pagina precedente; altro tasto: ritorno"};
  // The page shown at each wait: forward with + and Enter, back with -, out with another key.
  const std::vector<Page> shown{first, middle, last, middle, first};
  const auto screens =
      Waits({'+', console::kEnter, '-', '-', 'x'}, [&](console::Console& c) { ShowHelp(c, text); });
  ASSERT_EQ(screens.size(), shown.size());
  for (std::size_t at = 0; at < shown.size(); ++at) {
    const Page& page = shown[at];
    const console::Screen& screen = screens[at];
    SCOPED_TRACE(screen.Text());
    EXPECT_EQ(screen.RowText(1), " lunga");
    EXPECT_EQ(screen.RowText(2), "");
    for (int row = 3; row <= 22; ++row) {
      const int line = page.first_line + row - 3;
      EXPECT_EQ(screen.RowText(row),
                row - 3 < page.lines ? " riga " + std::to_string(line) : std::string())
          << "row " << row;
    }
    EXPECT_EQ(screen.RowText(23), "");
    EXPECT_EQ(screen.RowText(24), page.footer);
    EXPECT_EQ(screen.RowText(25), "");
  }
}

TEST(HelpPage, AScopeWithoutTextKeepsTheEnclosingHelpAndItsEndGivesItBack) {
  const auto title = [](std::string words) {
    return [words] { return HelpText{words, {"testo"}}; };
  };
  // Each wait below begins with F1; the key after it closes the help, the next one is read.
  const std::vector<console::Key> keys{console::kF1, 'x',          'a', console::kF1, 'x',
                                       'a',          console::kF1, 'x', 'a'};
  const auto screens = Waits(keys, [&](console::Console& c) {
    const HelpScope outer(c, title("esterno"));
    {
      const HelpScope without_text(c, {});
      c.ReadKey();
    }
    {
      const HelpScope inner(c, title("interno"));
      c.ReadKey();
    }
    c.ReadKey();
  });
  // At each read: the screen, the help, the screen again.
  ASSERT_EQ(screens.size(), 9u);
  EXPECT_EQ(screens[1].RowText(1), " esterno");
  EXPECT_EQ(screens[4].RowText(1), " interno");
  EXPECT_EQ(screens[7].RowText(1), " esterno");
}

}  // namespace
}  // namespace quorva::help
