#include "console/web_backend.hpp"

#include <algorithm>
#include <string>

#include "console/key_map.hpp"

namespace quorva::console {
namespace {

constexpr char kEsc = '\033';

std::string Number(int value) {
  return std::to_string(value);
}

// setaf and setab of xterm-256color: 30-37 and 90-97 (40-47, 100-107) for the sixteen colours.
std::string Colour(int value, int dark_base, int bright_base, const char* indexed) {
  if (value < 8) return "\033[" + Number(dark_base + value) + "m";
  if (value < 16) return "\033[" + Number(bright_base + value - 8) + "m";
  return std::string("\033[") + indexed + Number(value) + "m";
}

bool IsControl(char32_t ch) {
  return ch < 0x20 || (ch >= 0x7F && ch < 0xA0);
}

// The key of one escape sequence: CSI (ESC [ parameters final) or SS3 (ESC O final).
Key SequenceKey(std::string_view sequence) {
  if (sequence == "\033OP" || sequence == "\033[11~") return kF1;
  if (sequence == "\033OQ" || sequence == "\033[12~") return kF2;
  if (sequence == "\033OR" || sequence == "\033[13~") return kF3;
  if (sequence == "\033[A" || sequence == "\033OA") return kUp;
  if (sequence == "\033[B" || sequence == "\033OB") return kDown;
  return kNoCharacter;
}

// The length of the escape sequence at the start of `bytes` (which begins with ESC), 1 for Esc
// alone or followed by what starts no sequence.
std::size_t SequenceLength(std::string_view bytes) {
  if (bytes.size() < 2) return 1;
  if (bytes[1] == 'O') return bytes.size() >= 3 ? 3 : 1;
  if (bytes[1] != '[') return 1;
  std::size_t i = 2;
  while (i < bytes.size() && bytes[i] >= 0x20 && bytes[i] <= 0x3F)
    ++i;
  if (i < bytes.size() && bytes[i] >= 0x40 && bytes[i] <= 0x7E) return i + 1;
  return 1;
}

}  // namespace

TerminalCodes XtermCodes() {
  TerminalCodes codes;
  codes.move_to = [](int row, int column) {
    return "\033[" + Number(row + 1) + ";" + Number(column + 1) + "H";
  };
  codes.column = [](int column) { return "\033[" + Number(column + 1) + "G"; };
  codes.row = [](int row) { return "\033[" + Number(row + 1) + "d"; };
  codes.right = [](int count) { return "\033[" + Number(count) + "C"; };
  codes.left = [](int count) { return "\033[" + Number(count) + "D"; };
  codes.up = [](int count) { return "\033[" + Number(count) + "A"; };
  codes.lower = [](int count) { return "\033[" + Number(count) + "B"; };
  codes.backspace = "\b";
  // No line discipline stands between the program and the page's terminal, which takes a line
  // feed as a move straight down.
  codes.line_feed = "\n";
  codes.erase_characters = [](int count) { return "\033[" + Number(count) + "X"; };
  // As on a terminal, only ASCII is repeated.
  codes.repeat = [](char32_t ch, int count) {
    if (ch < U' ' || ch >= 0x7F) return std::string();
    return std::string(1, static_cast<char>(ch)) + "\033[" + Number(count - 1) + "b";
  };
  codes.foreground = [](short colour) { return Colour(colour, 30, 90, "38;5;"); };
  codes.background = [](short colour) { return Colour(colour, 40, 100, "48;5;"); };
  // The terminal component reads UTF-8; a control character would act instead of showing.
  codes.glyph = [](char32_t ch) { return EncodeUtf8(IsControl(ch) || ch > 0x10FFFF ? U'?' : ch); };
  codes.reset = "\033(B\033[m";
  codes.bold = "\033[1m";
  codes.blink = "\033[5m";
  codes.reverse = "\033[7m";
  codes.hide_cursor = "\033[?25l";
  codes.show_cursor = "\033[?12l\033[?25h";
  codes.clear = "\033[H\033[2J";
  codes.carriage_return = "\r";
  codes.down = "\n";
  codes.clear_line_end = "\033[K";
  codes.clear_screen_end = "\033[J";
  codes.clear_keeps_background = true;
  // am and xenl: after the last column the cursor waits there for the next character.
  codes.automatic_margins = true;
  codes.newline_glitch = true;
  codes.last_cell_scrolls = false;
  return codes;
}

std::vector<Key> KeysFromTerminalInput(std::string_view bytes) {
  std::vector<Key> keys;
  while (!bytes.empty()) {
    if (bytes.front() == kEsc) {
      const std::size_t length = SequenceLength(bytes);
      keys.push_back(length == 1 ? kEscape : SequenceKey(bytes.substr(0, length)));
      bytes.remove_prefix(length);
      continue;
    }
    // One character: up to the next ESC, decoded as UTF-8, one key a code point.
    const std::size_t end = std::min(bytes.find(kEsc), bytes.size());
    for (const char32_t ch : DecodeUtf8(bytes.substr(0, end)))
      keys.push_back(KeyFromCharacter(ch));
    bytes.remove_prefix(end);
  }
  return keys;
}

WebBackend::WebBackend(WebTerminal& terminal)
    : terminal_(terminal), writer_(XtermCodes(), ColourDepth::kSixteen) {
  writer_.Invalidate(kRows, kColumns);
}

void WebBackend::Present(const Screen& screen) {
  terminal_.Write(writer_.Update(Capture(screen), std::clamp(screen.CursorRow(), 1, kRows) - 1,
                                 std::clamp(screen.CursorColumn(), 1, kColumns) - 1,
                                 screen.CursorVisible()));
}

Key WebBackend::WaitKey(const Screen& screen) {
  Present(screen);
  while (keys_.empty()) {
    for (const Key key : KeysFromTerminalInput(terminal_.WaitInput()))
      keys_.push_back(key);
  }
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

void WebBackend::Bell() {
  terminal_.Write("\a");
}

void WebBackend::Release() {
  terminal_.Write(writer_.Release());
}

}  // namespace quorva::console
