#include "console/console.hpp"

namespace quorva::console {

std::string Console::ReadLine() {
  std::u32string line;
  for (;;) {
    const Key key = ReadKey();
    if (key == kEnter) {
      screen_.WriteLn();
      return EncodeUtf8(line);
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

}  // namespace quorva::console
