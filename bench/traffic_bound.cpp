/*
 * Finds a cheapest byte stream that turns one picture into another, as a shortest-path search over
 * nodes of cell, cursor mode, erase flag, style and whether the cursor has just jumped. The
 * constructor flattens both frames, then builds the style list, and from that the erase
 * backgrounds and tables of the next cell to draw. Run relaxes costs from cell to cell, keeps the
 * step behind each best cost, then follows those steps back from the best end to spell out the
 * stream. Costs are lengths of the same strings that later go into the stream, so both halves must
 * build them alike.
 */
#include "bench/traffic_bound.hpp"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace quorva::bench {
namespace {

using console::Cell;
using console::kColumns;
using console::kRows;
using console::TerminalStyle;

constexpr int kCells = kRows * kColumns;
// Marks a node that no step has reached. Run skips such nodes before adding to their cost, and a
// quarter of INT_MAX leaves headroom for sums in int.
constexpr int kInfinity = INT_MAX / 4;
// Longest run of backspaces tried (each a byte).
constexpr int kMostBackspaces = 8;
// Landing cells tried before a row's first cell to draw, on the row above.
constexpr int kRowAboveTail = 12;

// What a cell shows: its character, and its style as resolved for the terminal's colour depth, so
// two frame cells that differ only beyond that depth compare equal.
struct Look {
  char32_t ch;
  TerminalStyle style;
};

bool SameLook(const Look& a, const Look& b) {
  // A blank has no strokes, so its foreground, bold and blink don't count: a blank with foreground
  // 7 on background 4 matches one with foreground 1 on background 4, and need not be redrawn.
  if (a.ch == U' ' && b.ch == U' ') {
    return a.style.background == b.style.background && a.style.reverse == b.style.reverse;
  }
  return a.ch == b.ch && a.style == b.style;
}

// A code function the terminal lacks gives an empty string, which Move takes to mean that this way
// is not available, not that it is free.
std::string Call(const std::function<std::string(int)>& code, int value) {
  return code ? code(value) : std::string();
}

std::string Times(const std::string& code, int count) {
  std::string out;
  for (int i = 0; i < count; ++i)
    out += code;
  return out;
}

// A cursor on the terminal.
struct Cursor {
  // In terminal coordinates, margins included, unlike cell indices and the parking place, which
  // count within the picture.
  int row;
  int column;
  // True while the cursor sits on the last column with a wrap held back until the next character.
  bool pending;
};

class Calculator {
 public:
  // The terminal is kept by reference, so it must outlive the calculator; the frames are copied
  // into was_ and want_ and are not needed afterwards.
  Calculator(const BoundTerminal& terminal, const console::Frame& before,
             const console::Frame& after, const BoundStart& start,
             const std::optional<BoundPlace>& park)
      : t_(terminal),
        codes_(terminal.codes),
        top_((terminal.rows - kRows) / 2),
        left_((terminal.columns - kColumns) / 2),
        centred_(left_ + kColumns < terminal.columns),
        start_(start),
        park_(park) {
    // centred_ says that a column is left to the right of the picture. With one spare column left_
    // is 0, yet centred_ is true, and writing the last picture column then cannot trigger a wrap,
    // so no wrap is held back.
    wrap_waits_ = !centred_ && codes_.automatic_margins && codes_.newline_glitch;
    // The last picture cell is left alone only where it is also the terminal's bottom right corner
    // and writing there would scroll the screen.
    skip_last_ = codes_.last_cell_scrolls && top_ + kRows == terminal.rows && !centred_;
    for (int x = 0; x < kCells; ++x) {
      const Cell& b =
          before[static_cast<std::size_t>(x / kColumns)][static_cast<std::size_t>(x % kColumns)];
      const Cell& a =
          after[static_cast<std::size_t>(x / kColumns)][static_cast<std::size_t>(x % kColumns)];
      was_[static_cast<std::size_t>(x)] = {b.ch, console::StyleFor(b, t_.depth)};
      want_[static_cast<std::size_t>(x)] = {a.ch, console::StyleFor(a, t_.depth)};
    }
    // The order matters: BuildErases picks its backgrounds from the finished style list, and both
    // sizes feed Index, so no node may be numbered before the two are done.
    BuildStyles();
    BuildErases();
  }

