#include "console/console.hpp"

#include <utility>

namespace quorva::console {
namespace {

// Puts the handler back when the help ends, also when a signal or the end of a script ends it.
class HelpRun {
 public:
  explicit HelpRun(Console::HelpHandler& slot)
      : slot_(slot), handler_(std::exchange(slot, nullptr)) {}
  ~HelpRun() { slot_ = std::move(handler_); }
  HelpRun(const HelpRun&) = delete;
  HelpRun& operator=(const HelpRun&) = delete;
  const Console::HelpHandler& handler() const { return handler_; }

 private:
  Console::HelpHandler& slot_;
  Console::HelpHandler handler_;
};

}  // namespace

Key Console::ReadKey() {
  for (;;) {
    const Key key = backend_.WaitKey(screen_);
    if (!IsHelpKey(key) || !help_) return key;
    // While the help runs its own key reads get every key, help keys included. The screen
    // comes back when the help is left; a run that ends inside it keeps the help page.
    const HelpRun run(help_);
    const Screen saved = screen_;
    run.handler()(*this);
    screen_ = saved;
  }
}

Console::HelpHandler Console::SetHelpHandler(HelpHandler handler) {
  return std::exchange(help_, std::move(handler));
}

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
    if (key < 32 || key == 127 || HasNoCharacter(key)) continue;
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
