#pragma once

#include <deque>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "console/backend.hpp"

namespace quorva::console {

// Thrown when a script has no key left: it ends a scripted run at the point where the
// program waits for input.
struct ScriptExhausted : std::runtime_error {
  ScriptExhausted() : std::runtime_error("script exhausted") {}
};

// A back end for tests and replays: keys from a list, bells counted, the screen read back from
// the model at every wait.
class ScriptedBackend : public Backend {
 public:
  ScriptedBackend() = default;
  explicit ScriptedBackend(std::u32string_view keys) { Type(keys); }

  // Queues keys; "\r" is Enter.
  void Type(std::u32string_view keys);
  void Type(std::string_view utf8_keys);
  void Press(Key key) { keys_.push_back(key); }
  // Types the text and Enter.
  void TypeLine(std::string_view utf8_text);

  Key WaitKey(const Screen& screen) override;
  void Present(const Screen&) override { ++presents_; }
  void Bell() override { ++bells_; }

  // Called with the screen at every wait, before the key is taken (tests look at what each
  // wait showed).
  void WatchWaits(std::function<void(const Screen&)> watcher) { watcher_ = std::move(watcher); }

  int bells() const { return bells_; }
  int waits() const { return waits_; }
  std::size_t pending() const { return keys_.size(); }

 private:
  std::deque<Key> keys_;
  std::function<void(const Screen&)> watcher_;
  int bells_ = 0;
  int waits_ = 0;
  int presents_ = 0;
};

}  // namespace quorva::console