  Bound Run();

 private:
  // Node layout.
  int Flags() const { return 1 + 2 * static_cast<int>(erase_backgrounds_.size()); }
  // Mixed-radix numbering with p as the highest digit and landed as the lowest. The `place` and
  // `style_of` helpers in Run divide the digits off again in reverse, so a change of order or
  // radix here must be made there too.
  std::size_t Index(int p, int mode, int flag, int style, int landed) const {
    return ((((static_cast<std::size_t>(p) * 2 + static_cast<std::size_t>(mode)) *
                  static_cast<std::size_t>(Flags()) +
              static_cast<std::size_t>(flag)) *
                 styles_.size() +
             static_cast<std::size_t>(style)) *
                2 +
            static_cast<std::size_t>(landed));
  }

  void BuildStyles();
  void BuildErases();
  int StyleIndex(const TerminalStyle& style) const;
  std::string StyleCode(const TerminalStyle& from, const TerminalStyle& to) const;
  bool Erasable(short background) const;
  bool Needs(int x, int flag) const;
  int NextNeed(int x, int flag) const;
  Cursor CursorOf(int p, int mode) const;
  std::string Move(const Cursor& from, int to) const;
  int MoveCost(const Cursor& from, int to);
  std::vector<int> Landings(int from, int need) const;
  // An el reaches no further than its row, so its flag falls back to 0 once the cursor goes to
  // another row; writing the last cell of a row counts as that, since the end index is then the
  // next row's first cell.
  int FlagAfter(int flag, int from, int to) const {
    if (flag == 0 || flag > static_cast<int>(erase_backgrounds_.size())) return flag;  // ed stays
    return from / kColumns == to / kColumns ? flag : 0;
  }
  std::string Glyph(char32_t ch) const { return codes_.glyph(ch); }

  // The step by which a node got its best cost, enough to spell out its bytes later. The style
  // needs no field, as it is read from the two node indices.
  struct Step {
    std::int64_t from = -1;  // node index; -2: the start
    std::uint8_t kind = 0;   // 1 write, 2 rep, 3 el, 4 ed, 5 ech + move, 6 move
    std::int16_t a = 0;      // rep count, ech count
    std::int32_t b = 0;      // target of a move
  };
  // Cost and step change together, so the path read back is the one that was priced. On a tie the
  // step found first stays.
  void Relax(std::size_t to, int cost, const Step& step) {
    if (cost < cost_[to]) {
      cost_[to] = cost;
      step_[to] = step;
    }
  }

