/*
 * Tests the writer that turns successive frames into terminal bytes, in two ways. Some tests
 * compare the bytes with literal strings, which pins the choice of the cheapest codes; others feed
 * them to a small emulator and compare its cells with the frame, which accepts whatever codes were
 * chosen. The writer remembers what the terminal shows, its cursor and its colours, so each test
 * calls Invalidate with the size before the first Update, and an emulator must be fed the bytes of
 * every Update in order.
 */
#include "console/terminal_writer.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace quorva::console {
namespace {

// ECMA-48 codes as xterm has them.
TerminalCodes AnsiCodes(bool background_erase = true) {
  TerminalCodes codes;
  // Rows and columns are counted from 0 in the program and from 1 in the codes, hence the added 1:
  // row 2, column 4 gives 3;5.
  codes.move_to = [](int row, int column) {
    return "\x1b[" + std::to_string(row + 1) + ";" + std::to_string(column + 1) + "H";
  };
  codes.column = [](int column) { return "\x1b[" + std::to_string(column + 1) + "G"; };
  codes.row = [](int row) { return "\x1b[" + std::to_string(row + 1) + "d"; };
  codes.right = [](int count) { return "\x1b[" + std::to_string(count) + "C"; };
  // The colour arrives in the terminal's order, not the cell's: the tests below expect 93 for cell
  // colour 14, which is 90 + 11 - 8, and 44 for cell background 1, which is 40 + 4.
  codes.foreground = [](short colour) {
    return "\x1b[" + std::to_string(colour < 8 ? 30 + colour : 90 + colour - 8) + "m";
  };
  codes.background = [](short colour) {
    return "\x1b[" + std::to_string(colour < 8 ? 40 + colour : 100 + colour - 8) + "m";
  };
  codes.glyph = [](char32_t ch) { return EncodeUtf8(ch); };
  codes.reset = "\x1b[m";
  codes.bold = "\x1b[1m";
  codes.blink = "\x1b[5m";
  codes.reverse = "\x1b[7m";
  codes.hide_cursor = "\x1b[?25l";
  codes.show_cursor = "\x1b[?25h";
  // Erasing with 2J leaves the cursor where it is, so the move to the top left corner is part of
  // the code.
  codes.clear = "\x1b[H\x1b[2J";
  codes.carriage_return = "\r";
  codes.down = "\n";
  codes.clear_line_end = "\x1b[K";
  codes.clear_screen_end = "\x1b[J";
  codes.clear_keeps_background = background_erase;
  return codes;
}

// A kind of terminal: its size, colours, margins and the codes it has beyond the basic ones.
struct Kind {
  const char* name;
  int rows;
  int columns;
  ColourDepth depth;
  bool background_erase;
  bool automatic_margins;
  bool newline_glitch;
  bool more_codes;  // cub, cuu, cud, backspace, a bare line feed, ech, rep
};

// Kinds with only the basic codes leave the optional ones as TerminalCodes sets them, so the same
// pictures also test the writer's fallbacks.
TerminalCodes CodesOf(const Kind& kind) {
  TerminalCodes codes = AnsiCodes(kind.background_erase);
  codes.automatic_margins = kind.automatic_margins;
  codes.newline_glitch = kind.newline_glitch;
  // With automatic margins and no delayed wrap, the cursor goes on as soon as the last column is
  // written, so a character in the bottom right corner would scroll the screen.
  codes.last_cell_scrolls = kind.automatic_margins && !kind.newline_glitch;
  if (!kind.more_codes) return codes;
  codes.left = [](int count) { return "\x1b[" + std::to_string(count) + "D"; };
  codes.up = [](int count) { return "\x1b[" + std::to_string(count) + "A"; };
  codes.lower = [](int count) { return "\x1b[" + std::to_string(count) + "B"; };
  codes.backspace = "\b";
  codes.line_feed = "\n";
  codes.erase_characters = [](int count) { return "\x1b[" + std::to_string(count) + "X"; };
  // The character itself is sent once and the code repeats it count - 1 times: 20 dashes become
  // one dash and a 19. An empty string means that this character cannot be repeated, and the
  // writer has to send it in full.
  codes.repeat = [](char32_t ch, int count) {
    if (ch >= 0x7F) return std::string();
    return std::string(1, static_cast<char>(ch)) + "\x1b[" + std::to_string(count - 1) + "b";
  };
  return codes;
}

// A small terminal that understands the codes above, to see what the bytes really show. Its
// erases paint the current background with background erase, its own (-1) without. It is
// stricter than real terminals where they differ: a relative move while it waits to wrap fails,
// as does anything that would scroll it.
class Emulator {
 public:
  struct Shown {
    // Cells start as question marks, so one that was neither written nor erased fails the
    // comparison with a blank.
    char32_t ch = U'?';
    TerminalStyle style;
    friend bool operator==(const Shown&, const Shown&) = default;
  };

