/*
 * Draws two screens in turn through one ncurses session on a pseudo-terminal and keeps the bytes
 * each refresh sends. ncurses writes only what differs from its last refresh, so both paints must
 * share the session for the second to measure the change alone. Taking the bytes after each paint
 * is what splits the stream.
 */
#include "bench/curses_painter.hpp"

#include <map>
#include <stdexcept>
#include <utility>

#include "bench/pty_terminal.hpp"
#include "console/palette.hpp"

#ifndef NCURSES_WIDECHAR
// Has to come before the curses header, which declares cchar_t, setcchar and mvwadd_wch only when
// wide characters are on.
#define NCURSES_WIDECHAR 1
#endif
#if __has_include(<ncursesw/curses.h>)
#include <ncursesw/curses.h>
#else
#include <curses.h>
#endif

namespace quorva::bench {
namespace {

class Painter {
 public:
  Painter(int rows, int columns) : rows_(rows), columns_(columns) {}

  void Paint(const console::Screen& screen) {
    // A 25 by 80 screen on a 43 by 132 terminal gets top 9 and left 26.
    const int top = (rows_ - console::kRows) / 2;
    const int left = (columns_ - console::kColumns) / 2;
    const console::Cell black{U' ', 7, false, 0};
    for (int row = 0; row < rows_; ++row) {
      for (int column = 0; column < columns_; ++column) {
        const int pr = row - top;
        const int pc = column - left;
        const bool inside = pr >= 0 && pr < console::kRows && pc >= 0 && pc < console::kColumns;
        Put(row, column, inside ? screen.At(pc + 1, pr + 1) : black);
      }
    }
    curs_set(screen.CursorVisible() ? 1 : 0);
    // Done after the cells, since each mvwadd_wch moves the cursor; the screen counts from 1,
    // curses from 0.
    wmove(stdscr, top + screen.CursorRow() - 1, left + screen.CursorColumn() - 1);
    wnoutrefresh(stdscr);
    doupdate();
  }

 private:
  void Put(int row, int column, const console::Cell& cell) {
    const console::TerminalStyle style = console::StyleFor(cell, console::ColourDepth::kSixteen);
    const auto key = std::make_pair(style.foreground, style.background);
    auto found = pairs_.find(key);
    if (found == pairs_.end()) {
      // Numbering starts at 1 because curses keeps pair 0 for the default colours.
      const auto pair = static_cast<short>(pairs_.size() + 1);
      init_pair(pair, style.foreground, style.background);
      found = pairs_.emplace(key, pair).first;
    }
    attr_t attributes = A_NORMAL;
    if (style.blink) attributes |= A_BLINK;
    const wchar_t text[] = {static_cast<wchar_t>(cell.ch), L'\0'};
    cchar_t character{};
    setcchar(&character, text, attributes, found->second, nullptr);
    mvwadd_wch(stdscr, row, column, &character);
  }

  int rows_;
  int columns_;
  std::map<std::pair<short, short>, short> pairs_;
};

}  // namespace

CursesBytes CursesChange(int rows, int columns, const console::Screen& before,
                         const console::Screen& after) {
  PtyTerminal pty(rows, columns);
  SCREEN* terminal = newterm(nullptr, pty.terminal(), pty.terminal());
  if (terminal == nullptr) throw std::runtime_error("newterm failed");
  set_term(terminal);
  cbreak();
  noecho();
  nonl();  // as the program has it
  // Keeps waiting input from cutting a refresh short.
  typeahead(-1);
  start_color();
  CursesBytes bytes;
  {
    Painter painter(rows, columns);
    painter.Paint(before);
    bytes.everything = pty.Take();
    painter.Paint(after);
    bytes.change = pty.Take();
    bytes.everything += bytes.change;
  }
  endwin();
  // Discards what endwin wrote, so it counts for neither paint.
  pty.Take();
  delscreen(terminal);
  return bytes;
}

}  // namespace quorva::bench
