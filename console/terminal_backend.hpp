#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "console/backend.hpp"
#include "console/terminal_writer.hpp"

namespace quorva::console {

// The codes of the terminal curses has set up (newterm or setupterm), for the writer; `glyph`
// gives a character's bytes, `output_fd` is the terminal written to (its line discipline decides
// whether a bare line feed may move the cursor).
TerminalCodes TerminfoCodes(std::function<std::string(char32_t)> glyph, int output_fd);

// The real terminal, through ncursesw: renders the cells of the screen model that changed,
// maps the 16-colour palette, reads keys, rings the bell, guards the 80x25 minimum size and
// gives the terminal back as it found it.
class TerminalBackend : public Backend {
 public:
  // The terminal of the standard streams, or /dev/tty when they are redirected.
  TerminalBackend();
  // The terminal open on `terminal`, read and written (a pseudo-terminal in measurements).
  explicit TerminalBackend(std::FILE* terminal);
  ~TerminalBackend() override;
  TerminalBackend(const TerminalBackend&) = delete;
  TerminalBackend& operator=(const TerminalBackend&) = delete;

  Key WaitKey(const Screen& screen) override;
  void Present(const Screen& screen) override;
  void Bell() override;
  // Ends curses mode; safe to call more than once. Called on every way out.
  void Restore();

 private:
  void Start(std::FILE* output, std::FILE* input);

  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace quorva::console
