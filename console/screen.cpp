/*
 * Text reaches the cell grid through Write, which decodes it and hands each character to Put; Put
 * stores it in the current colours and leaves wrapping and scrolling to NewLine. Cursor and window
 * edges are kept as absolute 1-based positions, so indexing subtracts one. The cursor stays inside
 * the window, because GotoXY checks its target and Window moves the cursor to the new corner; the
 * indexing in Put and ClrEol relies on this.
 */
#include "console/screen.hpp"

#include <algorithm>
#include <string>

namespace quorva::console {

Screen::Screen() {
  ClrScr();
}

Cell Screen::Blank() const {
  // Cleared cells take the current background, so a colour set before clearing fills the area.
  return Cell{U' ', foreground_, blink_, background_};
}

void Screen::ClrScr() {
  for (int row = window_y1_; row <= window_y2_; ++row) {
    for (int column = window_x1_; column <= window_x2_; ++column) {
      cells_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)] = Blank();
    }
  }
  cursor_x_ = window_x1_;
  cursor_y_ = window_y1_;
}

void Screen::ClrEol() {
  auto& line = cells_[static_cast<std::size_t>(cursor_y_ - 1)];
  for (int column = cursor_x_; column <= window_x2_; ++column) {
    line[static_cast<std::size_t>(column - 1)] = Blank();
  }
}

void Screen::DelLine() {
  ShiftUpFrom(cursor_y_);
}

void Screen::GotoXY(int x, int y) {
  const int column = window_x1_ + x - 1;
  // With the window's left edge at 10, x = 3 lands in column 12.
  const int row = window_y1_ + y - 1;
  // Positions outside the window are ignored, as on the classic console.
  if (x < 1 || y < 1 || column > window_x2_ || row > window_y2_) return;
  cursor_x_ = column;
  cursor_y_ = row;
}

// Moves the window's rows below `row` up by one, over it; the last row becomes blank.
void Screen::ShiftUpFrom(int row) {
  // Rows are copied from the top down, so each is read before it is overwritten. As row is
  // 1-based, cells_[row] is the line below it.
  for (; row < window_y2_; ++row) {
    auto& to = cells_[static_cast<std::size_t>(row - 1)];
    const auto& from = cells_[static_cast<std::size_t>(row)];
    for (int column = window_x1_; column <= window_x2_; ++column) {
      to[static_cast<std::size_t>(column - 1)] = from[static_cast<std::size_t>(column - 1)];
    }
  }
  auto& last = cells_[static_cast<std::size_t>(window_y2_ - 1)];
  for (int column = window_x1_; column <= window_x2_; ++column) {
    last[static_cast<std::size_t>(column - 1)] = Blank();
  }
}

void Screen::NewLine() {
  cursor_x_ = window_x1_;
  if (cursor_y_ >= window_y2_) {
    ShiftUpFrom(window_y1_);
    cursor_y_ = window_y2_;
  } else {
    ++cursor_y_;
  }
}

void Screen::Put(char32_t ch) {
  if (ch == U'\n') {
    NewLine();
    return;
  }
  if (ch < 32 || ch == 127) return;  // other control characters have no glyph
  cells_[static_cast<std::size_t>(cursor_y_ - 1)][static_cast<std::size_t>(cursor_x_ - 1)] =
      Cell{ch, foreground_, blink_, background_};
  // The wrap comes at once, not with the next character: filling the window's last cell scrolls
  // it, and WriteLn after a full row leaves an empty one.
  if (cursor_x_ >= window_x2_) {
    NewLine();
  } else {
    ++cursor_x_;
  }
}

void Screen::Write(std::string_view utf8) {
  for (char32_t ch : DecodeUtf8(utf8))
    Put(ch);
}

void Screen::WriteLn(std::string_view utf8) {
  Write(utf8);
  NewLine();
}

void Screen::EraseBack() {
  if (cursor_x_ > window_x1_) {
    --cursor_x_;
  } else if (cursor_y_ > window_y1_) {
    --cursor_y_;
    cursor_x_ = window_x2_;
  } else {
    return;
  }
  cells_[static_cast<std::size_t>(cursor_y_ - 1)][static_cast<std::size_t>(cursor_x_ - 1)] =
      Blank();
}

void Screen::TextColor(int colour) {
  // The low four bits are the colour: 142, which is 14 + kBlink, gives colour 14 blinking.
  foreground_ = static_cast<std::uint8_t>(colour & 15);
  blink_ = (colour & kBlink) != 0;
}

void Screen::TextBackground(int colour) {
  // Backgrounds keep three bits, so 12 becomes 4.
  background_ = static_cast<std::uint8_t>(colour & 7);
}

void Screen::Window(int x1, int y1, int x2, int y2) {
  // A rejected window leaves the old one and the cursor as they were.
  if (x1 < 1 || y1 < 1 || x2 > kColumns || y2 > kRows || x1 > x2 || y1 > y2) return;
  window_x1_ = x1;
  window_y1_ = y1;
  window_x2_ = x2;
  window_y2_ = y2;
  cursor_x_ = x1;
  cursor_y_ = y1;
}

const Cell& Screen::At(int column, int row) const {
  column = std::clamp(column, 1, kColumns);
  row = std::clamp(row, 1, kRows);
  return cells_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
}

Screen::Row Screen::SaveRow(int row) const {
  return cells_[static_cast<std::size_t>(std::clamp(row, 1, kRows) - 1)];
}

void Screen::RestoreRow(int row, const Row& cells) {
  cells_[static_cast<std::size_t>(std::clamp(row, 1, kRows) - 1)] = cells;
}

std::string Screen::RowText(int row) const {
  std::u32string text;
  for (int column = 1; column <= kColumns; ++column)
    text.push_back(At(column, row).ch);
  while (!text.empty() && text.back() == U' ')
    text.pop_back();
  return EncodeUtf8(text);
}

std::string Screen::Text() const {
  std::string out;
  for (int row = 1; row <= kRows; ++row) {
    out += RowText(row);
    if (row < kRows) out += '\n';
  }
  return out;
}

}  // namespace quorva::console
