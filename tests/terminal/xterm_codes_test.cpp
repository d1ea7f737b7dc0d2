#include <gtest/gtest.h>

#include <string>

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

// The page's terminal component is told exactly what xterm's terminfo entry says, so the page
// gets the same bytes as a terminal with TERM=xterm-256color.
TEST(XtermCodes, AreThoseOfTheXtermTerminfoEntry) {
  int failure = 0;
  ASSERT_EQ(setupterm("xterm-256color", -1, &failure), OK) << "no xterm-256color terminfo";
  const auto capability = [](const char* name) {
    const char* value = tigetstr(name);
    return value != nullptr && value != reinterpret_cast<const char*>(-1) ? std::string(value)
                                                                          : std::string();
  };
  const auto with = [&](const char* name, int first, int second = 0) {
    return std::string(tiparm(capability(name).c_str(), first, second));
  };
  const TerminalCodes codes = XtermCodes();
  for (const int value : {0, 1, 9, 24, 79}) {
    EXPECT_EQ(codes.move_to(value % 25, value), with("cup", value % 25, value));
    EXPECT_EQ(codes.column(value), with("hpa", value));
    EXPECT_EQ(codes.row(value % 25), with("vpa", value % 25));
    EXPECT_EQ(codes.right(value + 1), with("cuf", value + 1));
  }
  for (short colour = 0; colour < 16; ++colour) {
    EXPECT_EQ(codes.foreground(colour), with("setaf", colour));
    EXPECT_EQ(codes.background(colour), with("setab", colour));
  }
  EXPECT_EQ(codes.reset, capability("sgr0"));
  EXPECT_EQ(codes.bold, capability("bold"));
  EXPECT_EQ(codes.blink, capability("blink"));
  EXPECT_EQ(codes.reverse, capability("rev"));
  EXPECT_EQ(codes.hide_cursor, capability("civis"));
  EXPECT_EQ(codes.show_cursor, capability("cnorm"));
  EXPECT_EQ(codes.clear, capability("clear"));
  EXPECT_EQ(codes.carriage_return, capability("cr"));
  EXPECT_EQ(codes.down, capability("cud1"));
  EXPECT_EQ(codes.clear_line_end, capability("el"));
  EXPECT_EQ(codes.clear_screen_end, capability("ed"));
  EXPECT_EQ(codes.clear_keeps_background, tigetflag("bce") > 0);
  EXPECT_EQ(codes.last_cell_scrolls, tigetflag("am") > 0 && tigetflag("xenl") <= 0);
  del_curterm(cur_term);
}

}  // namespace
}  // namespace quorva::console
