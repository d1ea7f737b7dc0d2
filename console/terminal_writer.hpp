#pragma once

#include <functional>
#include <memory>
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
  // The codes below may be left empty (or without a target) where the terminal lacks them.
  std::function<std::string(int count)> left;   // cub
  std::function<std::string(int count)> up;     // cuu
  std::function<std::string(int count)> lower;  // cud: `count` rows down, same column
  std::string backspace;                        // one column left
  // One row down in the same column, anywhere: set only where the line discipline adds no
  // carriage return to it (ONLCR off).
  std::string line_feed;
  // ech: blanks `count` cells from the cursor on, which stays where it is.
  std::function<std::string(int count)> erase_characters;
  // rep: `ch` written `count` times (empty where the terminal cannot repeat that character).
  std::function<std::string(char32_t ch, int count)> repeat;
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
  // How the cursor stands after a character written in the last column: am and xenl together
  // leave it there waiting to wrap (the next character goes to the next row's start); am alone
  // takes it to the next row's start. Unset, it is not known.
  bool automatic_margins = false;
  bool newline_glitch = false;
};

// Turns the screen model into the bytes that bring the terminal from its last picture to the
// new one: only the cells that look different are written, the cursor is moved the cheapest way
// the terminal offers, and colours and attributes are sent only when they change (none is reset
// at the end of an update, as curses would do).
class TerminalWriter {
 public:
  TerminalWriter(TerminalCodes codes, ColourDepth depth)
      : codes_(std::make_shared<const TerminalCodes>(std::move(codes))), depth_(depth) {}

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
  Motion BestMotion(int row, int column, const Cell* next) const;
  std::size_t MotionCost(int row, int column, const Cell* next) const;
  void MoveTo(std::string& out, int row, int column, const Cell* next);
  std::optional<Motion> Rewrite(int row, int from, int to, std::size_t budget,
                                const std::optional<TerminalStyle>* start = nullptr) const;
  TerminalStyle Needed(const Cell& cell, const std::optional<TerminalStyle>& now) const;
  void AfterWriting(int row, int last_column);
  void DrawCells(std::string& out, const Frame& now, int row, int column, int last_row);
  bool EraseAhead(std::string& out, const Frame& now, int row, int column);
  int EraseCharacters(std::string& out, const Frame& now, int row, int column);
  int Repeat(std::string& out, const Frame& now, int row, int column);
  std::string StyleChange(const std::optional<TerminalStyle>& from, const TerminalStyle& to) const;
  void SetStyle(std::string& out, const TerminalStyle& style);
  void Put(std::string& out, int row, int column, const Cell& cell);
  bool LooksSame(const Cell& a, const Cell& b) const;
  bool Surrounded() const;
  bool ErasesTo(const Cell& cell) const;
  void PaintMargins(std::string& out);
  bool BlankFrom(const Frame& now, int row, int column, const Cell& blank) const;
  bool Erase(std::string& out, const Frame& now, int row, int column);
  struct Place {
    int row;
    int column;
  };
  std::optional<Place> NextChange(const Frame& now, int row, int column) const;
  Place Following(int row, int last_column) const;
  std::size_t CostFrom(int row, int column, bool pending, const std::optional<TerminalStyle>& style,
                       const std::optional<Place>& to, const Cell* next);
  std::string Glyph(char32_t ch) const;

  // Shared, so that the copies that weigh an erase ahead are cheap.
  std::shared_ptr<const TerminalCodes> codes_;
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
  // The cursor stands after the last column of the terminal, waiting to wrap (column_ is kColumns).
  bool wrap_pending_ = false;
  std::optional<Place> park_;  // where the cursor is shown at the end of this update
  bool simulating_ = false;    // a copy weighing a way: it tries no erase ahead itself
  int erase_trials_ = 0;
  std::optional<bool> cursor_visible_;
};

}  // namespace quorva::console
