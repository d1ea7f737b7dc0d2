#include "console/console.hpp"

namespace quorva::console {

std::string Console::ReadLine() {
  std::u32string line;
  history_.Begin(PromptAt(screen_));
  for (;;) {
    const Key key = ReadKey();
    if (key == kEnter) {
      screen_.WriteLn();
      history_.Remember(line);
      return EncodeUtf8(line);
    }
    if (key == kUp || key == kDown) {
      if (auto recalled = key == kUp ? history_.Older() : history_.Newer()) {
        ShowInstead(line, std::move(*recalled));
      }
      continue;
    }
    if (key == kBackspace) {
      if (!line.empty()) {
        line.pop_back();
        screen_.EraseBack();
      }
      continue;
    }
    if (key == kEscape) {
      for (; !line.empty(); line.pop_back())
        screen_.EraseBack();
      continue;
    }
    if (key < 32 || key == 127 || key >= kNoCharacter) continue;
    if (line.size() >= kMaxLineLength) continue;
    line.push_back(key);
    screen_.Put(key);
  }
}

// The recalled line takes the place of the one being typed, echoed as if typed.
void Console::ShowInstead(std::u32string& line, std::u32string recalled) {
  for (; !line.empty(); line.pop_back())
    screen_.EraseBack();
  line = std::move(recalled);
  for (const char32_t ch : line)
    screen_.Put(ch);
}

}  // namespace quorva::console
