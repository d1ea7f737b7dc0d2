#pragma once

#include <string>

#include "console/screen.hpp"

namespace quorva::bench {

// What ncurses itself writes for one screen change: a fresh terminal (a pseudo-terminal of the
// given size, TERM as set) is painted with `before` (centred, black around it) and refreshed,
// then painted with `after` and refreshed again.
struct CursesBytes {
  std::string everything;  // from the start, for an emulator to check
  std::string change;      // the second refresh alone
};

CursesBytes CursesChange(int rows, int columns, const console::Screen& before,
                         const console::Screen& after);

}  // namespace quorva::bench