  explicit Emulator(int rows = kRows, int columns = kColumns, bool background_erase = true,
                    bool automatic_margins = true, bool newline_glitch = true)
      : rows_(rows),
        columns_(columns),
        background_erase_(background_erase),
        automatic_margins_(automatic_margins),
        newline_glitch_(newline_glitch),
        cells_(static_cast<std::size_t>(rows),
               std::vector<Shown>(static_cast<std::size_t>(columns))) {}
  explicit Emulator(const Kind& kind)
      : Emulator(kind.rows, kind.columns, kind.background_erase, kind.automatic_margins,
                 kind.newline_glitch) {}
  int rows() const { return rows_; }
  int columns() const { return columns_; }

  // Cursor, style and the wait to wrap carry over from one call to the next, as on a real
  // terminal. Each call must hold whole characters and whole control sequences, since nothing
  // unfinished is kept.
  void Feed(const std::string& bytes) {
    const std::u32string text = DecodeUtf8(bytes);
    for (std::size_t i = 0; i < text.size(); ++i) {
      const char32_t ch = text[i];
      if (ch == U'\r') {
        column_ = 0;
        pending_ = false;
      } else if (ch == U'\n') {
        // A line feed moves down and keeps the column, so reaching the start of the next row also
        // takes a carriage return.
        ASSERT_FALSE(pending_) << "line feed while waiting to wrap";
        ASSERT_LT(++row_, rows_) << "moved below the screen";
      } else if (ch == U'\b') {
        ASSERT_FALSE(pending_) << "backspace while waiting to wrap";
        ASSERT_GT(column_, 0) << "backspace at the left margin";
        --column_;
      } else if (ch == 0x1b) {
        ASSERT_EQ(text[++i], U'[');
        std::string parameters;
        // Collects everything up to the final byte, which lies between @ and ~: for the code that
        // hides the cursor the parameters are ?25 and the final byte is l. A sequence cut short
        // leaves i at the end of the string, where a null character is read, and Control fails on
        // it.
        while (++i < text.size() && (text[i] < U'@' || text[i] > U'~'))
          parameters += static_cast<char>(text[i]);
        Control(parameters, text[i]);
      } else {
        Print(ch);
      }
      // A failed ASSERT leaves only the function it stands in, so failures inside Print or Control
      // have to be looked for here, or the rest of the bytes would run on a wrong state.
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
  const Shown& At(int row, int column) const {
    return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
  }

 private:
  // An omitted parameter takes the default of its control: 1 for moves and counts, 0 for
  // attributes.
  static int Number(const std::string& text, int fallback) {
    return text.empty() ? fallback : std::stoi(text);
  }
  void Print(char32_t ch) {
    // The wrap put off by the last column happens now, just before the next character: after
    // column 79 of row 3 it lands in row 4, column 0.
    if (pending_) {
      ASSERT_LT(row_ + 1, rows_) << "wrapped below the screen";
      ++row_;
      column_ = 0;
      pending_ = false;
    }
    // The absolute moves do not check their target, so a column beyond the right edge shows up
    // here, at the first character written there.
    ASSERT_LT(column_, columns_) << "written past the margin";
    cells_[static_cast<std::size_t>(row_)][static_cast<std::size_t>(column_)] = {ch, style_};
    last_ = ch;
    // In the last column the kinds of terminal part ways: with the glitch the cursor stays and
    // waits, with plain automatic margins it goes to the next row at once, and without margins it
    // stays, so that another character would overwrite this one.
    if (column_ + 1 < columns_) {
      ++column_;
    } else if (automatic_margins_ && newline_glitch_) {
      pending_ = true;
    } else if (automatic_margins_) {
      ASSERT_LT(row_ + 1, rows_) << "the last cell scrolled the screen";
      ++row_;
      column_ = 0;
    }
  }
  // Blanks the columns from `from` up to but not including `to`, cut off at the right edge. The
  // cursor does not move, so a writer that erases and then writes starts in the first erased cell.
  void Erase(int row, int from, int to) {
    for (int c = from; c < std::min(to, columns_); ++c)
      cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(c)] = {U' ', Paper()};
  }
  // Only the background can survive an erase; bold, blinking and reverse video do not. A blank
  // that must show in reverse video therefore has to be written.
  TerminalStyle Paper() const {
    TerminalStyle paper;
    if (background_erase_) paper.background = style_.background;
    return paper;
  }
  void Relative() { ASSERT_FALSE(pending_) << "relative move while waiting to wrap"; }
  void Control(const std::string& parameters, char32_t final_byte) {
    // A control ends the wait to wrap unless its case restores it. The old value is kept for that,
    // and for the moves that must not be made while waiting.
    const bool was_pending = pending_;
    pending_ = false;
    switch (final_byte) {
      case U'H': {
        // Both numbers may be missing: without parameters the cursor goes to row 0, column 0.
        // Without a semicolon substr takes the whole string as the row.
        const auto semicolon = parameters.find(';');
        row_ = Number(parameters.substr(0, semicolon), 1) - 1;
        column_ =
            semicolon == std::string::npos ? 0 : Number(parameters.substr(semicolon + 1), 1) - 1;
        break;
      }
      // Unlike the row move below, this is accepted while waiting to wrap: it ends the wait and
      // stays in the same row.
      case U'G':
        column_ = Number(parameters, 1) - 1;
        break;
      case U'd':
        ASSERT_FALSE(was_pending) << "vpa while waiting to wrap";
        row_ = Number(parameters, 1) - 1;
        break;
      case U'C':
      case U'D':
      case U'A':
      case U'B': {
        ASSERT_FALSE(was_pending) << "relative move while waiting to wrap";
        const int count = Number(parameters, 1);
        if (final_byte == U'C') column_ += count;
        if (final_byte == U'D') column_ -= count;
        if (final_byte == U'A') row_ -= count;
        if (final_byte == U'B') row_ += count;
        ASSERT_TRUE(row_ >= 0 && row_ < rows_ && column_ >= 0 && column_ < columns_)
            << "moved off the screen";
        break;
      }
      case U'K':
        Erase(row_, column_, columns_);
        break;
      case U'X':
        Erase(row_, column_, column_ + Number(parameters, 1));
        break;
      case U'b': {
        ASSERT_LT(last_, 0x80U) << "a UTF-8 character repeated";
        // Repeating goes through Print as if the characters had been sent, so a wait to wrap must
        // still hold for the first of them. The loop checks for failures itself, because a failed
        // Print returns only to here.
        pending_ = was_pending;
        for (int n = Number(parameters, 1); n > 0 && !::testing::Test::HasFatalFailure(); --n)
          Print(last_);
        break;
      }
      case U'J':
        if (parameters == "2") {
          for (int r = 0; r < rows_; ++r)
            Erase(r, 0, columns_);
        } else {
          // Without the 2 the erase runs from the cursor to the end of its row and then over the
          // full width of every row below.
          Erase(row_, column_, columns_);
          for (int r = row_ + 1; r < rows_; ++r)
            Erase(r, 0, columns_);
        }
        break;
      case U'm':
        // Attributes do not move the cursor, so a colour change between the last column and the
        // next row keeps the wrap. One attribute per sequence is read, as the codes above send
        // them.
        pending_ = was_pending;
        Sgr(Number(parameters, 0));
        break;
      case U'h':
      case U'l':
        pending_ = was_pending;
        break;  // cursor shown or hidden
      default:
        FAIL() << "unexpected control " << parameters;
    }
  }
  // The reverse of the colour codes above: 93 becomes 93 - 90 + 8 = 11. Attributes add up, and
  // only code 0 takes bold, blinking or reverse video away, so the writer must reset and then set
  // again what should stay.
  void Sgr(int code) {
    if (code == 0)
      style_ = TerminalStyle{};
    else if (code == 1)
      style_.bold = true;
    else if (code == 5)
      style_.blink = true;
    else if (code == 7)
      style_.reverse = true;
    else if (code >= 30 && code < 38)
      style_.foreground = static_cast<short>(code - 30);
    else if (code >= 40 && code < 48)
      style_.background = static_cast<short>(code - 40);
    else if (code >= 90 && code < 98)
      style_.foreground = static_cast<short>(code - 90 + 8);
    else if (code >= 100 && code < 108)
      style_.background = static_cast<short>(code - 100 + 8);
  }

  int rows_;
  int columns_;
  bool background_erase_;
  bool automatic_margins_;
  bool newline_glitch_;
  std::vector<std::vector<Shown>> cells_;
  TerminalStyle style_;
  int row_ = 0;
  int column_ = 0;
  // Set when the last column has been written and the wrap is still to come; column_ then stays on
  // the last column.
  bool pending_ = false;
  // The character that a repeat code prints again.
  char32_t last_ = U' ';
};

Frame BlankFrame() {
  Frame frame;
  for (auto& row : frame)
    row.fill(Cell{U' ', 7, false, 0});
  return frame;
}

// Every cell shows its character, and a non-blank its colours, attributes and blinking; a blank
// only its background (or reverse video). The picture stands in the middle of a larger terminal,
// black all around it. Where writing the bottom right cell would scroll, that cell is not looked
// at: it is never written.
void ExpectShows(const Emulator& terminal, const Frame& frame,
                 ColourDepth depth = ColourDepth::kSixteen, bool last_cell_scrolls = false) {
  // Halves are rounded down, so an odd row or column left over lies below or to the right: 30 rows
  // put the picture at row 2, and 26 by 81 puts it at 0, 0.
  const int top = (terminal.rows() - kRows) / 2;
  const int left = (terminal.columns() - kColumns) / 2;
  const short black = depth == ColourDepth::kNone ? short{-1} : short{0};
  for (int row = 0; row < terminal.rows(); ++row) {
    for (int column = 0; column < terminal.columns(); ++column) {
      const Emulator::Shown& got = terminal.At(row, column);
      const int picture_row = row - top;
      const int picture_column = column - left;
      // Margins come before the exception for the last cell. On the 26 by 81 terminal that cell is
      // a margin, so it must still be blank and black, which an erase can do without writing
      // there.
      if (picture_row < 0 || picture_row >= kRows || picture_column < 0 ||
          picture_column >= kColumns) {
        ASSERT_EQ(got.ch, U' ') << "margin row " << row << " column " << column;
        ASSERT_EQ(got.style.background, black) << "margin row " << row << " column " << column;
        ASSERT_FALSE(got.style.reverse) << "margin row " << row << " column " << column;
        continue;
      }
      if (last_cell_scrolls && row == terminal.rows() - 1 && column == terminal.columns() - 1) {
        continue;
      }
      const Cell& cell =
          frame[static_cast<std::size_t>(picture_row)][static_cast<std::size_t>(picture_column)];
      // The expected style comes from StyleFor itself, so this checks that the style reaches the
      // screen; the colour numbers are pinned by the tests with literal bytes.
      const TerminalStyle want = StyleFor(cell, depth);
      ASSERT_EQ(got.ch, cell.ch) << "row " << row << " column " << column;
      ASSERT_EQ(got.style.background, want.background) << "row " << row << " column " << column;
      ASSERT_EQ(got.style.reverse, want.reverse) << "row " << row << " column " << column;
      // The text colour of a blank cannot be seen, and the writer leaves it as it finds it, so it
      // is compared for visible characters only.
      if (cell.ch != U' ') {
        ASSERT_EQ(got.style, want) << "row " << row << " column " << column;
      }
    }
  }
}

// Random screens on every kind of terminal the writer must serve: the terminal ends showing the
// model after each update, whatever codes the writer chose.
TEST(TerminalWriter, RandomChangesEndAsTheModelOnTheTerminal) {
  constexpr auto k16 = ColourDepth::kSixteen;
  const Kind kinds[] = {
      // name, rows, columns, colours, bce, am, xenl, more codes
      {"xterm", kRows, kColumns, k16, true, true, true, true},
      {"xterm, basic codes", kRows, kColumns, k16, true, true, true, false},
      {"xterm centred", 43, 132, k16, true, true, true, true},
      {"xterm centred, odd size", 30, 100, k16, true, true, true, false},
      {"without bce (tmux)", kRows, kColumns, k16, false, true, true, true},
      {"without bce, centred", 43, 132, k16, false, true, true, false},
      {"without colours (reverse video)", kRows, kColumns, ColourDepth::kNone, true, true, true,
       true},
      {"without colours, centred", 30, 100, ColourDepth::kNone, false, true, true, false},
      {"eight colours (bold for bright)", kRows, kColumns, ColourDepth::kEight, true, true, true,
       true},
      {"am without xenl (bottom right cell)", kRows, kColumns, ColourDepth::kEight, true, true,
       false, true},
      {"am without xenl, one column more", 26, 81, k16, true, true, false, true},
      {"without automatic margins", kRows, kColumns, k16, true, false, false, true},
  };
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    const TerminalCodes codes = CodesOf(kind);
    TerminalWriter writer(codes, kind.depth);
    writer.Invalidate(kind.rows, kind.columns);
    Emulator terminal(kind);
    // The seed depends on the size alone, so a failure can be repeated, and all kinds of the same
    // size go through the same pictures and cursor positions.
    std::mt19937 random(static_cast<unsigned>(kind.rows * 1000 + kind.columns));
    Frame frame = BlankFrame();
    // The blank stands twice to make gaps more frequent. The others take one, two or three bytes
    // in UTF-8, which changes what rewriting a cell costs.
    constexpr char32_t kCharacters[] = {U' ', U' ', U'a', U'7', U'è', U'═', U'Σ', U'.'};
    for (int step = 0; step < 300; ++step) {
      // Runs of text, runs of one character, blanked row ends and cleared screens, as the
      // program makes them.
      const int kind_of_change = static_cast<int>(random() % 10);
      // One change in ten clears the screen, one in ten blanks a run, two in ten write a run of
      // one character, and the other six write mixed text in one style.
      if (kind_of_change == 0) {
        frame = BlankFrame();
        const auto paper = static_cast<std::uint8_t>(random() % 3 == 0 ? 1 : 0);
        for (auto& row : frame)
          for (Cell& cell : row)
            cell.background = paper;
      } else {
        const int row = static_cast<int>(random() % kRows);
        const int column = static_cast<int>(random() % kColumns);
        const int length = static_cast<int>(random() % 40) + 1;
        Cell cell{kCharacters[random() % 8], static_cast<std::uint8_t>(random() % 16),
                  random() % 5 == 0, static_cast<std::uint8_t>(random() % 3 == 0 ? 1 : 0)};
        // A run is cut at the end of its row, so many changes reach the last column, where margins
        // and erases to the end of the row matter.
        for (int c = column; c < std::min(kColumns, column + length); ++c) {
          if (kind_of_change == 1) cell = Cell{U' ', 2, false, 0};
          frame[static_cast<std::size_t>(row)][static_cast<std::size_t>(c)] = cell;
          if (kind_of_change > 3) cell.ch = kCharacters[random() % 8];
        }
      }
      const int cursor_row = static_cast<int>(random() % kRows);
      const int cursor_column = static_cast<int>(random() % kColumns);
      terminal.Feed(writer.Update(frame, cursor_row, cursor_column, step % 3 == 0));
      if (::testing::Test::HasFatalFailure()) return;
      ExpectShows(terminal, frame, kind.depth, codes.last_cell_scrolls);
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
}

TEST(TerminalWriter, SendsOnlyWhatChanged) {
  TerminalWriter writer(AnsiCodes(), ColourDepth::kSixteen);
  writer.Invalidate(kRows, kColumns);
  Frame frame = BlankFrame();
  // The first picture: one clear to black, then only the text.
  EXPECT_EQ(writer.Update(frame, 0, 0, false), "\x1b[?25l\x1b[m\x1b[37m\x1b[40m\x1b[H\x1b[2J");
  frame[2][4] = Cell{U'A', 2, false, 0};
  frame[2][5] = Cell{U'B', 14, false, 0};
  // After B the cursor already stands in column 6, where it is wanted, so only its visibility is
  // sent.
  EXPECT_EQ(writer.Update(frame, 2, 6, true), "\x1b[3;5H\x1b[32mA\x1b[93mB\x1b[?25h");
  // A typed character at the cursor: that character alone, no colour, no move, no reset.
  frame[2][6] = Cell{U'7', 14, false, 0};
  EXPECT_EQ(writer.Update(frame, 2, 7, true), "7");
  // Nothing changed: nothing sent.
  EXPECT_EQ(writer.Update(frame, 2, 7, true), "");
  // A blank in another text colour looks the same.
  frame[10][10].foreground = 5;
  EXPECT_EQ(writer.Update(frame, 2, 7, true), "");
  // The rest of the screen blanked: one erase, in the background already set.
  frame[2][4] = frame[2][5] = frame[2][6] = Cell{U' ', 2, false, 0};
  // The cursor was in column 7 and the erase must start in column 4. Everything after that is
  // blank, so the erase may run to the end of the screen, and the cursor is then in its place.
  EXPECT_EQ(writer.Update(frame, 2, 4, true), "\x1b[5G\x1b[J");
  // The end of one row blanked, text below it: an erase of the row.
  frame[2][4] = frame[2][5] = frame[2][6] = Cell{U'x', 2, false, 0};
  frame[5][0] = Cell{U'y', 2, false, 0};
  // The bytes are not checked, but the call is needed: it makes the writer take the new text as
  // shown, so that the next Update has something to blank.
  writer.Update(frame, 2, 4, true);
  frame[2][4] = frame[2][5] = frame[2][6] = Cell{U' ', 2, false, 0};
  EXPECT_EQ(writer.Update(frame, 2, 4, true), "\x1b[K");
}

// Row 2 shows `before`, then `after` is drawn (both in `colours`, cell by cell): the gaps of
// unchanged cells between the changes are written again where that costs fewer bytes than a
// cursor move, colour codes counted. The cursor starts at the end of `before`, in its last colour.
TEST(TerminalWriter, ChoosesPerGapBetweenWritingTheUnchangedCellsAndMovingOverThem) {
  struct Case {
    const char* name;
    std::u32string before;
    std::u32string after;
    std::vector<std::uint8_t> colours;
    std::string bytes;
  };
  // The gaps are priced in bytes. Two cells of the same colour cost 2 against 4 for a column move
  // and are written; six cost 6 and are skipped. In another colour the two cost 5 + 2 + 5 = 12
  // with the codes there and back. Where the next change needs the gap's colour anyway, that code
  // does not count against the gap.
  const std::vector<Case> cases = {
      {"a short gap of the same colour is written",
       U"xxcdxx",
       U"abcdef",
       {2, 2, 2, 2, 2, 2},
       "\rabcdef"},
      {"a longer one is moved over",
       U"xxcdefghxx",
       U"abcdefghij",
       {2, 2, 2, 2, 2, 2, 2, 2, 2, 2},
       "\rab\x1b[9Gij"},
      {"a short gap in another colour costs its colour codes",
       U"xx12xx",
       U"ab12ef",
       {2, 2, 14, 14, 2, 2},
       "\rab\x1b[5Gef"},
      {"the colour the next change needs is counted as well",
       U"x12x",
       U"a12b",
       {14, 2, 2, 2},
       "\r\x1b[93ma\x1b[32m12b"},
      {"blanks of another text colour need only their background",
       U"xx   x",
       U"ab   f",
       {2, 2, 14, 14, 14, 2},
       "\rab   f"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TerminalWriter writer(AnsiCodes(), ColourDepth::kSixteen);
    writer.Invalidate(kRows, kColumns);
    Frame frame = BlankFrame();
    for (std::size_t i = 0; i < c.before.size(); ++i)
      frame[2][i] = Cell{c.before[i], c.colours[i], false, 0};
    // A hidden cursor is not moved to the position asked for, so it stays behind the last cell
    // written, in row 2. That is why the expected bytes start with a carriage return.
    writer.Update(frame, 0, 0, false);
    // Only the characters change; cells equal in both strings stay untouched and form the gap.
    for (std::size_t i = 0; i < c.after.size(); ++i)
      frame[2][i].ch = c.after[i];
    EXPECT_EQ(writer.Update(frame, 0, 0, false), c.bytes);
  }
}

TEST(TerminalWriter, GoesDownWithACarriageReturnAndLineFeedsWhereThatIsShorter) {
  TerminalWriter writer(AnsiCodes(), ColourDepth::kSixteen);
  writer.Invalidate(kRows, kColumns);
  Frame frame = BlankFrame();
  writer.Update(frame, 0, 0, false);
  frame[3][40] = Cell{U'a', 7, false, 0};
  frame[4][1] = Cell{U'b', 7, false, 0};   // the next row: one blank written before it
  frame[6][0] = Cell{U'c', 7, false, 0};   // two rows down
  frame[7][30] = Cell{U'd', 7, false, 0};  // far along: a move is shorter
  // Carriage return, line feed and one blank take 3 bytes where a move to 5;2 takes 6. For d the
  // same way would need 30 blanks, against 7 bytes for the move.
  EXPECT_EQ(writer.Update(frame, 0, 0, false), "\x1b[4;41Ha\r\n b\r\n\nc\x1b[8;31Hd");
}

TEST(TerminalWriter, WithoutBackgroundEraseEveryCellIsWritten) {
  TerminalWriter writer(AnsiCodes(false), ColourDepth::kSixteen);
  writer.Invalidate(kRows, kColumns);
  // An erase would leave the terminal's own background instead of black, so all 80 * 25 = 2000
  // blanks have to be sent.
  const std::string bytes = writer.Update(BlankFrame(), 0, 0, false);
  EXPECT_GE(bytes.size(), static_cast<std::size_t>(kColumns * kRows));
  EXPECT_EQ(bytes.find("\x1b[K"), std::string::npos);
}

TEST(TerminalWriter, OnALargerTerminalThePictureIsCentredOnBlack) {
  TerminalWriter writer(AnsiCodes(), ColourDepth::kSixteen);
  writer.Invalidate(30, 100);  // 2 rows above the picture, 10 columns left of it
  Frame frame = BlankFrame();
  frame[0][0] = Cell{U'A', 7, false, 0};
  // One clear in black, the whole terminal; the cell at the picture's corner.
  EXPECT_EQ(writer.Update(frame, 0, 1, true),
            "\x1b[m\x1b[37m\x1b[40m\x1b[H\x1b[2J\x1b[3;11HA\x1b[?25h");
  // The rest blanked in black is erased (margins included); in blue it is written, the margins
  // kept black.
  frame[5][0] = frame[5][1] = frame[5][2] = frame[5][3] = Cell{U'x', 7, false, 0};
  writer.Update(frame, 0, 1, true);
  frame[5][0] = frame[5][1] = frame[5][2] = frame[5][3] = Cell{U' ', 7, false, 0};
  // The last bytes bring the cursor back to screen row 2, column 11. The erase left it in column
  // 10, so a row move and the A written again take 5 bytes, where a full move would take 7.
  EXPECT_EQ(writer.Update(frame, 0, 1, true), "\x1b[8;11H\x1b[J\x1b[3dA");
  frame[5][0] = frame[5][1] = frame[5][2] = frame[5][3] = Cell{U'x', 7, false, 0};
  writer.Update(frame, 0, 1, true);
  frame[5][0] = frame[5][1] = frame[5][2] = frame[5][3] = Cell{U' ', 7, false, 1};
  // An erase to the end of the row or screen would also paint the right margin blue.
  const std::string blue = writer.Update(frame, 0, 1, true);
  EXPECT_EQ(blue.find("\x1b[K"), std::string::npos);
  EXPECT_EQ(blue.find("\x1b[J"), std::string::npos);
  // A new size: the next picture from scratch, in the new middle.
  writer.Invalidate(43, 132);
  // The new corner is row (43 - 25) / 2 = 9, column (132 - 80) / 2 = 26, sent as 10;27.
  EXPECT_NE(writer.Update(frame, 0, 1, true).find("\x1b[10;27HA"), std::string::npos);
}

TEST(TerminalWriter, TheLastCellIsLeftAloneWhereWritingItWouldScroll) {
  TerminalCodes codes = AnsiCodes();
  codes.last_cell_scrolls = true;
  TerminalWriter writer(codes, ColourDepth::kSixteen);
  writer.Invalidate(kRows, kColumns);
  Frame frame = BlankFrame();
  writer.Update(frame, 0, 0, false);
  frame[kRows - 1][kColumns - 1].ch = U'#';
  // The change is dropped, not put off with a move or a colour: no byte is sent.
  EXPECT_EQ(writer.Update(frame, 0, 0, false), "");
}

TEST(TerminalWriter, ReleaseGivesBackPlainAttributesAndTheCursor) {
  TerminalWriter writer(AnsiCodes(), ColourDepth::kSixteen);
  writer.Invalidate(kRows, kColumns);
  Frame frame = BlankFrame();
  frame[0][0] = Cell{U'X', 12, true, 0};
  writer.Update(frame, 0, 0, false);
  // The reset takes back the colour and attributes of the X, and the cursor hidden by the Update
  // is shown again.
  EXPECT_EQ(writer.Release(), "\x1b[m\x1b[?25h");
  // Afterwards the terminal is unknown: the next picture starts with a clear.
  EXPECT_NE(writer.Update(frame, 0, 0, false).find("\x1b[2J"), std::string::npos);
}

// One change each, on a terminal with the codes it needs, the cursor where the screen before
// left it: the bytes the writer picks, which the emulator must also show right.
TEST(TerminalWriter, UsesTheShortestCodesTheTerminalOffers) {
  constexpr auto k16 = ColourDepth::kSixteen;
  const Kind xterm{"xterm", kRows, kColumns, k16, true, true, true, true};
  const Kind without_xenl{"am without xenl", kRows, kColumns, k16, true, true, false, true};
  const Kind without_margins{"no am", kRows, kColumns, k16, true, false, false, true};
  // Without colours the highlighted blank needs reverse video. The clear leaves the cursor in the
  // corner, so a line feed and a blank reach row 1, column 1 in 2 bytes, where a full move takes
  // 6.
  const Kind colourless{"no colours", kRows, kColumns, ColourDepth::kNone, true, true, true, true};
  const Kind centred{"centred", 43, 132, k16, true, true, true, true};
  // Writes a string into one row of the frame, a cell per character; it must fit between the
  // column and the row's end.
  const auto text = [](Frame& frame, int row, int column, std::u32string_view what,
                       std::uint8_t colour, std::uint8_t paper = 0) {
    for (std::size_t i = 0; i < what.size(); ++i)
      frame[static_cast<std::size_t>(row)][static_cast<std::size_t>(column) + i] =
          Cell{what[i], colour, false, paper};
  };
  struct Case {
    const char* name;
    Kind kind;
    std::function<void(Frame&)> before;
    std::function<void(Frame&)> after;
    std::string bytes;
  };
  // The erase of 20 cells is chosen because the b after them must stay, which rules out an erase
  // to the end of the row.
  const std::vector<Case> cases = {
      {"a blank keeps the text colour it finds, only its background is set", xterm,
       [&](Frame& f) { text(f, 2, 0, U"ab", 2); }, [&](Frame& f) { text(f, 2, 1, U" ", 14, 1); },
       "\b\x1b[44m "},
      {"after the last column the next row's first cell needs no move (am, xenl)", xterm,
       [&](Frame&) {},
       [&](Frame& f) {
         // After x the terminal waits in the last column, and y itself brings the wrap to row 4,
         // column 0.
         text(f, 3, 79, U"x", 7);
         text(f, 4, 0, U"y", 7);
       },
       "\x1b[4;80Hxy"},
      {"nor with automatic margins alone", without_xenl, [&](Frame&) {},
       [&](Frame& f) {
         // Here the cursor has moved to row 4, column 0 as soon as x is written.
         text(f, 3, 79, U"x", 7);
         text(f, 4, 0, U"y", 7);
       },
       "\x1b[4;80Hxy"},
      {"without automatic margins the cursor is not trusted there", without_margins, [&](Frame&) {},
       [&](Frame& f) {
         // Here the cursor stays in the last column, so y needs a full move.
         text(f, 3, 79, U"x", 7);
         text(f, 4, 0, U"y", 7);
       },
       "\x1b[4;80Hx\x1b[5;1Hy"},
      {"rep for a run of an ASCII character", xterm, [&](Frame&) {},
       [&](Frame& f) { text(f, 5, 10, U"--------------------", 7); }, "\x1b[6;11H-\x1b[19b"},
      {"but never for a UTF-8 one", xterm, [&](Frame&) {},
       [&](Frame& f) { text(f, 5, 10, U"════════", 7); }, "\x1b[6;11H════════"},
      {"ech blanks a run in the middle of a row", xterm,
       [&](Frame& f) { text(f, 6, 0, U"aaaaaaaaaaaaaaaaaaaab", 7); },
       [&](Frame& f) { text(f, 6, 0, U"                    ", 7); }, "\r\x1b[20X"},
      {"a line feed and a column to the row below", xterm,
       [&](Frame& f) { text(f, 2, 10, U"a", 7); },
       [&](Frame& f) {
         // From column 11 a backspace returns to the a. After b a line feed keeps column 11, and
         // with the column move that makes 6 bytes, against 7 for a full move.
         text(f, 2, 10, U"b", 7);
         text(f, 3, 50, U"c", 7);
       },
       "\bb\n\x1b[51Gc"},
      {"a screen replaced by a shorter one: an erase first, then only the new text", xterm,
       [&](Frame& f) {
         for (int row = 3; row < 8; ++row)
           text(f, row, 10, U"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", 7);
       },
       [&](Frame& f) {
         // The erase has to come before the new text, or it would wipe it out. It may start in
         // column 0, since the ten cells before the old text are blank, which makes the carriage
         // return and row move enough.
         for (int row = 3; row < 8; ++row)
           text(f, row, 10, U"                              ", 7);
         text(f, 3, 30, U"ab", 7);
         text(f, 5, 30, U"cd", 7);
       },
       "\r\x1b[4d\x1b[J\x1b[31Gab\n\n\b\bcd"},
      {"a highlighted blank in reverse video without colours", colourless, [&](Frame&) {},
       [&](Frame& f) { text(f, 1, 1, U" ", 7, 1); }, "\n \x1b[7m "},
      {"line feeds and backspaces on a centred picture", centred,
       [&](Frame& f) { text(f, 0, 0, U"a", 7); },
       [&](Frame& f) {
         // A carriage return would go to the terminal's left edge, 26 columns before the picture,
         // so c is reached with two line feeds and two backspaces.
         text(f, 0, 1, U"b", 7);
         text(f, 2, 0, U"c", 7);
       },
       "b\n\n\b\bc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TerminalCodes codes = CodesOf(c.kind);
    TerminalWriter writer(codes, c.kind.depth);
    writer.Invalidate(c.kind.rows, c.kind.columns);
    Emulator terminal(c.kind);
    Frame frame = BlankFrame();
    c.before(frame);
    terminal.Feed(writer.Update(frame, 0, 0, false));
    c.after(frame);
    // Kept in a variable because a second call would return nothing: the writer already takes the
    // picture as shown.
    const std::string bytes = writer.Update(frame, 0, 0, false);
    EXPECT_EQ(bytes, c.bytes);
    terminal.Feed(bytes);
    ExpectShows(terminal, frame, c.kind.depth, codes.last_cell_scrolls);
  }
}

}  // namespace
}  // namespace quorva::console
