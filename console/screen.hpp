#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quorva::console {

inline constexpr int kColumns = 80;
inline constexpr int kRows = 25;

// Colours of the classic 16-colour text palette (0 black ... 15 white); adding kBlink to a
// text colour makes it blink.
inline constexpr int kBlink = 128;

struct Cell {
  char32_t ch = U' ';
  std::uint8_t foreground = 7;  // 0-15
  bool blink = false;
  std::uint8_t background = 0;  // 0-15

  friend bool operator==(const Cell&, const Cell&) = default;
};

// The 80x25 text screen the program writes on: the single source of truth for what the user
// sees. Positions are 1-based; GotoXY and WhereX/WhereY are relative to the output window, as
// on the classic text console.
class Screen {
 public:
  Screen();

  void ClrScr();
  void ClrEol();
  void DelLine();
  void GotoXY(int x, int y);
  int WhereX() const { return cursor_x_ - window_x1_ + 1; }
  int WhereY() const { return cursor_y_ - window_y1_ + 1; }
  // Writes UTF-8 text at the cursor in the current colours, wrapping at the right edge of the
  // window and scrolling the window when the text runs past its last row.
  void Write(std::string_view utf8);
  void Put(char32_t ch);
  void WriteLn(std::string_view utf8 = {});
  // Moves back one cell (to the end of the previous row at the left edge) and blanks it.
  void EraseBack();
  void TextColor(int colour);
  void TextBackground(int colour);
  int TextAttrColour() const { return foreground_ + (blink_ ? kBlink : 0); }
  void Window(int x1, int y1, int x2, int y2);
  void HideCursor() { cursor_visible_ = false; }
  void ShowCursor() { cursor_visible_ = true; }

  // Read back, in absolute screen positions (1-based).
  const Cell& At(int column, int row) const;
  bool CursorVisible() const { return cursor_visible_; }
  int CursorColumn() const { return cursor_x_; }
  int CursorRow() const { return cursor_y_; }
  using Row = std::array<Cell, kColumns>;
  Row SaveRow(int row) const;
  void RestoreRow(int row, const Row& cells);
  // The text of one row as UTF-8, trailing blanks removed.
  std::string RowText(int row) const;
  // Every row joined by '\n', trailing blanks of each row removed.
  std::string Text() const;

  // Every cell, the cursor, the colours and the window.
  friend bool operator==(const Screen&, const Screen&) = default;

 private:
  void NewLine();
  void ShiftUpFrom(int row);
  Cell Blank() const;

  std::array<std::array<Cell, kColumns>, kRows> cells_{};
  int cursor_x_ = 1;  // absolute
  int cursor_y_ = 1;
  bool cursor_visible_ = true;
  std::uint8_t foreground_ = 7;
  bool blink_ = false;
  std::uint8_t background_ = 0;
  int window_x1_ = 1, window_y1_ = 1, window_x2_ = kColumns, window_y2_ = kRows;
};

// Decodes UTF-8 into code points; invalid bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(char32_t ch);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace quorva::console
