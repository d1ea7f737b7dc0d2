#include "console/console.hpp"

#include <utility>

namespace quorva::console {
namespace {

// Puts back the screen and the handler when the help ends, also when a signal ends it.
class HelpRun {
 public:
  HelpRun(Screen& screen, Console::HelpHandler& slot)
      : screen_(screen), saved_(screen), slot_(slot), handler_(std::exchange(slot, nullptr)) {}
  ~HelpRun() {
    screen_ = saved_;
    slot_ = std::move(handler_);
  }
  HelpRun(const HelpRun&) = delete;
  HelpRun& operator=(const HelpRun&) = delete;
  const Console::HelpHandler& handler() const { return handler_; }

 private:
  Screen& screen_;
  const Screen saved_;
  Console::HelpHandler& slot_;
  Console::HelpHandler handler_;
};

}  // namespace

Key Console::ReadKey() {
  for (;;) {
    const Key key = backend_.WaitKey(screen_);
    if (!IsHelpKey(key) || !help_) return key;
    // While the help runs its own key reads get every key, help keys included.
    const HelpRun run(screen_, help_);
    run.handler()(*this);
  }
}

Console::HelpHandler Console::SetHelpHandler(HelpHandler handler) {
  return std::exchange(help_, std::move(handler));
}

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
