// libFuzzer target: line input on a scripted keyboard. Every returned line is the one the
// keys describe, never longer than 126 characters; the cursor never leaves the screen and the
// echo shows each accepted character.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "console/backend.hpp"
#include "console/console.hpp"
#include "console/key_map.hpp"

namespace {

using quorva::console::Key;

[[noreturn]] void Fault(const char* what) {
  std::fprintf(stderr, "line editor: %s\n", what);
  std::abort();
}

struct OutOfKeys {};

// Bytes to keys as a terminal delivers them: controls and DEL through the key map, 0xFF a key
// without a character, 0xF0-0xFE the start of a 3-byte code point (any value, valid or not).
std::vector<Key> KeysFrom(const std::uint8_t* data, std::size_t size) {
  std::vector<Key> keys;
  for (std::size_t i = 0; i < size; ++i) {
    const std::uint8_t b = data[i];
    if (b == 0xFF) {
      keys.push_back(quorva::console::kNoCharacter);
    } else if (b >= 0xF0 && i + 3 < size) {
      const char32_t ch = static_cast<char32_t>((b & 0x0F) << 21 | data[i + 1] << 14 |
                                                data[i + 2] << 7 | data[i + 3]);
      keys.push_back(quorva::console::KeyFromCharacter(ch));
      i += 3;
    } else {
      keys.push_back(quorva::console::KeyFromCharacter(b));
    }
  }
  return keys;
}

// Hands out the keys and follows them with the editor's rules spelled out again, so that the
// line each Enter ends is known and the echo of every accepted character can be checked.
class FuzzKeyboard : public quorva::console::Backend {
 public:
  explicit FuzzKeyboard(std::vector<Key> keys) : keys_(std::move(keys)) {}

  Key WaitKey(const quorva::console::Screen& screen) override {
    Check(screen);
    if (next_ == keys_.size()) throw OutOfKeys{};
    const Key key = keys_[next_++];
    if (key == quorva::console::kEnter) {
      finished_ = typing_;
      typing_.clear();
    } else if (key == quorva::console::kBackspace) {
      if (!typing_.empty()) typing_.pop_back();
    } else if (key == quorva::console::kEscape) {
      typing_.clear();
    } else if (key >= 32 && key != 127 && !quorva::console::HasNoCharacter(key) &&
               typing_.size() < quorva::console::Console::kMaxLineLength) {
      typing_.push_back(key);
      echo_due_ = true;
    }
    return key;
  }
  void Present(const quorva::console::Screen& screen) override { Check(screen); }
  void Bell() override {}

  const std::u32string& finished() const { return finished_; }

 private:
  void Check(const quorva::console::Screen& screen) {
    const int column = screen.CursorColumn();
    const int row = screen.CursorRow();
    if (column < 1 || column > quorva::console::kColumns || row < 1 ||
        row > quorva::console::kRows) {
      Fault("cursor outside the screen");
    }
    if (echo_due_) {
      // The cell just before the cursor (at the end of the row above after a wrap) holds it.
      const int c = column > 1 ? column - 1 : quorva::console::kColumns;
      const int r = column > 1 ? row : row - 1;
      if (r >= 1 && screen.At(c, r).ch != typing_.back()) Fault("typed character not echoed");
    }
    echo_due_ = false;
  }

  std::vector<Key> keys_;
  std::size_t next_ = 0;
  std::u32string typing_;
  std::u32string finished_;
  bool echo_due_ = false;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  // The first two bytes place the prompt anywhere, the bottom right corner included.
  const int x = 1 + data[0] % quorva::console::kColumns;
  const int y = 1 + data[1] % quorva::console::kRows;

  FuzzKeyboard keyboard(KeysFrom(data + 2, size - 2));
  quorva::console::Console console(keyboard);
  console.GotoXY(x, y);
  try {
    for (;;) {
      const std::string line = console.ReadLine();
      const std::u32string decoded = quorva::console::DecodeUtf8(line);
      if (decoded.size() > quorva::console::Console::kMaxLineLength) {
        Fault("line longer than 126 characters");
      }
      if (decoded != keyboard.finished()) Fault("line differs from the keys typed");
      if (quorva::console::EncodeUtf8(decoded) != line) Fault("line is not valid UTF-8");
      if (console.screen().CursorColumn() != 1) Fault("Enter did not move to column 1");
    }
  } catch (const OutOfKeys&) {
  }
  return 0;
}
