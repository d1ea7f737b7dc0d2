#include "shell/menu_loops.hpp"

#include <algorithm>

#include "help/help.hpp"
#include "shell/menus.hpp"

namespace quorva::shell {
namespace {

// Draws the menu and reads one key, in upper case; the help keys show the menu's help.
console::Key MenuKey(Session& session, const Menu& menu) {
  DrawMenu(session.console, menu);
  const help::HelpScope help(session.console, [&menu] { return MenuHelp(menu); });
  return console::UpperAscii(session.console.ReadKey());
}

// Draws the sub-menu, reads a key and runs its choice, until the menu's exit key. A key that
// is no choice rings the bell and the menu is drawn again.
void SubMenuLoop(Session& session, const Menu& menu, const std::vector<MenuEntry>& entries) {
  for (;;) {
    const console::Key key = MenuKey(session, menu);
    if (key == menu.exit_key) return;
    const MenuEntry* chosen = nullptr;
    for (const auto& entry : entries) {
      if (entry.line.key == key) chosen = &entry;
    }
    if (chosen == nullptr || !IsChoice(menu, key)) {
      session.console.Bell();
    } else if (chosen->run) {
      chosen->run(session);
    }
  }
}

}  // namespace

Menu WithChoices(Menu frame, const std::vector<MenuEntry>& entries) {
  for (const MenuEntry& entry : entries)
    frame.lines.push_back(entry.line);
  std::stable_sort(frame.lines.begin(), frame.lines.end(),
                   [](const MenuLine& a, const MenuLine& b) { return a.row < b.row; });
  return frame;
}

void MainLoop(Session& session, const ProgramMenus& menus) {
  const Menu main = MainMenu();
  const Menu compound = WithChoices(CompoundMenuFrame(), menus.compound);
  const Menu annuities = WithChoices(AnnuityMenuFrame(), menus.annuities);
  const Menu amortization = WithChoices(AmortizationMenuFrame(), menus.amortization);
  for (;;) {
    const console::Key key = MenuKey(session, main);
    if (!IsChoice(main, key)) {
      session.console.Bell();
      continue;
    }
    switch (key) {
      case 'A':
        SubMenuLoop(session, amortization, menus.amortization);
        break;
      case 'S':
        SubMenuLoop(session, compound, menus.compound);
        break;
      case 'R':
        session.console.HideCursor();
        SubMenuLoop(session, annuities, menus.annuities);
        break;
      default:  // 'X'
        return;
    }
  }
}

}  // namespace quorva::shell
