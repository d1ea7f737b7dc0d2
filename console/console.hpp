#pragma once

#include <string>

#include "console/backend.hpp"
#include "console/line_history.hpp"
#include "console/screen.hpp"

namespace quorva::console {

// The text console the screens talk to: the screen model, key input and line input.
class Console {
 public:
  explicit Console(Backend& backend) : backend_(backend) {}

  Screen& screen() { return screen_; }
  const Screen& screen() const { return screen_; }

  Key ReadKey() { return backend_.WaitKey(screen_); }
  // Reads one typed line with echo: Backspace removes the last character, Esc the whole line,
  // Enter ends it and moves to column 1 of the next row. Other control keys are ignored and
  // characters beyond the 126th are not accepted. Up and Down bring back the lines typed
  // earlier at the same prompt, to be edited or taken with Enter.
  std::string ReadLine();
  void Bell() { backend_.Bell(); }
  void Present() { backend_.Present(screen_); }

  // Shorthands for the screen operations the dialogue uses all the time.
  void Write(std::string_view utf8) { screen_.Write(utf8); }
  void WriteLn(std::string_view utf8 = {}) { screen_.WriteLn(utf8); }
  void TextColor(int colour) { screen_.TextColor(colour); }
  void ClrScr() { screen_.ClrScr(); }
  void GotoXY(int x, int y) { screen_.GotoXY(x, y); }
  void HideCursor() { screen_.HideCursor(); }
  void ShowCursor() { screen_.ShowCursor(); }

  static constexpr std::size_t kMaxLineLength = 126;

 private:
  void ShowInstead(std::u32string& line, std::u32string recalled);

  Backend& backend_;
  Screen screen_;
  LineHistory history_;
};

}  // namespace quorva::console
