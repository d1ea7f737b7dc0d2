#include "console/terminal_writer.hpp"

#include <cstddef>
#include <vector>

namespace quorva::console {
namespace {

// A cell that matches no cell of the model: what a terminal of unknown contents shows.
constexpr Cell kUnknownCell{U'\xFFFFFFFF', 0, false, 0};

// Gaps of unchanged cells longer than this are always skipped with a cursor move.
constexpr int kLongestRewrite = 8;
// Fewer blanks than this at the end of a row are written rather than erased.
constexpr int kShortestErase = 3;

Cell& CellOf(Frame& frame, int row, int column) {
  return frame[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

const Cell& CellOf(const Frame& frame, int row, int column) {
  return frame[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

void Shortest(std::string& best, const std::string& candidate, bool usable) {
  if (usable && !candidate.empty() && candidate.size() < best.size()) best = candidate;
}

}  // namespace

void TerminalWriter::Invalidate(bool clear_fills_terminal) {
  shown_valid_ = false;
  clear_fills_terminal_ = clear_fills_terminal;
  style_.reset();
  row_ = column_ = -1;
  cursor_visible_.reset();
}

std::string TerminalWriter::Release() {
  std::string out = codes_.reset + codes_.show_cursor;
  Invalidate(clear_fills_terminal_);
  return out;
}

std::string TerminalWriter::HideCursor() {
  if (cursor_visible_ == false) return {};
  cursor_visible_ = false;
  return codes_.hide_cursor;
}

std::string TerminalWriter::Glyph(char32_t ch) const {
  return codes_.glyph(ch);
}

// A blank shows only its background (and reverse video): its text colour and blinking cannot
// be seen, so a blank is not written again for them.
bool TerminalWriter::LooksSame(const Cell& a, const Cell& b) const {
  if (a == b) return true;
  if (a.ch != U' ' || b.ch != U' ') return false;
  const TerminalStyle sa = StyleFor(a, depth_);
  const TerminalStyle sb = StyleFor(b, depth_);
  return sa.background == sb.background && sa.reverse == sb.reverse;
}

// An erase paints blanks in the current background where the terminal has that (bce), in its
// own background otherwise; only a clear covering nothing but the picture is used.
bool TerminalWriter::ErasesTo(const Cell& cell) const {
  if (cell.ch != U' ') return false;
  const TerminalStyle style = StyleFor(cell, depth_);
  if (style.reverse) return false;
  if (depth_ == ColourDepth::kNone) return true;
  return codes_.clear_keeps_background && clear_fills_terminal_;
}

bool TerminalWriter::BlankFrom(const Frame& now, int row, int column, const Cell& blank) const {
  for (int c = column; c < kColumns; ++c) {
    if (!LooksSame(CellOf(now, row, c), blank)) return false;
  }
  return true;
}

// Erases from (row, column) to the end of the row, or of the screen, when all of it is to be
// blank and enough of it is not yet. True when it did.
bool TerminalWriter::Erase(std::string& out, const Frame& now, int row, int column) {
  const Cell& blank = CellOf(now, row, column);
  if (codes_.clear_line_end.empty() || !ErasesTo(blank) || !BlankFrom(now, row, column, blank)) {
    return false;
  }
  int to_erase = 0;
  for (int c = column; c < kColumns; ++c)
    to_erase += LooksSame(CellOf(shown_, row, c), blank) ? 0 : 1;
  bool to_screen_end = !codes_.clear_screen_end.empty();
  for (int r = row + 1; r < kRows && to_screen_end; ++r)
    to_screen_end = BlankFrom(now, r, 0, blank);
  if (to_screen_end) {
    for (int r = row + 1; r < kRows; ++r)
      for (int c = 0; c < kColumns; ++c)
        to_erase += LooksSame(CellOf(shown_, r, c), blank) ? 0 : 1;
  }
  if (to_erase < kShortestErase) return false;
  MoveTo(out, row, column);
  // An erase shows only the background: the current one may do.
  const TerminalStyle paper = StyleFor(blank, depth_);
  if (!style_ || style_->background != paper.background || style_->reverse) SetStyle(out, paper);
  out += to_screen_end ? codes_.clear_screen_end : codes_.clear_line_end;
  const int last_row = to_screen_end ? kRows - 1 : row;
  for (int r = row; r <= last_row; ++r)
    for (int c = r == row ? column : 0; c < kColumns; ++c)
      CellOf(shown_, r, c) = blank;
  return true;
}

void TerminalWriter::MoveTo(std::string& out, int row, int column) {
  if (row == row_ && column == column_) return;
  std::string best = codes_.move_to(row, column);
  if (row_ >= 0 && column_ >= 0) {
    if (row == row_) {
      Shortest(best, codes_.column(column), true);
      if (column > column_) Shortest(best, codes_.right(column - column_), true);
      Shortest(best, codes_.carriage_return, column == 0);
      if (column > column_ && column - column_ <= kLongestRewrite) {
        // Writing the unchanged cells again may be shorter than any move.
        std::string rewrite;
        bool same_style = true;
        for (int c = column_; c < column && same_style; ++c) {
          const Cell& cell = CellOf(shown_, row, c);
          const TerminalStyle style = StyleFor(cell, depth_);
          // A blank needs only the same background; anything else the same style.
          same_style = style_ && (cell.ch == U' ' ? style.background == style_->background &&
                                                        style.reverse == style_->reverse
                                                  : style == *style_);
          rewrite += Glyph(cell.ch);
        }
        Shortest(best, rewrite, same_style);
      }
    } else if (column == column_) {
      Shortest(best, codes_.row(row), true);
    } else if (column == 0) {
      const std::string row_move = codes_.row(row);
      Shortest(best, codes_.carriage_return + row_move, !row_move.empty());
    }
  }
  out += best;
  row_ = row;
  column_ = column;
}

void TerminalWriter::SetStyle(std::string& out, const TerminalStyle& style) {
  if (style_ && *style_ == style) return;
  const bool turn_off = !style_ || (style_->bold && !style.bold) ||
                        (style_->blink && !style.blink) || (style_->reverse && !style.reverse);
  TerminalStyle now = style_.value_or(TerminalStyle{});
  if (turn_off) {
    out += codes_.reset;
    now = TerminalStyle{};
  }
  if (style.foreground >= 0 && style.foreground != now.foreground) {
    out += codes_.foreground(style.foreground);
  }
  if (style.background >= 0 && style.background != now.background) {
    out += codes_.background(style.background);
  }
  if (style.bold && !now.bold) out += codes_.bold;
  if (style.blink && !now.blink) out += codes_.blink;
  if (style.reverse && !now.reverse) out += codes_.reverse;
  style_ = style;
}

void TerminalWriter::Put(std::string& out, int row, int column, const Cell& cell) {
  MoveTo(out, row, column);
  SetStyle(out, StyleFor(cell, depth_));
  out += Glyph(cell.ch);
  CellOf(shown_, row, column) = cell;
  // At the right margin the terminal waits to wrap: where the cursor is depends on it.
  if (column + 1 >= kColumns) {
    row_ = column_ = -1;
  } else {
    column_ = column + 1;
  }
}

std::string TerminalWriter::Update(const Frame& now, int cursor_row, int cursor_column,
                                   bool cursor_visible) {
  std::string out;
  if (!cursor_visible) out += HideCursor();
  if (!shown_valid_) {
    out += codes_.reset;
    style_ = TerminalStyle{};
    const Cell blank{U' ', 7, false, 0};
    if (ErasesTo(blank)) {
      // The clear paints the blank of the model's black background.
      SetStyle(out, StyleFor(blank, depth_));
      for (auto& row : shown_)
        row.fill(blank);
    } else {
      for (auto& row : shown_)
        row.fill(kUnknownCell);
    }
    out += codes_.clear;
    row_ = column_ = 0;
    shown_valid_ = true;
  }
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      if (row == kRows - 1 && column == kColumns - 1 && codes_.last_cell_scrolls) continue;
      const Cell& cell = CellOf(now, row, column);
      if (LooksSame(CellOf(shown_, row, column), cell)) continue;
      if (Erase(out, now, row, column)) break;
      Put(out, row, column, cell);
    }
  }
  if (cursor_visible) {
    MoveTo(out, cursor_row, cursor_column);
    if (cursor_visible_ != true) out += codes_.show_cursor;
    cursor_visible_ = true;
  }
  return out;
}

}  // namespace quorva::console
