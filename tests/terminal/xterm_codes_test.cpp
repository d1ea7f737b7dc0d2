#include <gtest/gtest.h>

#include <string>

#include "console/terminal_backend.hpp"
#include "console/web_backend.hpp"

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#if __has_include(<ncursesw/curses.h>)
#include <ncursesw/curses.h>
#include <ncursesw/term.h>
#else
#include <curses.h>
#include <term.h>
#endif
// term.h names every capability as a macro; this one is also a member of TerminalCodes.
#undef carriage_return

namespace quorva::console {
namespace {

// The page's terminal component is told exactly what the terminal program tells a terminal
// whose entry is xterm-256color, so the page gets the same bytes.
TEST(XtermCodes, AreThoseTheTerminalProgramTakesFromXtermsTerminfoEntry) {
  int failure = 0;
  ASSERT_EQ(setupterm("xterm-256color", -1, &failure), OK) << "no xterm-256color terminfo";
  const auto glyph = [](char32_t ch) { return EncodeUtf8(ch); };
  // No terminal behind the descriptor: the line feed is the one code that depends on a tty.
  const TerminalCodes terminal = TerminfoCodes(glyph, -1);
  const TerminalCodes web = XtermCodes();
  for (const int value : {0, 1, 2, 9, 24, 79}) {
    SCOPED_TRACE(value);
    EXPECT_EQ(web.move_to(value % 25, value), terminal.move_to(value % 25, value));
    EXPECT_EQ(web.column(value), terminal.column(value));
    EXPECT_EQ(web.row(value % 25), terminal.row(value % 25));
    EXPECT_EQ(web.right(value + 1), terminal.right(value + 1));
    EXPECT_EQ(web.left(value + 1), terminal.left(value + 1));
    EXPECT_EQ(web.up(value + 1), terminal.up(value + 1));
    EXPECT_EQ(web.lower(value + 1), terminal.lower(value + 1));
    EXPECT_EQ(web.erase_characters(value + 1), terminal.erase_characters(value + 1));
    for (const char32_t ch : {U'-', U'a', U'─', U'è'})
      EXPECT_EQ(web.repeat(ch, value + 2), terminal.repeat(ch, value + 2));
  }
  for (short colour = 0; colour < 16; ++colour) {
    EXPECT_EQ(web.foreground(colour), terminal.foreground(colour));
    EXPECT_EQ(web.background(colour), terminal.background(colour));
  }
  EXPECT_EQ(web.down, terminal.down);
  EXPECT_EQ(web.line_feed, terminal.down);
  EXPECT_EQ(web.backspace, terminal.backspace);
  EXPECT_EQ(web.reset, terminal.reset);
  EXPECT_EQ(web.bold, terminal.bold);
  EXPECT_EQ(web.blink, terminal.blink);
  EXPECT_EQ(web.reverse, terminal.reverse);
  EXPECT_EQ(web.hide_cursor, terminal.hide_cursor);
  EXPECT_EQ(web.show_cursor, terminal.show_cursor);
  EXPECT_EQ(web.clear, terminal.clear);
  EXPECT_EQ(web.carriage_return, terminal.carriage_return);
  EXPECT_EQ(web.clear_line_end, terminal.clear_line_end);
  EXPECT_EQ(web.clear_screen_end, terminal.clear_screen_end);
  EXPECT_EQ(web.clear_keeps_background, terminal.clear_keeps_background);
  EXPECT_EQ(web.automatic_margins, terminal.automatic_margins);
  EXPECT_EQ(web.newline_glitch, terminal.newline_glitch);
  EXPECT_EQ(web.last_cell_scrolls, terminal.last_cell_scrolls);
  del_curterm(cur_term);
}

}  // namespace
}  // namespace quorva::console
