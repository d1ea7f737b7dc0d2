#include "console/web_backend.hpp"

#include <gtest/gtest.h>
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

#include <deque>
#include <string>
#include <vector>

namespace quorva::console {
namespace {

TEST(KeysFromTerminalInput, TheKeysAsATerminalSendsThem) {
  struct Case {
    const char* bytes;
    std::vector<Key> keys;
  };
  const Case cases[] = {
      {"\033OP", {kF1}},
      {"\033OQ", {kF2}},
      {"\033OR", {kF3}},
      {"\033[11~", {kF1}},
      {"\033[A", {kUp}},
      {"\033OA", {kUp}},
      {"\033[B", {kDown}},
      {"\033OB", {kDown}},
      {"\033", {kEscape}},
      {"\r", {kEnter}},
      {"\n", {kEnter}},
      {"\x7f", {kBackspace}},
      {"\b", {kBackspace}},
      {"\t", {kTab}},
      // Keys without a character that the program gives no name: one key each, not their bytes.
      {"\033[15~", {kNoCharacter}},
      {"\033[1;5A", {kNoCharacter}},
      {"\033[C", {kNoCharacter}},
      {"\033OS", {kNoCharacter}},
      // Alt with a letter: Esc, then the letter, as curses reads it after its escape delay.
      {"\033x", {kEscape, U'x'}},
      {"è", {U'è'}},
      // A pasted text: every character a key, in order.
      {"12.5\r", {U'1', U'2', U'.', U'5', kEnter}},
      {"a\033OPb", {U'a', kF1, U'b'}},
      {"\xff", {0xFFFD}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(KeysFromTerminalInput(c.bytes), c.keys);
  }
}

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

class FakeTerminal : public WebTerminal {
 public:
  void Write(std::string_view bytes) override { written += bytes; }
  std::string WaitInput() override {
    ++waits;
    if (inputs.empty()) return "\033";
    std::string next = inputs.front();
    inputs.pop_front();
    return next;
  }
  std::string written;
  std::deque<std::string> inputs;
  int waits = 0;
};

TEST(WebBackend, APastedTextIsReadOneKeyAtATimeWithoutWaitingAgain) {
  FakeTerminal terminal;
  terminal.inputs = {"", "7\r"};
  WebBackend backend(terminal);
  Screen screen;
  EXPECT_EQ(backend.WaitKey(screen), U'7');  // an empty input is no key: it waits on
  EXPECT_EQ(backend.WaitKey(screen), kEnter);
  EXPECT_EQ(terminal.waits, 2);
}

TEST(WebBackend, EveryWaitShowsTheScreenFirstAndTheBellIsTheTerminals) {
  FakeTerminal terminal;
  WebBackend backend(terminal);
  Screen screen;
  screen.GotoXY(3, 2);
  screen.TextColor(14);
  screen.Write("Σ");
  terminal.inputs = {"x"};
  backend.WaitKey(screen);
  // The character in yellow (xterm's bright yellow), written after the colour is set.
  const auto yellow = terminal.written.find("\033[93m");
  ASSERT_NE(yellow, std::string::npos) << terminal.written;
  EXPECT_NE(terminal.written.find("Σ", yellow), std::string::npos) << terminal.written;
  terminal.written.clear();
  backend.Bell();
  EXPECT_EQ(terminal.written, "\a");
  backend.Release();
  EXPECT_EQ(terminal.written, "\a\033(B\033[m\033[?12l\033[?25h");
}

}  // namespace
}  // namespace quorva::console
