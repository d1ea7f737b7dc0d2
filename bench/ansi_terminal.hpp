#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/palette.hpp"
#include "console/render_diff.hpp"

namespace quorva::bench {

// A terminal emulator for what xterm, tmux and their kin are sent by the program, by curses and
// by the bound calculator: cursor moves, erases (with or without background colour erase),
// ech, rep, insert and delete of characters, colours and attributes, automatic margins with or
// without the newline glitch. Anything it does not know, or a scroll, is noted, so that a check
// against it is never passed by accident.
class AnsiTerminal {
 public:
  struct Shown {
    char32_t ch = U' ';
    console::TerminalStyle style;
  };

  AnsiTerminal(int rows, int columns, bool background_erase, bool automatic_margins,
               bool newline_glitch);

  void Feed(std::string_view bytes);

  int rows() const { return rows_; }
  int columns() const { return columns_; }
  int row() const { return row_; }
  int column() const { return column_; }
  bool wrap_pending() const { return pending_; }
  const console::TerminalStyle& style() const { return style_; }
  // What went wrong or was not understood; empty when all was understood.
  const std::string& trouble() const { return trouble_; }

  // Empty when the terminal shows `frame` in its middle, black all around (a blank needs only
  // its background); otherwise the first difference.
  std::string Differs(const console::Frame& frame, console::ColourDepth depth) const;

 private:
  void Print(char32_t ch);
  void Control(char private_mark, const std::vector<int>& parameters, char final_byte);
  void Sgr(const std::vector<int>& parameters);
  void EraseCells(int row, int from, int to);
  // The rows of the scrolling region moved up (count > 0) or down by `count`.
  void Scroll(int count);
  void LineFeed();
  void Note(const std::string& what);
  Shown& At(int row, int column);
  const Shown& At(int row, int column) const;

  int rows_;
  int columns_;
  bool background_erase_;
  bool automatic_margins_;
  bool newline_glitch_;
  std::vector<Shown> cells_;
  console::TerminalStyle style_;
  int row_ = 0;
  int column_ = 0;
  bool pending_ = false;
  int region_top_ = 0;
  int region_bottom_;
  int saved_row_ = 0;
  int saved_column_ = 0;
  char32_t last_ = U' ';
  std::string trouble_;
};

}  // namespace quorva::bench
