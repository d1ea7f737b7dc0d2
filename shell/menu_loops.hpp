#pragma once

#include <functional>
#include <vector>

#include "console/key.hpp"
#include "shell/menus.hpp"
#include "shell/session.hpp"

namespace quorva::shell {

// One choice of a sub-menu, as its area lists it: its line in the menu (row, key in upper case,
// colours, text and the help sentence) and the problem it runs until the user goes back to the
// sub-menu. A choice without a problem yet does nothing.
struct MenuEntry {
  MenuLine line;
  std::function<void(Session&)> run;
};

// The sub-menu of a frame (shell/menus.hpp) and an area's choices, its lines in row order.
Menu WithChoices(Menu frame, const std::vector<MenuEntry>& entries);

struct ProgramMenus {
  std::vector<MenuEntry> compound;
  std::vector<MenuEntry> annuities;
  std::vector<MenuEntry> amortization;
};

// The main menu and its three sub-menus, until "X".
void MainLoop(Session& session, const ProgramMenus& menus);

}  // namespace quorva::shell
