/*
 * Keys are queued in typing order, and WaitKey takes them from the front, throwing once none is
 * left.
 */
#include "console/scripted_backend.hpp"

namespace quorva::console {

void ScriptedBackend::Type(std::u32string_view keys) {
  for (char32_t key : keys)
    keys_.push_back(key);
}

void ScriptedBackend::Type(std::string_view utf8_keys) {
  Type(DecodeUtf8(utf8_keys));
}

void ScriptedBackend::TypeLine(std::string_view utf8_text) {
  Type(utf8_text);
  Press(kEnter);
}

Key ScriptedBackend::WaitKey(const Screen& screen) {
  ++waits_;
  // Runs before the empty check, so the watcher also sees the wait that ends the script.
  if (watcher_) watcher_(screen);
  if (keys_.empty()) throw ScriptExhausted();
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

}  // namespace quorva::console
