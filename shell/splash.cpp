#include "shell/splash.hpp"

#include <array>
#include <string_view>

#include "help/help.hpp"
#include "help/help_general.hpp"
#include "shell/screen_text.hpp"

namespace quorva::shell {
namespace {

// QUORVA in double-line box drawing: 23 blanks, 36 columns of letters, 12 blanks.
constexpr std::array<std::string_view, 4> kBanner = {
    "                       ╔═══╗  ║   ║ ╔═══╗ ╔═══╗ ║   ║ ╔═══╗            ",
    "                       ║   ║  ║   ║ ║   ║ ╠═╦═╝ ║   ║ ╠═══╣            ",
    "                       ║ ╚╗║  ║   ║ ║   ║ ║ ╚╗  ╚╗ ╔╝ ║   ║            ",
    "                       ╚══╩╝═ ╚═══╝ ╚═══╝ ╨  ╨   ╚═╝  ╨   ╨            ",
};

}  // namespace

void SplashScreen(console::Console& console) {
  console.HideCursor();
  console.TextColor(2);
  console.ClrScr();
  EmptyLines(console, 5);
  console.WriteLn("                                  Ventomarino");
  EmptyLines(console, 1);
  console.WriteLn("                                 *************");
  EmptyLines(console, 1);
  console.TextColor(15);
  for (const auto row : kBanner)
    console.WriteLn(row);
  EmptyLines(console, 1);
  console.TextColor(2);
  console.WriteLn("                                 *************");
  EmptyLines(console, 2);
  console.WriteLn("                      Programma di matematica finanziaria");
  EmptyLines(console, 1);
  console.WriteLn("         Quorva, per i terminali di oggi a 80 colonne  -  F1 per l'aiuto");
  EmptyLines(console, 1);
  console.WriteLn("                                 Premere un tasto");
  console.GotoXY(console::kColumns, console::kRows);
  {
    const help::HelpScope help(console, help::UsageHelp);
    console.ReadKey();
  }
  console.ShowCursor();
}

void FarewellScreen(Session& session) {
  console::Console& console = session.console;
  console.HideCursor();
  console.ClrScr();
  session.files.EraseTemporaries();
  EmptyLines(console, 2);
  console.TextColor(2);
  console.WriteLn("                     Grazie di aver usato Quorva. Arrivederci!");
  console.GotoXY(1, 22);
  console.Write("                                 Premi un tasto");
  console.GotoXY(console::kColumns, console::kRows);
  {
    const help::HelpScope help(console, help::FarewellHelp);
    console.ReadKey();
  }
  console.ShowCursor();
}

}  // namespace quorva::shell
