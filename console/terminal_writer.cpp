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

// An update tries erasing the rest of the screen ahead at this many rows at most: each try
// draws the rest of the screen twice on copies.
constexpr int kMostScreenErases = 3;
// ... and only where it would blank at least this many cells that are to be blank.
constexpr int kFewestScreenGain = 40;

// Runs of one character shorter than this are written, not repeated.
constexpr int kShortestRepeat = 5;

// More backspaces than this are never shorter than a parameterised move.
constexpr int kMostBackspaces = 4;

Cell& CellOf(Frame& frame, int row, int column) {
  return frame[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

const Cell& CellOf(const Frame& frame, int row, int column) {
  return frame[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

// A parameterised code the terminal may lack (or a caller may not have set).
std::string Call(const std::function<std::string(int)>& code, int value) {
  return code ? code(value) : std::string();
}

std::string Times(const std::string& code, int count) {
  std::string out;
  for (int i = 0; i < count; ++i)
    out += code;
  return out;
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
  wrap_pending_ = false;
  cursor_visible_.reset();
}

std::string TerminalWriter::Release() {
  std::string out = codes_->reset + codes_->show_cursor;
  Invalidate(terminal_rows_, terminal_columns_);
  return out;
}

std::string TerminalWriter::HideCursor() {
  if (cursor_visible_ == false) return {};
  cursor_visible_ = false;
  return codes_->hide_cursor;
}

std::string TerminalWriter::Glyph(char32_t ch) const {
  return codes_->glyph(ch);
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

// The style to write `cell` in when the terminal is in `now`: a blank keeps the text colour,
// bold and blinking it finds, which it does not show (in reverse video the text colour is its
// paper, so there it gets its own).
TerminalStyle TerminalWriter::Needed(const Cell& cell,
                                     const std::optional<TerminalStyle>& now) const {
  const TerminalStyle full = StyleFor(cell, depth_);
  if (cell.ch != U' ' || !now || full.reverse || now->reverse) return full;
  TerminalStyle kept = *now;
  kept.background = full.background;
  return kept;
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
  return codes_->clear_keeps_background && (!Surrounded() || style.background == TerminalColour(0));
}

// Without background erase the clear leaves the terminal's own colours: the margins around the
// picture are painted black with blanks, once per picture from scratch.
void TerminalWriter::PaintMargins(std::string& out) {
  if (depth_ == ColourDepth::kNone) return;  // no colour to paint with
  SetStyle(out, StyleFor(Cell{U' ', 7, false, 0}, depth_));
  const auto blanks = [&](int row, int from, int to) {
    if (row == terminal_rows_ - 1 && to == terminal_columns_ && codes_->last_cell_scrolls) --to;
    if (from >= to) return;
    out += codes_->move_to(row, from);
    const std::string repeated = codes_->repeat ? codes_->repeat(U' ', to - from) : std::string();
    if (!repeated.empty() && repeated.size() < static_cast<std::size_t>(to - from)) {
      out += repeated;
    } else {
      out += std::string(static_cast<std::size_t>(to - from), ' ');
    }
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
  wrap_pending_ = false;
}

bool TerminalWriter::BlankFrom(const Frame& now, int row, int column, const Cell& blank) const {
  for (int c = column; c < kColumns; ++c) {
    if (!LooksSame(CellOf(now, row, c), blank)) return false;
  }
  return true;
}

// The first cell from (row, column) on, in row order, that the terminal does not show yet; past
// the last, where the cursor is to be shown.
std::optional<TerminalWriter::Place> TerminalWriter::NextChange(const Frame& now, int row,
                                                                int column) const {
  for (int r = row; r < kRows; ++r) {
    for (int c = r == row ? column : 0; c < kColumns; ++c) {
      if (r == kRows - 1 && c == kColumns - 1 && codes_->last_cell_scrolls && !Surrounded()) break;
      if (!LooksSame(CellOf(shown_, r, c), CellOf(now, r, c))) return Place{r, c};
    }
  }
  return park_;
}

// What bringing the cursor from (row, column), in `style`, to `to` would cost, the style of
// `next` included.
std::size_t TerminalWriter::CostFrom(int row, int column, bool pending,
                                     const std::optional<TerminalStyle>& style,
                                     const std::optional<Place>& to, const Cell* next) {
  if (!to) return 0;
  const auto saved_style = style_;
  const int saved_row = row_;
  const int saved_column = column_;
  const bool saved_wrap = wrap_pending_;
  style_ = style;
  row_ = row;
  column_ = column;
  wrap_pending_ = pending;
  const std::size_t cost = MotionCost(to->row, to->column, next);
  style_ = saved_style;
  row_ = saved_row;
  column_ = saved_column;
  wrap_pending_ = saved_wrap;
  return cost;
}

// Erases to the end of the row, or of the screen, when all of it is to be blank and enough of it
// is not yet, starting wherever that is cheapest: at the first cell to blank, where the cursor
// already is, or at the row's start. True when it did.
bool TerminalWriter::Erase(std::string& out, const Frame& now, int row, int column) {
  const Cell& blank = CellOf(now, row, column);
  if (codes_->clear_line_end.empty() || !ErasesTo(blank) || !BlankFrom(now, row, column, blank)) {
    return false;
  }
  int to_erase = 0;
  for (int c = column; c < kColumns; ++c)
    to_erase += LooksSame(CellOf(shown_, row, c), blank) ? 0 : 1;
  bool to_screen_end = !codes_->clear_screen_end.empty();
  for (int r = row + 1; r < kRows && to_screen_end; ++r)
    to_screen_end = BlankFrom(now, r, 0, blank);
  if (to_screen_end) {
    for (int r = row + 1; r < kRows; ++r)
      for (int c = 0; c < kColumns; ++c)
        to_erase += LooksSame(CellOf(shown_, r, c), blank) ? 0 : 1;
  }
  if (to_erase < kShortestErase) return false;
  // The cells before `column` already show what they must: where they are blanks too, the
  // erase may start among them.
  int first = column;
  while (first > 0 && LooksSame(CellOf(now, row, first - 1), blank))
    --first;
  std::vector<int> starts = {column, first};
  if (row_ >= 0 && !wrap_pending_ && column_ >= first && column_ < column)
    starts.push_back(column_);
  const std::string& code = to_screen_end ? codes_->clear_screen_end : codes_->clear_line_end;
  // What comes next: the first change after the erased part, or the cursor's place; an erase
  // in its column lets a line feed reach it straight.
  const std::optional<Place> after = to_screen_end ? park_ : NextChange(now, row + 1, 0);
  if (after && after->column > first && after->column < column) starts.push_back(after->column);
  int start = column;
  std::size_t best = 0;
  bool chosen = false;
  for (const int candidate : starts) {
    const Motion motion = BestMotion(row, candidate, &blank);
    const TerminalStyle paper = Needed(blank, motion.style);
    const std::size_t cost = motion.bytes.size() + StyleChange(motion.style, paper).size() +
                             CostFrom(row, candidate, false, paper, after, nullptr);
    if (!chosen || cost < best) {
      best = cost;
      start = candidate;
      chosen = true;
    }
  }
  MoveTo(out, row, start, &blank);
  SetStyle(out, Needed(blank, style_));
  out += code;
  const int last_row = to_screen_end ? kRows - 1 : row;
  for (int r = row; r <= last_row; ++r)
    for (int c = r == row ? start : 0; c < kColumns; ++c)
      CellOf(shown_, r, c) = blank;
  return true;
}

// Blanks a run of cells with ech where that and the move past it are shorter than writing the
// blanks. The last column handled, or -1.
int TerminalWriter::EraseCharacters(std::string& out, const Frame& now, int row, int column) {
  const Cell& blank = CellOf(now, row, column);
  if (!codes_->erase_characters || blank.ch != U' ') return -1;
  const TerminalStyle look = StyleFor(blank, depth_);
  // Unlike el, ech stays inside the picture: any background will do where it is kept.
  if (look.reverse || (depth_ != ColourDepth::kNone && !codes_->clear_keeps_background)) return -1;
  int last = column;
  for (int c = column; c < kColumns && LooksSame(CellOf(now, row, c), blank); ++c) {
    if (!LooksSame(CellOf(shown_, row, c), blank)) last = c;
  }
  const int count = last - column + 1;
  if (count < 2) return -1;
  const std::string code = codes_->erase_characters(count);
  if (code.empty() || static_cast<int>(code.size()) >= count) return -1;
  const Motion there = BestMotion(row, column, &blank);
  const TerminalStyle paper = Needed(blank, there.style);
  const std::optional<Place> after = NextChange(now, row, last + 1);
  const std::size_t erase_cost = code.size() + CostFrom(row, column, false, paper, after, nullptr);
  const std::size_t write_cost =
      static_cast<std::size_t>(count) + CostFrom(row, last + 1, false, paper, after, nullptr);
  if (erase_cost >= write_cost) return -1;
  MoveTo(out, row, column, &blank);
  SetStyle(out, Needed(blank, style_));
  out += code;
  for (int c = column; c <= last; ++c)
    CellOf(shown_, row, c) = CellOf(now, row, c);
  return last;
}

// Writes a run of one ASCII character in one look with rep where that is shorter. The run may
// take in unchanged cells of that look on either side where starting or ending there costs less
// (rep costs the same for any length). The last column handled, or -1.
int TerminalWriter::Repeat(std::string& out, const Frame& now, int row, int column) {
  const Cell& cell = CellOf(now, row, column);
  if (!codes_->repeat || cell.ch < U' ' || cell.ch >= 0x7F) return -1;
  if (Glyph(cell.ch).size() != 1) return -1;
  int end = kColumns;
  if (row == kRows - 1 && codes_->last_cell_scrolls && !Surrounded()) --end;
  const TerminalStyle look = StyleFor(cell, depth_);
  const auto same = [&](int c) {
    const Cell& other = CellOf(now, row, c);
    return cell.ch == U' ' ? LooksSame(other, cell)
                           : other.ch == cell.ch && StyleFor(other, depth_) == look;
  };
  int run_start = column;
  while (run_start > 0 && same(run_start - 1))
    --run_start;
  int run_end = column;
  int last = column;
  while (run_end + 1 < end && same(run_end + 1)) {
    ++run_end;
    if (!LooksSame(CellOf(shown_, row, run_end), CellOf(now, row, run_end))) last = run_end;
  }
  // rep costs at least as many bytes as a run this short written out.
  if (run_end - run_start + 1 < kShortestRepeat) return -1;
  const std::optional<Place> after = NextChange(now, row, last + 1);
  const TerminalStyle style = Needed(cell, style_);
  // What going on from after writing `to` costs, the style of the next change counted.
  const Cell* next = nullptr;
  if (after && !LooksSame(CellOf(shown_, after->row, after->column),
                          CellOf(now, after->row, after->column))) {
    next = &CellOf(now, after->row, after->column);
  }
  // A run of the next change's look before it may be written with it: reaching its start
  // is what counts.
  std::optional<Place> reach_next = after;
  if (next != nullptr) {
    while (reach_next->column > 0 &&
           CellOf(now, reach_next->row, reach_next->column - 1) == *next) {
      --reach_next->column;
    }
  }
  const auto onward = [&](int to) {
    const Place place = Following(row, to);
    const bool pending =
        place.row >= 0 && place.column == kColumns && left_ + kColumns == terminal_columns_;
    return CostFrom(place.row, place.column, pending, style, reach_next, next);
  };
  // Writing the changed cells one by one (the unchanged ones among them again) is the measure.
  const std::size_t plain =
      MotionCost(row, column, &cell) + static_cast<std::size_t>(last - column + 1) + onward(last);
  std::vector<int> starts = {column, run_start};
  if (row_ == row && !wrap_pending_ && column_ > run_start && column_ < column) {
    starts.push_back(column_);
  }
  std::size_t best = plain;
  int best_start = -1;
  int best_end = -1;
  for (const int start : starts) {
    const std::size_t reach = MotionCost(row, start, &cell);
    for (const int stop : {last, run_end - 1, run_end}) {
      const std::string code = codes_->repeat(cell.ch, stop - start + 1);
      if (stop - start < 1 || code.empty()) continue;
      const std::size_t cost = reach + code.size() + onward(stop);
      if (cost < best) {
        best = cost;
        best_start = start;
        best_end = stop;
      }
    }
  }
  if (best_start < 0) return -1;
  MoveTo(out, row, best_start, &cell);
  SetStyle(out, Needed(cell, style_));
  out += codes_->repeat(cell.ch, best_end - best_start + 1);
  for (int c = best_start; c <= best_end; ++c)
    CellOf(shown_, row, c) = CellOf(now, row, c);
  AfterWriting(row, best_end);
  return best_end;
}

// Writing the cells the terminal already shows from `from` up to `to` on `row` again, each in
// its own colours (a blank needs only its background): the motion of a gap of unchanged cells.
// Empty when a cell is unknown or the bytes pass `budget`.
std::optional<TerminalWriter::Motion> TerminalWriter::Rewrite(
    int row, int from, int to, std::size_t budget,
    const std::optional<TerminalStyle>* start) const {
  Motion rewrite{{}, start != nullptr ? *start : style_};
  for (int c = from; c < to; ++c) {
    const Cell& cell = CellOf(shown_, row, c);
    if (cell == kUnknownCell) return std::nullopt;
    const TerminalStyle need = Needed(cell, rewrite.style);
    rewrite.bytes += StyleChange(rewrite.style, need);
    rewrite.style = need;
    rewrite.bytes += Glyph(cell.ch);
    if (rewrite.bytes.size() > budget) return std::nullopt;
  }
  return rewrite;
}

// The cheapest way from the cursor to (row, column): a full address, or a vertical move (vpa,
// cud, cuu, line feeds), or none, optionally after a carriage return, followed by a horizontal
// one (hpa, cuf, cub, backspaces, or the unchanged cells written again). `next` is the cell to be
// written there (none for the parked cursor): the style it then needs counts too.
TerminalWriter::Motion TerminalWriter::BestMotion(int row, int column, const Cell* next) const {
  if (row == row_ && column == column_ && !wrap_pending_) return {{}, style_};
  const auto cost = [&](const Motion& motion) {
    return motion.bytes.size() +
           (next != nullptr ? StyleChange(motion.style, Needed(*next, motion.style)).size() : 0);
  };
  // After the last column the next character goes to the next row's start by itself.
  const bool wraps = wrap_pending_ && row == row_ + 1 && top_ + row < terminal_rows_;
  if (wraps && next != nullptr && column == 0) return {{}, style_};
  Motion best{codes_->move_to(top_ + row, left_ + column), style_};
  std::size_t best_cost = cost(best);
  // Or the cells before `column` written again, the first of them wrapping.
  if (wraps && column > 0) {
    if (auto rewrite = Rewrite(row, 0, column, best_cost)) {
      const std::size_t rewrite_cost = cost(*rewrite);
      if (rewrite_cost < best_cost) {
        best = std::move(*rewrite);
        best_cost = rewrite_cost;
      }
    }
  }
  const auto consider = [&](Motion motion) {
    if (motion.bytes.empty()) return;  // the terminal lacks that code
    const std::size_t motion_cost = cost(motion);
    if (motion_cost < best_cost) {
      best = std::move(motion);
      best_cost = motion_cost;
    }
  };
  // `lead` and then `code`, where the terminal has that code.
  const auto then_code = [&](const std::string& lead, const std::string& code) {
    if (!code.empty()) consider({lead + code, style_});
  };
  // Along `row` from `from` (a picture column; negative: the terminal's left edge), the cursor
  // just brought there by `lead`.
  const auto along = [&](const std::string& lead, int from) {
    if (lead.size() >= best_cost) return;
    if (from == column) {
      consider({lead, style_});
      return;
    }
    then_code(lead, Call(codes_->column, left_ + column));
    if (column > from) {
      then_code(lead, Call(codes_->right, column - from));
      if (from >= 0 && best_cost > lead.size()) {
        if (auto rewrite = Rewrite(row, from, column, best_cost - lead.size())) {
          consider({lead + rewrite->bytes, rewrite->style});
        }
      }
    } else {
      then_code(lead, Call(codes_->left, from - column));
      if (from - column <= kMostBackspaces)
        then_code(lead, Times(codes_->backspace, from - column));
    }
  };
  // The ways from the current row to `row` in the same column, each after `lead`.
  const auto vertical = [&](const std::string& lead, bool after_return, const auto& then) {
    if (row == row_) {
      then(lead);
      return;
    }
    const auto move = [&](const std::string& code) {
      if (!code.empty()) then(lead + code);
    };
    move(Call(codes_->row, top_ + row));
    if (row > row_) {
      move(Call(codes_->lower, row - row_));
      const int count = row - row_;
      const std::string& feed = !codes_->line_feed.empty() ? codes_->line_feed
                                : after_return             ? codes_->down
                                                           : std::string();
      if (static_cast<std::size_t>(count) * feed.size() < best_cost) move(Times(feed, count));
    } else {
      move(Call(codes_->up, row_ - row));
    }
  };
  if (row_ >= 0 && column_ >= 0) {
    if (!wrap_pending_) {
      vertical(std::string(), false, [&](const std::string& lead) { along(lead, column_); });
    } else if (row == row_) {
      consider({Call(codes_->column, left_ + column), style_});
    }
    if (!codes_->carriage_return.empty()) {
      const std::string& cr = codes_->carriage_return;
      vertical(cr, true, [&](const std::string& lead) { along(lead, left_ == 0 ? 0 : -left_); });
    }
    // Near the end of a row: straight down to the row above `row`, the rest of it written
    // again, and the first cells of `row` after the wrap.
    const int above = row - 1;
    if (!wrap_pending_ && above >= row_ && column_ >= kColumns - kMostBackspaces &&
        column_ < kColumns && codes_->automatic_margins && codes_->newline_glitch &&
        left_ + kColumns == terminal_columns_) {
      std::string lead;
      if (above > row_) {
        lead = Call(codes_->lower, above - row_);
        const std::string feeds = Times(codes_->line_feed, above - row_);
        if (!feeds.empty() && (lead.empty() || feeds.size() < lead.size())) lead = feeds;
      }
      if ((above == row_ || !lead.empty()) && lead.size() < best_cost) {
        if (auto tail = Rewrite(above, column_, kColumns, best_cost - lead.size())) {
          const std::size_t used = lead.size() + tail->bytes.size();
          if (used < best_cost) {
            if (auto head = Rewrite(row, 0, column, best_cost - used, &tail->style)) {
              consider({lead + tail->bytes + head->bytes, head->style});
            }
          }
        }
      }
    }
  }
  return best;
}

std::size_t TerminalWriter::MotionCost(int row, int column, const Cell* next) const {
  const Motion motion = BestMotion(row, column, next);
  return motion.bytes.size() +
         (next != nullptr ? StyleChange(motion.style, Needed(*next, motion.style)).size() : 0);
}

void TerminalWriter::MoveTo(std::string& out, int row, int column, const Cell* next) {
  Motion best = BestMotion(row, column, next);
  out += best.bytes;
  style_ = best.style;
  row_ = row;
  column_ = column;
  wrap_pending_ = false;
}

// The attribute codes that change the terminal's style from `from` (empty: unknown) to `to`.
std::string TerminalWriter::StyleChange(const std::optional<TerminalStyle>& from,
                                        const TerminalStyle& to) const {
  if (from && *from == to) return {};
  std::string out;
  const bool turn_off = !from || (from->bold && !to.bold) || (from->blink && !to.blink) ||
                        (from->reverse && !to.reverse) ||
                        (to.foreground < 0 && from->foreground >= 0) ||
                        (to.background < 0 && from->background >= 0);
  TerminalStyle now = from.value_or(TerminalStyle{});
  if (turn_off) {
    out += codes_->reset;
    now = TerminalStyle{};
  }
  if (to.foreground >= 0 && to.foreground != now.foreground)
    out += codes_->foreground(to.foreground);
  if (to.background >= 0 && to.background != now.background)
    out += codes_->background(to.background);
  if (to.bold && !now.bold) out += codes_->bold;
  if (to.blink && !now.blink) out += codes_->blink;
  if (to.reverse && !now.reverse) out += codes_->reverse;
  return out;
}

void TerminalWriter::SetStyle(std::string& out, const TerminalStyle& style) {
  out += StyleChange(style_, style);
  style_ = style;
}

// Where the cursor stands after a character written at (row, last_column): a row of -1 when
// that is not known. After the terminal's last column it waits there to wrap (column kColumns)
// or has already gone to the next row's start.
TerminalWriter::Place TerminalWriter::Following(int row, int last_column) const {
  if (last_column + 1 < kColumns || left_ + kColumns < terminal_columns_) {
    return {row, last_column + 1};
  }
  if (codes_->automatic_margins && codes_->newline_glitch) return {row, kColumns};
  if (codes_->automatic_margins && row + 1 < kRows) return {row + 1, 0};
  return {-1, -1};
}

void TerminalWriter::AfterWriting(int row, int last_column) {
  const Place place = Following(row, last_column);
  row_ = place.row;
  column_ = place.column;
  wrap_pending_ =
      place.row >= 0 && place.column == kColumns && left_ + kColumns == terminal_columns_;
}

void TerminalWriter::Put(std::string& out, int row, int column, const Cell& cell) {
  MoveTo(out, row, column, &cell);
  SetStyle(out, Needed(cell, style_));
  out += Glyph(cell.ch);
  CellOf(shown_, row, column) = cell;
  AfterWriting(row, column);
}

// Draws the cells from (row, column) to the end of `last_row` that the terminal does not show.
void TerminalWriter::DrawCells(std::string& out, const Frame& now, int row, int column,
                               int last_row) {
  for (int r = row; r <= last_row; ++r) {
    bool row_tried = false;
    for (int c = r == row ? column : 0; c < kColumns; ++c) {
      if (r == kRows - 1 && c == kColumns - 1 && codes_->last_cell_scrolls && !Surrounded()) {
        continue;
      }
      const Cell& cell = CellOf(now, r, c);
      if (LooksSame(CellOf(shown_, r, c), cell)) continue;
      if (Erase(out, now, r, c)) break;
      if (!simulating_ && !row_tried) {
        row_tried = true;
        if (EraseAhead(out, now, r, c)) {
          --c;  // the cell again, on the erased row
          continue;
        }
      }
      if (const int last = EraseCharacters(out, now, r, c); last >= 0) {
        c = last;
        continue;
      }
      if (const int last = Repeat(out, now, r, c); last >= 0) {
        c = last;
        continue;
      }
      Put(out, r, c, cell);
    }
  }
}

// At the first cell of a row to draw: erasing the rest of the row (el), or of the screen (ed),
// first and then writing only what is not blank can be shorter than writing every change, as
// when one menu replaces another. Both ways are tried on copies of the writer (which try no
// erase ahead themselves) and the erase is made when it wins. True when it was.
bool TerminalWriter::EraseAhead(std::string& out, const Frame& now, int row, int column) {
  if (codes_->clear_line_end.empty()) return false;
  Cell paper = CellOf(now, row, column);
  if (!ErasesTo(paper)) paper = Cell{U' ', 7, false, 0};
  if (!ErasesTo(paper)) return false;
  // Worth weighing only where the erase would blank enough cells that are to be blank.
  const auto gained = [&](int last_row) {
    int count = 0;
    for (int r = row; r <= last_row; ++r)
      for (int c = r == row ? column : 0; c < kColumns; ++c)
        count += LooksSame(CellOf(now, r, c), paper) && !LooksSame(CellOf(shown_, r, c), paper);
    return count;
  };
  const bool line = gained(row) >= kShortestErase;
  // Where the erase may start: here, or before among cells that are to be blank anyway.
  int first = column;
  while (first > 0 && LooksSame(CellOf(now, row, first - 1), paper))
    --first;
  const std::optional<Place> after_row = NextChange(now, row + 1, 0);
  struct Way {
    int start;
    const std::string* code;
    int last_row;
  };
  std::vector<Way> ways;
  const bool screen = !codes_->clear_screen_end.empty() && erase_trials_ < kMostScreenErases &&
                      gained(kRows - 1) >= kFewestScreenGain;
  if (screen) ++erase_trials_;
  // The start: the first change, the first cell to be blank before it, or the column of the
  // next change below, which a line feed then reaches straight.
  std::vector<int> starts = {column};
  if (first != column) starts.push_back(first);
  if (after_row && after_row->column > first && after_row->column < column) {
    starts.push_back(after_row->column);
  }
  for (const int start : starts) {
    if (line) ways.push_back({start, &codes_->clear_line_end, row});
    if (screen) ways.push_back({start, &codes_->clear_screen_end, kRows - 1});
  }
  if (ways.empty()) return false;
  // What each way costs up to the end of its scope and on to the next change.
  const auto finish = [&](TerminalWriter& sim, const Way& way) {
    std::string bytes;
    sim.DrawCells(bytes, now, row, column, way.last_row);
    std::size_t total = bytes.size();
    const std::optional<Place> next = way.last_row == row ? after_row : park_;
    if (next) total += sim.MotionCost(next->row, next->column, nullptr);
    return total;
  };
  const auto erase = [&](TerminalWriter& writer, std::string& bytes, const Way& way) {
    writer.MoveTo(bytes, row, way.start, &paper);
    writer.SetStyle(bytes, writer.Needed(paper, writer.style_));
    bytes += *way.code;
    for (int r = row; r <= way.last_row; ++r)
      for (int c = r == row ? way.start : 0; c < kColumns; ++c)
        CellOf(writer.shown_, r, c) = paper;
  };
  // The way that saves most against drawing the same part without an erase.
  std::size_t best_saving = 0;
  const Way* chosen = nullptr;
  std::size_t plain_row = 0;
  std::optional<std::size_t> plain_screen;
  {
    TerminalWriter sim = *this;
    sim.simulating_ = true;
    plain_row = finish(sim, Way{column, nullptr, row});
  }
  for (const Way& way : ways) {
    if (way.last_row != row && !plain_screen) {
      TerminalWriter sim = *this;
      sim.simulating_ = true;
      plain_screen = finish(sim, Way{column, nullptr, kRows - 1});
    }
    const std::size_t plain = way.last_row == row ? plain_row : *plain_screen;
    TerminalWriter sim = *this;
    sim.simulating_ = true;
    std::string bytes;
    erase(sim, bytes, way);
    const std::size_t total = bytes.size() + finish(sim, way);
    if (total < plain && plain - total > best_saving) {
      best_saving = plain - total;
      chosen = &way;
    }
  }
  if (chosen == nullptr) return false;
  erase(*this, out, *chosen);
  return true;
}

std::string TerminalWriter::Update(const Frame& now, int cursor_row, int cursor_column,
                                   bool cursor_visible) {
  std::string out;
  if (!cursor_visible) out += HideCursor();
  park_.reset();
  if (cursor_visible) park_ = Place{cursor_row, cursor_column};
  if (!shown_valid_) {
    out += codes_->reset;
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
    out += codes_->clear;
    row_ = column_ = top_ == 0 && left_ == 0 ? 0 : -1;
    wrap_pending_ = false;
    if (Surrounded() && !ErasesTo(blank)) PaintMargins(out);
    shown_valid_ = true;
  }
  erase_trials_ = 0;
  DrawCells(out, now, 0, 0, kRows - 1);
  if (cursor_visible) {
    MoveTo(out, cursor_row, cursor_column, nullptr);
    if (cursor_visible_ != true) out += codes_->show_cursor;
    cursor_visible_ = true;
  }
  return out;
}

}  // namespace quorva::console
