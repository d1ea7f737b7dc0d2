#pragma once

#include <functional>
#include <vector>

#include "console/key.hpp"
#include "shell/session.hpp"

namespace quorva::shell {

// One choice of a sub-menu: its key (upper case) and the problem it runs until the user goes
// back to the sub-menu. A choice without a problem yet does nothing.
struct MenuEntry {
  console::Key key;
  std::function<void(Session&)> run;
};

struct ProgramMenus {
  std::vector<MenuEntry> compound;
  std::vector<MenuEntry> annuities;
  std::vector<MenuEntry> amortization;
};

// The main menu and its three sub-menus, until "X".
void MainLoop(Session& session, const ProgramMenus& menus);

}  // namespace quorva::shell
