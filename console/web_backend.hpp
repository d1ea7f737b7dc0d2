#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "console/backend.hpp"
#include "console/terminal_writer.hpp"

namespace quorva::console {

// The terminal a web page offers the program: a terminal component that is shown bytes and
// sends back the bytes of the keys typed into it, as a terminal on a Linux machine would.
class WebTerminal {
 public:
  virtual ~WebTerminal() = default;
  virtual void Write(std::string_view bytes) = 0;
  // Waits for the bytes of the next key (or of a pasted text); in the browser the program is
  // suspended meanwhile and the page goes on.
  virtual std::string WaitInput() = 0;
};

// The codes of an xterm with 256 colours, as its terminfo entry gives them: what the page's
// terminal component understands, so that it gets the same bytes as a terminal.
TerminalCodes XtermCodes();

// The keys in what a terminal sends: UTF-8 characters, Esc alone, and the escape sequences of
// the keys without a character (F1 to F3 and the arrows up and down named, every other one the
// key without a character). One call gets all the bytes of one key or of a pasted text.
std::vector<Key> KeysFromTerminalInput(std::string_view bytes);

// The program's screen on the page's terminal: the screen model goes through TerminalWriter,
// exactly as on a terminal 80 columns by 25 rows, and keys come from WebTerminal.
class WebBackend : public Backend {
 public:
  explicit WebBackend(WebTerminal& terminal);

  Key WaitKey(const Screen& screen) override;
  void Present(const Screen& screen) override;
  void Bell() override;
  // Attributes off and the cursor shown, as the program leaves a terminal.
  void Release();

 private:
  WebTerminal& terminal_;
  TerminalWriter writer_;
  std::deque<Key> keys_;
};

}  // namespace quorva::console
