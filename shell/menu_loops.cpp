#include "shell/menu_loops.hpp"

#include "shell/menus.hpp"

namespace quorva::shell {
namespace {

using ShowMenu = void (*)(console::Console&);

// Draws the sub-menu, reads a key and runs its choice, until the menu's exit key. A key that
// is no choice rings the bell and the menu is drawn again.
void SubMenuLoop(Session& session, ShowMenu show, console::Key exit_key,
                 const std::vector<MenuEntry>& entries) {
  for (;;) {
    show(session.console);
    const console::Key key = console::UpperAscii(session.console.ReadKey());
    if (key == exit_key) return;
    const MenuEntry* chosen = nullptr;
    for (const auto& entry : entries) {
      if (entry.key == key) chosen = &entry;
    }
    if (chosen == nullptr) {
      session.console.Bell();
    } else if (chosen->run) {
      chosen->run(session);
    }
  }
}

}  // namespace

void MainLoop(Session& session, const ProgramMenus& menus) {
  for (;;) {
    ShowMainMenu(session.console);
    const console::Key key = console::UpperAscii(session.console.ReadKey());
    switch (key) {
      case 'A':
        SubMenuLoop(session, ShowAmortizationMenu, 'M', menus.amortization);
        break;
      case 'S':
        SubMenuLoop(session, ShowCompoundMenu, 'S', menus.compound);
        break;
      case 'R':
        session.console.HideCursor();
        SubMenuLoop(session, ShowAnnuityMenu, 'M', menus.annuities);
        break;
      case 'X':
        return;
      default:
        session.console.Bell();
        break;
    }
  }
}

}  // namespace quorva::shell
