#pragma once

#include <string_view>
#include <vector>

#include "console/console.hpp"
#include "help/help.hpp"

namespace quorva::shell {

// A piece of a menu line in one colour.
struct MenuText {
  std::string_view text;
  int colour;
};

// One line of a menu: blanks in colour 2, the key letter in its colour (none for a title or a
// rule), then the pieces. A choice also says in one sentence what it does, for the help page.
struct MenuLine {
  int row;
  int indent = 0;
  console::Key key = 0;
  int key_colour = 2;
  std::vector<MenuText> text;
  std::string_view help;
};

// A menu as data: the one drawing routine, the key dispatch and the help all read it.
struct Menu {
  std::string_view name;
  bool hides_cursor = false;  // the main menu hides the cursor itself
  console::Key exit_key = 0;
  std::vector<MenuLine> lines;
};

Menu MainMenu();
// The sub-menus without their choices: the name, the title, the lines that are no choice and
// the line of the key that goes back. Each area's table gives the choices (MenuEntry, in
// shell/menu_loops.hpp), each with its line and help sentence.
Menu CompoundMenuFrame();
Menu AmortizationMenuFrame();
Menu AnnuityMenuFrame();

// Clears the screen, draws the lines, parks the cursor at column 80 of row 25 and leaves the
// text colour at 2.
void DrawMenu(console::Console& console, const Menu& menu);
// Whether the (upper-case) key is one of the menu's choices, its exit included.
bool IsChoice(const Menu& menu, console::Key key);
// One paragraph per choice, in the menu's order.
help::HelpText MenuHelp(const Menu& menu);

}  // namespace quorva::shell