  const BoundTerminal& t_;
  const console::TerminalCodes& codes_;
  int top_;
  int left_;
  bool centred_;
  bool wrap_waits_ = false;
  bool skip_last_ = false;
  // Start is in terminal coordinates, park_ in picture coordinates; an empty park_ lets the cursor
  // end anywhere for free.
  BoundStart start_;
  std::optional<BoundPlace> park_;
  // Both pictures as flat arrays, where cell x is row x / kColumns and column x % kColumns.
  std::array<Look, kCells> was_{};
  std::array<Look, kCells> want_{};
  std::vector<TerminalStyle> styles_;
  // Bytes to go from style i to style j. The two directions can differ, since turning an attribute
  // off may need a full reset.
  std::vector<std::vector<int>> style_cost_;
  int most_style_cost_ = 0;
  std::vector<short> erase_backgrounds_;
  // Has kCells + 1 entries per flag; the value kCells means that nothing is left to draw.
  std::vector<std::vector<int>> next_need_;  // per flag
  // Lengths of jumps already worked out, since the search asks for the same ones from many nodes.
  std::unordered_map<std::int64_t, int> moves_;
  std::vector<int> cost_;
  std::vector<Step> step_;
};

// Gives -1 for a style not in the list. BuildStyles adds the start style first, so Run can use its
// index unchecked.
int Calculator::StyleIndex(const TerminalStyle& style) const {
  for (std::size_t i = 0; i < styles_.size(); ++i)
    if (styles_[i] == style) return static_cast<int>(i);
  return -1;
}

// The shortest codes from one style to another: the changes alone where nothing has to be
// turned off, else after sgr0 or op.
std::string TerminalStyleCodeSets(const console::TerminalCodes& codes, const TerminalStyle& now,
                                  const TerminalStyle& to) {
  std::string out;
  // This only turns things on: a negative colour or a dropped attribute yields no code, so
  // StyleCode must put a reset in front when the new style lacks something the old one had.
  if (to.foreground >= 0 && to.foreground != now.foreground) out += codes.foreground(to.foreground);
  if (to.background >= 0 && to.background != now.background) out += codes.background(to.background);
  if (to.bold && !now.bold) out += codes.bold;
  if (to.blink && !now.blink) out += codes.blink;
  if (to.reverse && !now.reverse) out += codes.reverse;
  return out;
}

std::string Calculator::StyleCode(const TerminalStyle& from, const TerminalStyle& to) const {
  if (from == to) return {};
  // Up to three candidates. Going from bold with foreground 1 to the same without bold sets
  // attributes_off, so just the last remains: reset, then foreground 1 again, because the reset
  // drops the colour as well.
  std::vector<std::string> ways;
  const bool attributes_off =
      (from.bold && !to.bold) || (from.blink && !to.blink) || (from.reverse && !to.reverse);
  const bool colours_off =
      (to.foreground < 0 && from.foreground >= 0) || (to.background < 0 && from.background >= 0);
  if (!attributes_off && !colours_off) ways.push_back(TerminalStyleCodeSets(codes_, from, to));
  // op restores both colours but leaves attributes on, so it is no use when one has to go off. The
  // colours are set to -1 before working out what to add, so that a colour still wanted is sent
  // again.
  if (!attributes_off && !t_.original_pair.empty()) {
    TerminalStyle plain = from;
    plain.foreground = plain.background = -1;
    ways.push_back(t_.original_pair + TerminalStyleCodeSets(codes_, plain, to));
  }
  // A reset followed by everything the target has works from any style, so the list is never empty
  // and min_element has something to return.
  ways.push_back(codes_.reset + TerminalStyleCodeSets(codes_, TerminalStyle{}, to));
  return *std::min_element(
      ways.begin(), ways.end(),
      [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
}

void Calculator::BuildStyles() {
  const auto add = [&](const TerminalStyle& style) {
    if (StyleIndex(style) < 0) styles_.push_back(style);
  };
  add(start_.style);
  std::vector<short> papers;
  for (const Look& look : want_) {
    if (look.ch != U' ') add(look.style);
    if (look.ch == U' ' && !look.style.reverse &&
        std::find(papers.begin(), papers.end(), look.style.background) == papers.end()) {
      papers.push_back(look.style.background);
    }
    if (look.ch == U' ' && look.style.reverse) add(look.style);
  }
  // A blank may be written in any style of its background: the ones it can keep from a text
  // before it, and the plain one after sgr0.
  const std::vector<TerminalStyle> texts = styles_;
  for (const short paper : papers) {
    TerminalStyle plain;
    plain.background = paper;
    add(plain);
    for (TerminalStyle style : texts) {
      if (style.reverse) continue;
      style.background = paper;
      add(style);
    }
  }
  style_cost_.assign(styles_.size(), std::vector<int>(styles_.size(), 0));
  for (std::size_t i = 0; i < styles_.size(); ++i) {
    for (std::size_t j = 0; j < styles_.size(); ++j) {
      style_cost_[i][j] = static_cast<int>(StyleCode(styles_[i], styles_[j]).size());
      // The dearest change of all bounds what a node could save by its style, which Run uses to
      // drop nodes.
      most_style_cost_ = std::max(most_style_cost_, style_cost_[i][j]);
    }
  }
}

// el and ed paint the current background where the terminal has bce; around a centred picture
// they reach the black margins too.
bool Calculator::Erasable(short background) const {
  if (t_.depth == console::ColourDepth::kNone) return true;
  // Without bce an erased cell would not take the current background, so it could not stand for a
  // coloured blank.
  if (!codes_.clear_keeps_background) return false;
  const bool margins = t_.rows > kRows || t_.columns > kColumns;
  return !margins || background == console::TerminalColour(0);
}

void Calculator::BuildErases() {
  if (!codes_.clear_line_end.empty()) {
    for (const TerminalStyle& style : styles_) {
      // Reverse styles are left out, because Needs models an erased cell as a plain blank without
      // reverse.
      if (style.reverse || !Erasable(style.background)) continue;
      if (std::find(erase_backgrounds_.begin(), erase_backgrounds_.end(), style.background) ==
          erase_backgrounds_.end()) {
        erase_backgrounds_.push_back(style.background);
      }
    }
  }
  const int flags = Flags();
  // Filled with kCells, so that the scans below start from "nothing to draw" behind the last cell.
  next_need_.assign(static_cast<std::size_t>(flags), std::vector<int>(kCells + 1, kCells));
  // No flag and ed: suffix scans.
  for (int flag = 0; flag < flags; ++flag) {
    const bool row_erase = flag > 0 && flag <= static_cast<int>(erase_backgrounds_.size());
    if (row_erase) continue;
    auto& next = next_need_[static_cast<std::size_t>(flag)];
    for (int x = kCells - 1; x >= 0; --x)
      next[static_cast<std::size_t>(x)] =
          Needs(x, flag) ? x : next[static_cast<std::size_t>(x + 1)];
  }
  // el: its row, then as without a flag.
  for (int flag = 1; flag <= static_cast<int>(erase_backgrounds_.size()); ++flag) {
    auto& next = next_need_[static_cast<std::size_t>(flag)];
    for (int x = kCells - 1; x >= 0; --x) {
      const int row_end = (x / kColumns + 1) * kColumns;
      // In the last column the el has no effect on what follows, so the answer comes from the
      // table without a flag, which is why that one has to be filled first. In the last row it
      // reads entry kCells, which is kCells.
      const int later = x + 1 == row_end ? next_need_[0][static_cast<std::size_t>(row_end)]
                                         : next[static_cast<std::size_t>(x + 1)];
      next[static_cast<std::size_t>(x)] = Needs(x, flag) ? x : later;
    }
  }
}

// A cell needs drawing if what the terminal shows there now is not what is wanted. After an erase
// that is a blank on the erased background, so a cell that was right before may need drawing
// again.
bool Calculator::Needs(int x, int flag) const {
  if (skip_last_ && x == kCells - 1) return false;
  Look shows = was_[static_cast<std::size_t>(x)];
  if (flag > 0) {
    const int n = static_cast<int>(erase_backgrounds_.size());
    // Both flag ranges share one list of backgrounds. With n = 2, flag 2 (el) gives entry 1 and
    // flag 3 (ed) gives 3 - 1 - 2 = entry 0.
    const short paper =
        erase_backgrounds_[static_cast<std::size_t>(flag <= n ? flag - 1 : flag - 1 - n)];
    shows = {U' ', TerminalStyle{-1, paper, false, false, false}};
  }
  return !SameLook(shows, want_[static_cast<std::size_t>(x)]);
}

int Calculator::NextNeed(int x, int flag) const {
  return next_need_[static_cast<std::size_t>(flag)][static_cast<std::size_t>(x)];
}

// In mode 1, p is the first cell of a row but the cursor is still on the row above, hence the - 1.
// With a margin it stands just right of the picture; without one it stays on the last column, with
// a wrap pending if the terminal holds wraps back.
Cursor Calculator::CursorOf(int p, int mode) const {
  if (mode == 0) return {top_ + p / kColumns, left_ + p % kColumns, false};
  // After the last column of the row above.
  const int row = top_ + p / kColumns - 1;
  if (centred_) return {row, left_ + kColumns, false};
  return {row, left_ + kColumns - 1, wrap_waits_};
}

// The shortest jump of the vocabulary from `from` to picture cell `to`.
std::string Calculator::Move(const Cursor& from, int to) const {
  const int row = top_ + to / kColumns;
  const int column = left_ + to % kColumns;
  // A cursor with a wrap pending is not at rest on its cell, so even a jump to the same place
  // needs a code.
  if (from.row == row && from.column == column && !from.pending) return {};
  // Absolute addressing works from any position and so is the one to beat; another way replaces it
  // only when strictly shorter.
  std::string best = codes_.move_to(row, column);
  const auto consider = [&](const std::string& way) {
    if (!way.empty() && way.size() < best.size()) best = way;
  };
  // Finishes a way whose row is already right: `lead` holds the bytes so far and from_column the
  // column they leave the cursor in.
  const auto horizontal = [&](const std::string& lead, int from_column) {
    if (from_column == column) {
      consider(lead);
      return;
    }
    const auto with = [&](const std::string& code) {
      if (!code.empty()) consider(lead + code);
    };
    with(Call(codes_.column, column));
    if (column > from_column) {
      with(Call(codes_.right, column - from_column));
    } else {
      with(Call(codes_.left, from_column - column));
      if (from_column - column <= kMostBackspaces)
        with(Times(codes_.backspace, from_column - column));
    }
  };
  const auto vertical = [&](const std::string& lead, bool after_return, int from_column) {
    if (row == from.row) {
      horizontal(lead, from_column);
      return;
    }
    const auto with = [&](const std::string& code) {
      if (!code.empty()) horizontal(lead + code, from_column);
    };
    with(Call(codes_.row, row));
    if (row > from.row) {
      with(Call(codes_.lower, row - from.row));
      // `down` serves as the feed only after a carriage return, when the column counted from is 0
      // already.
      const std::string& feed = !codes_.line_feed.empty() ? codes_.line_feed
                                : after_return            ? codes_.down
                                                          : std::string();
      // Feeds that would already match the best length are not built: 10 rows at one byte each
      // cannot beat an 8-byte jump.
      if (!feed.empty() && static_cast<std::size_t>(row - from.row) * feed.size() < best.size()) {
        with(Times(feed, row - from.row));
      }
    } else {
      with(Call(codes_.up, from.row - row));
    }
  };
  // With a wrap pending, relative moves are not tried. What remains is the full jump, a column
  // address on the same row, or any way that begins with a carriage return.
  if (!from.pending) {
    vertical(std::string(), false, from.column);
  } else if (row == from.row) {
    consider(Call(codes_.column, column));
  }
  if (!codes_.carriage_return.empty()) vertical(codes_.carriage_return, true, 0);
  return best;
}

int Calculator::MoveCost(const Cursor& from, int to) {
  // Packs start and target into one number. Columns must stay below 512, or row 0, column 512
  // would share its key with row 1, column 0; `to` must not exceed kCells.
  const std::int64_t key =
      ((static_cast<std::int64_t>(from.row) * 512 + from.column) * 2 + (from.pending ? 1 : 0)) *
          (kCells + 1) +
      to;
  if (const auto found = moves_.find(key); found != moves_.end()) return found->second;
  const int cost = static_cast<int>(Move(from, to).size());
  moves_.emplace(key, cost);
  return cost;
}

// Where a jump from frontier `from` to the next cell to draw, `need`, may land: there, anywhere
// before it on its row (to erase or write from there), or near the end of the row above (to
// reach it by writing on and wrapping).
std::vector<int> Calculator::Landings(int from, int need) const {
  std::vector<int> landings;
  const int row_start = need / kColumns * kColumns;
  // Both ends count. For a need in column 3 with `from` far behind, that is 12 cells of the row
  // above and 4 of its own, 16 in all; a later `from` cuts the list short, so no landing goes back
  // over cells already passed.
  for (int q = std::max(row_start - kRowAboveTail, from); q <= need; ++q)
    landings.push_back(q);
  return landings;
}

Bound Calculator::Run() {
  const int flags = Flags();
  const int style_count = static_cast<int>(styles_.size());
  // The highest index plus one; memory grows with cells times flags times styles.
  const std::size_t nodes = Index(kCells, 1, flags - 1, style_count - 1, 1) + 1;
  cost_.assign(nodes, kInfinity);
  step_.assign(nodes, Step{});
  const int start_style = StyleIndex(start_.style);
  const Cursor start_cursor{start_.row, start_.column, start_.wrap_pending};

  int best_end = kInfinity;
  std::int64_t best_end_node = -1;
  const auto park_cost = [&](const Cursor& cursor) {
    if (!park_) return 0;
    return MoveCost(cursor, park_->row * kColumns + park_->column);
  };
  // From the start: jumps to where the first cell to draw can be reached from.
  {
    const int need = NextNeed(0, 0);
    // Nothing differs, so the stream is just the move to the parking place. best_end_node stays
    // -1, and with no node reached the search below finds nothing to expand.
    if (need == kCells) {
      best_end = park_cost(start_cursor);
    } else {
      for (const int q : Landings(0, need)) {
        // The start counts as a jump even if the cursor is already there and the move costs 0, so
        // these nodes have landed = 1 and may not jump again.
        Relax(Index(q, 0, 0, start_style, 1), MoveCost(start_cursor, q), Step{-2, 6, 0, q});
      }
    }
  }
  for (int p = 0; p <= kCells; ++p) {
    for (int mode = 0; mode < 2; ++mode) {
      // The place after the last column exists only at row boundaries, where p is a multiple of
      // kColumns.
      if (mode == 1 && p % kColumns != 0) continue;
      for (int flag = 0; flag < flags; ++flag) {
        // Dominance: a node dearer than another of its place by more than any style change can
        // cost does nothing the other cannot do as cheaply.
        int least = kInfinity;
        int least_free = kInfinity;
        for (int s = 0; s < style_count; ++s) {
          least = std::min(
              {least, cost_[Index(p, mode, flag, s, 0)], cost_[Index(p, mode, flag, s, 1)]});
          // Nodes that have not just jumped are compared among themselves, because a cheaper
          // landed node lacks their freedom to jump. With a least of 40 and a dearest style change
          // of 12, a cost of 52 is kept and 53 dropped.
          least_free = std::min(least_free, cost_[Index(p, mode, flag, s, 0)]);
        }
        if (least >= kInfinity) continue;
        for (int landed = 1; landed >= 0; --landed) {
          for (int s = 0; s < style_count; ++s) {
            const std::size_t node = Index(p, mode, flag, s, landed);
            const int cost = cost_[node];
            if (cost >= kInfinity) continue;
            if (cost > (landed ? least : least_free) + most_style_cost_) continue;
            const TerminalStyle& style = styles_[static_cast<std::size_t>(s)];
            const Cursor cursor = CursorOf(p, mode);
            const int need = p < kCells ? NextNeed(p, flag) : kCells;
            // Any node with nothing left to draw can be an end, even far from the last cell; the
            // cheapest one with its parking move wins.
            if (need == kCells) {
              const int total = cost + park_cost(cursor);
              if (total < best_end) {
                best_end = total;
                best_end_node = static_cast<std::int64_t>(node);
              }
            }
            if (p == kCells) continue;
            // With a wrap held back, the next character goes to the first cell of the next row by
            // itself, so the cell can be written without a jump.
            const bool at_cell = mode == 0 || (wrap_waits_ && p / kColumns + top_ < t_.rows);
            // Writing the cell (and rep of a run) in a style that shows it.
            if (at_cell && !(skip_last_ && p == kCells - 1)) {
              const Look& want = want_[static_cast<std::size_t>(p)];
              const std::string glyph = Glyph(want.ch);
              const int row_end = (p / kColumns + 1) * kColumns;
              // A repeat stays within its row, and stops one short in the last row when the corner
              // must not be written.
              const int last_allowed = skip_last_ && row_end == kCells ? kCells - 1 : row_end;
              for (int target = 0; target < style_count; ++target) {
                const TerminalStyle& t = styles_[static_cast<std::size_t>(target)];
                // A blank may be written in any style that looks the same, which can save a style
                // change; other characters need their exact style.
                const bool shows = want.ch == U' ' ? SameLook({U' ', t}, want) : t == want.style;
                if (!shows) continue;
                const int change =
                    style_cost_[static_cast<std::size_t>(s)][static_cast<std::size_t>(target)];
                const auto land = [&](int end, int bytes, const Step& how) {
                  // After the last column the cursor waits there, or (am without xenl) is
                  // already at the next row's start.
                  const bool wrapped =
                      codes_.automatic_margins && !codes_.newline_glitch && !centred_;
                  const int mode_after = end % kColumns == 0 && !wrapped ? 1 : 0;
                  Relax(Index(end, mode_after, FlagAfter(flag, p, end), target, 0),
                        cost + change + bytes, how);
                };
                land(p + 1, static_cast<int>(glyph.size()),
                     Step{static_cast<std::int64_t>(node), 1, 0, target});
                // Repeat is tried for printable ASCII, 0x20 to 0x7E, from two cells up, with every
                // length of the run, as stopping early may suit what follows.
                if (codes_.repeat && want.ch >= U' ' && want.ch < 0x7F) {
                  for (int k = 2; p + k <= last_allowed; ++k) {
                    const Look& other = want_[static_cast<std::size_t>(p + k - 1)];
                    const bool same = want.ch == U' ' ? SameLook({U' ', t}, other)
                                                      : other.ch == want.ch && other.style == t;
                    if (!same) break;
                    const std::string code = codes_.repeat(want.ch, k);
                    if (code.empty()) break;
                    land(p + k, static_cast<int>(code.size()),
                         Step{static_cast<std::int64_t>(node), 2, static_cast<std::int16_t>(k),
                              target});
                  }
                }
              }
            }
            if (mode != 0) {
              // Only a jump from after the last column.
            } else {
              // el and ed in the current background.
              if (flag == 0 && !style.reverse && !erase_backgrounds_.empty()) {
                const auto found = std::find(erase_backgrounds_.begin(), erase_backgrounds_.end(),
                                             style.background);
                if (found != erase_backgrounds_.end()) {
                  const int b = static_cast<int>(found - erase_backgrounds_.begin());
                  Relax(Index(p, 0, 1 + b, s, 0),
                        cost + static_cast<int>(codes_.clear_line_end.size()),
                        Step{static_cast<std::int64_t>(node), 3, 0, 0});
                  if (!codes_.clear_screen_end.empty()) {
                    Relax(Index(p, 0, 1 + static_cast<int>(erase_backgrounds_.size()) + b, s, 0),
                          cost + static_cast<int>(codes_.clear_screen_end.size()),
                          Step{static_cast<std::int64_t>(node), 4, 0, 0});
                  }
                }
              }
              // ech over blanks of the current background, then a jump on.
              if (codes_.erase_characters && !style.reverse &&
                  (codes_.clear_keeps_background || t_.depth == console::ColourDepth::kNone)) {
                const Look paper{U' ', style};
                const int row_end = (p / kColumns + 1) * kColumns;
                for (int n = 1; p + n <= row_end; ++n) {
                  const int x = p + n - 1;
                  if (!SameLook(paper, want_[static_cast<std::size_t>(x)])) break;
                  // A run that ends on a cell already right gains nothing over a shorter one. If
                  // cells 1 and 3 need drawing and 2 does not, counts 1 and 3 are tried and 2 is
                  // passed over.
                  if (!Needs(x, flag)) continue;
                  const std::string code = codes_.erase_characters(n);
                  if (code.empty()) break;
                  const int after =
                      p + n < kCells ? NextNeed(p + n, FlagAfter(flag, p, p + n)) : kCells;
                  if (after == kCells) {
                    const int total = cost + static_cast<int>(code.size()) + park_cost(cursor);
                    if (total < best_end) {
                      best_end = total;
                      // Packs node and count below -2, clear of the other markers. Node 10 with n
                      // = 5 gives -3 - 1280 - 5 = -1288; reading it back, 1285 / 128 is 10 and the
                      // remainder 5. The count must therefore stay under 128.
                      best_end_node = -3 - static_cast<std::int64_t>(node) * 128 - n;
                    }
                    continue;
                  }
                  for (const int q : Landings(p + n, after)) {
                    // ech does not move the cursor, so the jump is priced from where it stood
                    // before the erase, not from p + n.
                    Relax(
                        Index(q, 0, FlagAfter(flag, p, q), s, 1),
                        cost + static_cast<int>(code.size()) + MoveCost(cursor, q),
                        Step{static_cast<std::int64_t>(node), 5, static_cast<std::int16_t>(n), q});
                  }
                }
              }
            }
            // A jump, but not one right after another.
            if (landed == 0 && need < kCells) {
              for (const int q : Landings(p, need)) {
                // A jump to the cell the cursor is already on would be no move at all.
                if (q == p && mode == 0) continue;
                Relax(Index(q, 0, FlagAfter(flag, p, q), s, 1), cost + MoveCost(cursor, q),
                      Step{static_cast<std::int64_t>(node), 6, 0, q});
              }
            }
          }
        }
      }
    }
  }
  // The stream, back from the end.
  Bound bound;
  bound.bytes = static_cast<std::size_t>(best_end);
  std::vector<std::pair<std::int64_t, Step>> path;
  std::int64_t node = best_end_node;
  std::string tail;
  // Decodes a node index into its place.
  const auto place = [&](std::int64_t index) {
    std::int64_t rest = index / 2;
    rest /= style_count;
    const int flag = static_cast<int>(rest % flags);
    rest /= flags;
    const int mode = static_cast<int>(rest % 2);
    const int p = static_cast<int>(rest / 2);
    (void)flag;
    return std::make_pair(p, mode);
  };
  const auto style_of = [&](std::int64_t index) {
    return styles_[static_cast<std::size_t>((index / 2) % style_count)];
  };
  // Stays at the start when nothing was drawn, so that the parking move begins from the right
  // place.
  Cursor end_cursor = start_cursor;
  if (node <= -3) {
    // An ech to the end of what is to draw.
    const std::int64_t encoded = -3 - node;
    node = encoded / 128;
    const int n = static_cast<int>(encoded % 128);
    const auto [p, mode] = place(node);
    tail = codes_.erase_characters(n);
    end_cursor = CursorOf(p, mode);
  } else if (node >= 0) {
    const auto [p, mode] = place(node);
    end_cursor = CursorOf(p, mode);
  }
  // Goes last, after a final ech if there is one, just as it was priced.
  if (park_) tail += Move(end_cursor, park_->row * kColumns + park_->column);
  std::vector<std::string> pieces;
  while (node >= 0) {
    const Step& step = step_[static_cast<std::size_t>(node)];
    const std::int64_t from = step.from;
    const TerminalStyle& now = style_of(node);
    std::string piece;
    if (from == -2) {
      piece = Move(start_cursor, step.b);
    } else {
      const auto [p, mode] = place(from);
      const TerminalStyle& before_style = style_of(from);
      const Cursor cursor = CursorOf(p, mode);
      // The style change comes before the glyph or repeat, as these show in the new style. The
      // erases and jumps need none, since their steps keep the style of the node they leave.
      switch (step.kind) {
        case 1:
          piece = StyleCode(before_style, now) + Glyph(want_[static_cast<std::size_t>(p)].ch);
          break;
        case 2:
          piece = StyleCode(before_style, now) +
                  codes_.repeat(want_[static_cast<std::size_t>(p)].ch, step.a);
          break;
        case 3:
          piece = codes_.clear_line_end;
          break;
        case 4:
          piece = codes_.clear_screen_end;
          break;
        case 5:
          piece = codes_.erase_characters(step.a) + Move(cursor, step.b);
          break;
        case 6:
          piece = Move(cursor, step.b);
          break;
        default:
          break;
      }
    }
    pieces.push_back(piece);
    // The first jump has no earlier node, so the walk ends here.
    if (from == -2) break;
    node = from;
  }
  // The walk went from end to start, so the pieces are turned round before joining.
  std::reverse(pieces.begin(), pieces.end());
  for (const std::string& piece : pieces)
    bound.stream += piece;
  bound.stream += tail;
  return bound;
}

}  // namespace

Bound LeastBytes(const BoundTerminal& terminal, const console::Frame& before,
                 const console::Frame& after, const BoundStart& start,
                 const std::optional<BoundPlace>& park) {
  // A new calculator per call, so no style list or jump length carries over to another terminal,
  // and the reference it holds to `terminal` lasts no longer than this call.
  Calculator calculator(terminal, before, after, start, park);
  return calculator.Run();
}

}  // namespace quorva::bench
