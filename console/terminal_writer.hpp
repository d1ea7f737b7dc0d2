#pragma once

#include <functional>
#include <optional>
#include <string>

#include "console/palette.hpp"
#include "console/render_diff.hpp"

namespace quorva::console {

// The control strings of one terminal, from its terminfo entry. A parameterised string that the
// terminal lacks gives an empty text; `move_to` must always work.
struct TerminalCodes {
  std::function<std::string(int row, int column)> move_to;  // 0-based, absolute
  std::function<std::string(int column)> column;            // on the same row
  std::function<std::string(int row)> row;                  // in the same column
  std::function<std::string(int count)> right;
  // One row down in the same column; only used right after a carriage return, so that a
  // terminal line discipline that adds one to a line feed changes nothing.
  std::string down;
  std::function<std::string(short colour)> foreground;
  std::function<std::string(short colour)> background;
  // The bytes that show one character (UTF-8, or the locale's stand-in).
  std::function<std::string(char32_t ch)> glyph;
  std::string reset;  // every attribute off, the terminal's own colours
  std::string bold;
  std::string blink;
  std::string reverse;
  std::string hide_cursor;
  std::string show_cursor;
  std::string clear;  // clears the screen and homes the cursor
  std::string carriage_return;
  std::string clear_line_end;    // el: from the cursor to the end of the row
  std::string clear_screen_end;  // ed: from the cursor to the end of the screen
  // The screen clears to the current background colour (bce).
  bool clear_keeps_background = false;
  // Writing the bottom right cell would scroll the screen (automatic margins without the
  // newline glitch).
  bool last_cell_scrolls = false;
};

// Turns the screen model into the bytes that bring the terminal from its last picture to the
// new one: only the cells that look different are written, the cursor is moved the cheapest way
// the terminal offers, and colours and attributes are sent only when they change (none is reset
// at the end of an update, as curses would do).
class TerminalWriter {
 public:
  TerminalWriter(TerminalCodes codes, ColourDepth depth)
      : codes_(std::move(codes)), depth_(depth) {}

  // What the terminal shows is unknown (first picture, resumed after a stop, resized): the next
  // update clears it. On a terminal larger than 80x25 the picture stands in its middle and
  // everything around it is black, whatever the terminal's own colours.
  void Invalidate(int terminal_rows, int terminal_columns);
  // The bytes for the picture `now` with the cursor at (row, column), 0-based in the picture.
  std::string Update(const Frame& now, int cursor_row, int cursor_column, bool cursor_visible);
  // Hands the terminal to someone else (curses, the shell): attributes off, cursor shown;
  // afterwards nothing about the terminal is assumed.
  std::string Release();
  // Hides the cursor if it is not known to be hidden.
  std::string HideCursor();

 private:
  // A way of bringing the cursor somewhere, with the style it leaves set.
  struct Motion {
    std::string bytes;
    std::optional<TerminalStyle> style;
  };
  // `next` is the style the cell written there needs (none for the parked cursor): what it
  // costs to set it after the motion counts too.
  void MoveTo(std::string& out, int row, int column, const TerminalStyle* next);
  std::optional<Motion> Rewrite(int row, int from, int to, std::size_t budget) const;
  std::string StyleChange(const std::optional<TerminalStyle>& from, const TerminalStyle& to) const;
  void SetStyle(std::string& out, const TerminalStyle& style);
  void Put(std::string& out, int row, int column, const Cell& cell);
  bool LooksSame(const Cell& a, const Cell& b) const;
  bool Surrounded() const;
  bool ErasesTo(const Cell& cell) const;
  void PaintMargins(std::string& out);
  bool BlankFrom(const Frame& now, int row, int column, const Cell& blank) const;
  bool Erase(std::string& out, const Frame& now, int row, int column);
  std::string Glyph(char32_t ch) const;

  TerminalCodes codes_;
  ColourDepth depth_;
  Frame shown_{};
  bool shown_valid_ = false;
  int terminal_rows_ = kRows;
  int terminal_columns_ = kColumns;
  int top_ = 0;  // where the picture starts on the terminal
  int left_ = 0;
  std::optional<TerminalStyle> style_;  // empty: unknown
  int row_ = -1;                        // cursor, in the picture; -1: unknown
  int column_ = -1;
  std::optional<bool> cursor_visible_;
};

}  // namespace quorva::console
