#include "console/terminal_writer.hpp"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace quorva::console {
namespace {

// A cell that matches no cell of the model: what a terminal of unknown contents shows.
constexpr Cell kUnknownCell{U'\xFFFFFFFF', 0, false, 0};

// Fewer blanks than this at the end of a row are written rather than erased.
constexpr int kShortestErase = 3;

Cell& CellOf(Frame& frame, int row, int column) {
  return frame[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

const Cell& CellOf(const Frame& frame, int row, int column) {
  return frame[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

}  // namespace

void TerminalWriter::Invalidate(int terminal_rows, int terminal_columns) {
  shown_valid_ = false;
  terminal_rows_ = std::max(terminal_rows, kRows);
  terminal_columns_ = std::max(terminal_columns, kColumns);
  top_ = (terminal_rows_ - kRows) / 2;
  left_ = (terminal_columns_ - kColumns) / 2;
  style_.reset();
  row_ = column_ = -1;
  cursor_visible_.reset();
}

std::string TerminalWriter::Release() {
  std::string out = codes_.reset + codes_.show_cursor;
  Invalidate(terminal_rows_, terminal_columns_);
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

bool TerminalWriter::Surrounded() const {
  return terminal_rows_ > kRows || terminal_columns_ > kColumns;
}

// An erase paints blanks in the current background where the terminal has that (bce), in its
// own background otherwise. Around a picture smaller than the terminal everything is black, and
// the erases reach there: only black ones are used then.
bool TerminalWriter::ErasesTo(const Cell& cell) const {
  if (cell.ch != U' ') return false;
  const TerminalStyle style = StyleFor(cell, depth_);
  if (style.reverse) return false;
  if (depth_ == ColourDepth::kNone) return true;
  return codes_.clear_keeps_background && (!Surrounded() || style.background == TerminalColour(0));
}

// Without background erase the clear leaves the terminal's own colours: the margins around the
// picture are painted black with blanks, once per picture from scratch.
void TerminalWriter::PaintMargins(std::string& out) {
  if (depth_ == ColourDepth::kNone) return;  // no colour to paint with
  SetStyle(out, StyleFor(Cell{U' ', 7, false, 0}, depth_));
  const auto blanks = [&](int row, int from, int to) {
    if (row == terminal_rows_ - 1 && to == terminal_columns_ && codes_.last_cell_scrolls) --to;
    if (from >= to) return;
    out += codes_.move_to(row, from);
    out += std::string(static_cast<std::size_t>(to - from), ' ');
  };
  for (int row = 0; row < terminal_rows_; ++row) {
    if (row < top_ || row >= top_ + kRows) {
      blanks(row, 0, terminal_columns_);
    } else {
      blanks(row, 0, left_);
      blanks(row, left_ + kColumns, terminal_columns_);
    }
  }
  row_ = column_ = -1;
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
  MoveTo(out, row, column, nullptr);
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

// Writing the cells the terminal already shows from `from` up to `to` on `row` again, each in
// its own colours (a blank needs only its background): the motion of a gap of unchanged cells.
// Empty when a cell is unknown or the bytes pass `budget`.
std::optional<TerminalWriter::Motion> TerminalWriter::Rewrite(int row, int from, int to,
                                                              std::size_t budget) const {
  Motion rewrite{{}, style_};
  for (int c = from; c < to; ++c) {
    const Cell& cell = CellOf(shown_, row, c);
    if (cell == kUnknownCell) return std::nullopt;
    TerminalStyle need = StyleFor(cell, depth_);
    if (cell.ch == U' ' && rewrite.style) {
      const TerminalStyle now = *rewrite.style;
      need.foreground = now.foreground;
      need.bold = now.bold;
      need.blink = now.blink;
    }
    rewrite.bytes += StyleChange(rewrite.style, need);
    rewrite.style = need;
    rewrite.bytes += Glyph(cell.ch);
    if (rewrite.bytes.size() > budget) return std::nullopt;
  }
  return rewrite;
}

void TerminalWriter::MoveTo(std::string& out, int row, int column, const TerminalStyle* next) {
  if (row == row_ && column == column_) return;
  // Each way is counted with the colour change the next cell then needs.
  const auto cost = [&](const Motion& motion) {
    return motion.bytes.size() + (next != nullptr ? StyleChange(motion.style, *next).size() : 0);
  };
  Motion best{codes_.move_to(top_ + row, left_ + column), style_};
  std::size_t best_cost = cost(best);
  const auto consider = [&](Motion motion) {
    if (motion.bytes.empty()) return;  // the terminal lacks that code
    const std::size_t motion_cost = cost(motion);
    if (motion_cost < best_cost) {
      best = std::move(motion);
      best_cost = motion_cost;
    }
  };
  // A carriage return goes to the start of the picture's row only where the picture starts at
  // the terminal's left edge.
  const std::string carriage_return = left_ == 0 ? codes_.carriage_return : std::string();
  // From the start of `row` (the cursor just brought there by `lead`) to `column`.
  const auto from_row_start = [&](const std::string& lead) {
    if (column == 0) {
      consider({lead, style_});
      return;
    }
    const std::string column_move = codes_.column(left_ + column);
    const std::string right = codes_.right(column);
    if (!column_move.empty()) consider({lead + column_move, style_});
    if (!right.empty()) consider({lead + right, style_});
    if (best_cost > lead.size()) {
      if (auto rewrite = Rewrite(row, 0, column, best_cost - lead.size())) {
        consider({lead + rewrite->bytes, rewrite->style});
      }
    }
  };
  if (row_ >= 0 && column_ >= 0) {
    if (row == row_) {
      consider({codes_.column(left_ + column), style_});
      if (column > column_) {
        consider({codes_.right(column - column_), style_});
        if (auto rewrite = Rewrite(row, column_, column, best_cost)) consider(std::move(*rewrite));
      } else if (!carriage_return.empty()) {
        from_row_start(carriage_return);
      }
    } else {
      const std::string row_move = codes_.row(top_ + row);
      if (column == column_) consider({row_move, style_});
      if (column == 0 && !carriage_return.empty() && !row_move.empty()) {
        consider({carriage_return + row_move, style_});
      }
      // To a row below: a carriage return and line feeds, then along the row.
      if (row > row_ && !carriage_return.empty() && !codes_.down.empty()) {
        std::string lead = carriage_return;
        for (int r = row_; r < row && lead.size() < best_cost; ++r)
          lead += codes_.down;
        if (lead.size() < best_cost) from_row_start(lead);
      }
    }
  }
  out += best.bytes;
  style_ = best.style;
  row_ = row;
  column_ = column;
}

// The attribute codes that change the terminal's style from `from` (empty: unknown) to `to`.
std::string TerminalWriter::StyleChange(const std::optional<TerminalStyle>& from,
                                        const TerminalStyle& to) const {
  if (from && *from == to) return {};
  std::string out;
  const bool turn_off = !from || (from->bold && !to.bold) || (from->blink && !to.blink) ||
                        (from->reverse && !to.reverse);
  TerminalStyle now = from.value_or(TerminalStyle{});
  if (turn_off) {
    out += codes_.reset;
    now = TerminalStyle{};
  }
  if (to.foreground >= 0 && to.foreground != now.foreground)
    out += codes_.foreground(to.foreground);
  if (to.background >= 0 && to.background != now.background)
    out += codes_.background(to.background);
  if (to.bold && !now.bold) out += codes_.bold;
  if (to.blink && !now.blink) out += codes_.blink;
  if (to.reverse && !now.reverse) out += codes_.reverse;
  return out;
}

void TerminalWriter::SetStyle(std::string& out, const TerminalStyle& style) {
  out += StyleChange(style_, style);
  style_ = style;
}

void TerminalWriter::Put(std::string& out, int row, int column, const Cell& cell) {
  const TerminalStyle style = StyleFor(cell, depth_);
  MoveTo(out, row, column, &style);
  SetStyle(out, style);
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
    row_ = column_ = top_ == 0 && left_ == 0 ? 0 : -1;
    if (Surrounded() && !ErasesTo(blank)) PaintMargins(out);
    shown_valid_ = true;
  }
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      if (row == kRows - 1 && column == kColumns - 1 && codes_.last_cell_scrolls && !Surrounded()) {
        continue;
      }
      const Cell& cell = CellOf(now, row, column);
      if (LooksSame(CellOf(shown_, row, column), cell)) continue;
      if (Erase(out, now, row, column)) break;
      Put(out, row, column, cell);
    }
  }
  if (cursor_visible) {
    MoveTo(out, cursor_row, cursor_column, nullptr);
    if (cursor_visible_ != true) out += codes_.show_cursor;
    cursor_visible_ = true;
  }
  return out;
}

}  // namespace quorva::console
