#include "console/web_backend.hpp"

#include <gtest/gtest.h>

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
