#pragma once

#include <cstdio>
#include <memory>

#include "console/backend.hpp"

namespace quorva::console {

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
