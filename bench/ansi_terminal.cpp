/*
 * Keeps a grid of cells, a cursor and a current style, and changes them as a terminal does when it
 * receives bytes. Feed decodes the bytes, sends plain characters to Print and CSI sequences to
 * Control, which passes colours and attributes on to Sgr. The style set there applies to later
 * prints, and its background to erases and scrolls as well. A wrap held back at the right margin
 * is shared state that most cursor moves cancel. Differs then compares the grid with an expected
 * frame; it ignores trouble(), which a caller has to check separately.
 */
#include "bench/ansi_terminal.hpp"

#include <algorithm>
#include <cstddef>

namespace quorva::bench {

using console::TerminalStyle;

AnsiTerminal::AnsiTerminal(int rows, int columns, bool background_erase, bool automatic_margins,
                           bool newline_glitch)
    : rows_(rows),
      columns_(columns),
      background_erase_(background_erase),
      automatic_margins_(automatic_margins),
      newline_glitch_(newline_glitch),
      cells_(static_cast<std::size_t>(rows * columns)),
      region_bottom_(rows - 1) {}

// Works on a copy of the region, since source and target rows overlap. Row r takes row r + count:
// with count 1 the first row gets the second and the last becomes blank, with -1 the reverse. A
// count beyond the region's height blanks it all.
void AnsiTerminal::Scroll(int count) {
  const int height = region_bottom_ - region_top_ + 1;
  std::vector<Shown> rows(cells_.begin() + region_top_ * columns_,
                          cells_.begin() + (region_bottom_ + 1) * columns_);
  for (int r = 0; r < height; ++r) {
    const int from = r + count;
    for (int c = 0; c < columns_; ++c) {
      At(region_top_ + r, c) =
          from >= 0 && from < height
              ? rows[static_cast<std::size_t>(from * columns_ + c)]
              : Shown{U' ', TerminalStyle{-1, background_erase_ ? style_.background : short{-1},
                                          false, false, false}};
    }
  }
}

// Scrolls only on the last row of the region. Below the region the cursor moves down until the
// bottom of the screen, where a further line feed is noted and changes nothing.
void AnsiTerminal::LineFeed() {
  if (row_ == region_bottom_) {
    if (region_top_ == 0 && region_bottom_ == rows_ - 1) Note("scrolled the whole screen");
    Scroll(1);
  } else if (row_ + 1 < rows_) {
    ++row_;
  } else {
    Note("line feed at the bottom");
  }
}

AnsiTerminal::Shown& AnsiTerminal::At(int row, int column) {
  return cells_[static_cast<std::size_t>(row * columns_ + column)];
}

const AnsiTerminal::Shown& AnsiTerminal::At(int row, int column) const {
  return cells_[static_cast<std::size_t>(row * columns_ + column)];
}

void AnsiTerminal::Note(const std::string& what) {
  // The limit is tested before adding, so the entry that crosses 200 characters is kept whole and
  // later ones are dropped.
  if (trouble_.size() < 200) trouble_ += what + "; ";
}

// Blanks the cells from `from` up to but not including `to`, clipped to the row. Bold, blink and
// reverse are never carried into erased cells; the background is, but only with background colour
// erase.
void AnsiTerminal::EraseCells(int row, int from, int to) {
  TerminalStyle paper;
  if (background_erase_) paper.background = style_.background;
  for (int c = std::max(from, 0); c < std::min(to, columns_); ++c)
    At(row, c) = Shown{U' ', paper};
}

void AnsiTerminal::Print(char32_t ch) {
  // The wrap left over from a character in the last column happens only now, when another one
  // arrives. On 80 columns the 80th character leaves the cursor in column 79, and the 81st goes to
  // column 0 of the next row.
  if (pending_) {
    pending_ = false;
    if (row_ + 1 >= rows_) {
      Note("wrapped past the bottom");
      return;
    }
    ++row_;
    column_ = 0;
  }
  At(row_, column_) = Shown{ch, style_};
  // Remembered for the repeat sequence, CSI b.
  last_ = ch;
  if (column_ + 1 < columns_) {
    ++column_;
  } else if (automatic_margins_ && newline_glitch_) {
    // With the newline glitch the cursor stays put and the wrap waits. Without it the cursor moves
    // on at once, and without automatic margins it stays, so the next character overwrites this
    // cell.
    pending_ = true;
  } else if (automatic_margins_) {
    if (row_ + 1 >= rows_) {
      Note("the last cell scrolled");
      return;
    }
    ++row_;
    column_ = 0;
  }
}

void AnsiTerminal::Feed(std::string_view bytes) {
  // Each call is decoded and parsed on its own, so a sequence must arrive whole. An ESC that ends
  // the text is noted as control 27.
  const std::u32string text = console::DecodeUtf8(bytes);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t ch = text[i];
    if (ch == U'\r') {
      column_ = 0;
      pending_ = false;
    } else if (ch == U'\n') {
      pending_ = false;
      LineFeed();
    } else if (ch == U'\b') {
      pending_ = false;
      column_ = std::max(column_ - 1, 0);
    } else if (ch == U'\t') {
      pending_ = false;
      // Tab stops lie every 8 columns: from column 10 the cursor goes to (10 / 8 + 1) * 8 = 16, or
      // to the last column if that is nearer.
      column_ = std::min((column_ / 8 + 1) * 8, columns_ - 1);
    } else if (ch == 0x07 || ch == 0x0e || ch == 0x0f) {
      // bell, character sets
    } else if (ch == 0x1b && i + 1 < text.size()) {
      const char32_t next = text[++i];
      if (next == U'[') {
        char private_mark = 0;
        std::vector<int> parameters;
        // -1 marks an omitted parameter, which is not the same as 0: "5;;7" gives 5, -1, 7.
        int value = -1;
        while (++i < text.size() && (text[i] < U'@' || text[i] > U'~')) {
          const char32_t p = text[i];
          if (p == U'?' || p == U'>' || p == U'=') {
            private_mark = static_cast<char>(p);
          } else if (p >= U'0' && p <= U'9') {
            value = (value < 0 ? 0 : value * 10) + static_cast<int>(p - U'0');
          } else if (p == U';') {
            parameters.push_back(value);
            value = -1;
          }
        }
        // The last parameter has no semicolon after it and is added here. A sequence without
        // parameters thus yields a single -1.
        parameters.push_back(value);
        if (i < text.size()) Control(private_mark, parameters, static_cast<char>(text[i]));
      } else if (next == U'(' || next == U')') {
        ++i;  // character set designation
      } else if (next == U']' || next == U'_' || next == U'P') {
        // Strings up to BEL or ST: titles, markers.
        while (++i < text.size() && text[i] != 0x07 &&
               !(text[i] == 0x1b && i + 1 < text.size() && text[i + 1] == U'\\')) {
        }
        // When the string ended with ESC and a backslash, the index stands on the ESC; this step
        // skips the backslash, which would otherwise be printed.
        if (i < text.size() && text[i] == 0x1b) ++i;
      } else if (next == U'7') {
        saved_row_ = row_;
        saved_column_ = column_;
      } else if (next == U'8') {
        row_ = saved_row_;
        column_ = saved_column_;
        pending_ = false;
      } else if (next == U'M') {
        pending_ = false;
        // The reverse of a line feed: on the region's top row the contents move down instead of
        // the cursor moving up.
        if (row_ == region_top_) {
          Scroll(-1);
        } else if (row_ > 0) {
          --row_;
        }
      } else if (next == U'D') {
        pending_ = false;
        LineFeed();
      } else if (next == U'=' || next == U'>') {
        // keypad modes
      } else {
        Note("ESC " + std::string(1, static_cast<char>(next)));
      }
    } else if (ch < U' ') {
      Note("control " + std::to_string(static_cast<int>(ch)));
    } else {
      Print(ch);
    }
  }
}

void AnsiTerminal::Control(char private_mark, const std::vector<int>& parameters, char final_byte) {
  // An absent or omitted parameter takes the fallback. Where the fallback is 1, an explicit 0 also
  // counts as 1, so "CSI 0 A" still moves up one row.
  const auto number = [&](std::size_t index, int fallback) {
    if (index >= parameters.size() || parameters[index] < 0) return fallback;
    return parameters[index] == 0 && fallback == 1 ? 1 : parameters[index];
  };
  if (private_mark != 0) {
    // Private modes: the alternate screen starts blank; the others change no cell.
    if ((final_byte == 'h' || final_byte == 'l') && number(0, 0) == 1049) {
      for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < columns_; ++c)
          At(r, c) = Shown{};
    }
    return;
  }
  // Cancelling the pending wrap is the default. The cases that leave the cursor alone, such as
  // colours, put it back, so that a style change after the last column does not lose the wrap.
  const bool was_pending = pending_;
  pending_ = false;
  switch (final_byte) {
    case 'H':
    case 'f':
      // Parameters count from 1 and the grid from 0; positions outside the screen are pulled to
      // its edge.
      row_ = std::clamp(number(0, 1) - 1, 0, rows_ - 1);
      column_ = std::clamp(number(1, 1) - 1, 0, columns_ - 1);
      break;
    case 'G':
    case '`':
      column_ = std::clamp(number(0, 1) - 1, 0, columns_ - 1);
      break;
    case 'd':
      row_ = std::clamp(number(0, 1) - 1, 0, rows_ - 1);
      break;
    case 'A':
      row_ = std::max(row_ - number(0, 1), 0);
      break;
    case 'B':
      row_ = std::min(row_ + number(0, 1), rows_ - 1);
      break;
    case 'C':
      column_ = std::min(column_ + number(0, 1), columns_ - 1);
      break;
    case 'D':
      column_ = std::max(column_ - number(0, 1), 0);
      break;
    case 'K': {
      const int mode = number(0, 0);
      if (mode == 0) EraseCells(row_, column_, columns_);
      // The cell under the cursor belongs to the erased part, hence the + 1 for the exclusive end.
      if (mode == 1) EraseCells(row_, 0, column_ + 1);
      if (mode == 2) EraseCells(row_, 0, columns_);
      break;
    }
    case 'J': {
      const int mode = number(0, 0);
      if (mode == 0) {
        EraseCells(row_, column_, columns_);
        for (int r = row_ + 1; r < rows_; ++r)
          EraseCells(r, 0, columns_);
      } else if (mode == 1) {
        for (int r = 0; r < row_; ++r)
          EraseCells(r, 0, columns_);
        EraseCells(row_, 0, column_ + 1);
      } else {
        for (int r = 0; r < rows_; ++r)
          EraseCells(r, 0, columns_);
      }
      break;
    }
    case 'X':
      EraseCells(row_, column_, column_ + number(0, 1));
      break;
    case 'b':
      // The repeats go through Print, which needs the pending wrap to start on the next row when
      // the original character filled the last column.
      pending_ = was_pending;
      for (int n = number(0, 1); n > 0; --n)
        Print(last_);
      break;
    case '@': {
      const int count = std::min(number(0, 1), columns_ - column_);
      // Runs from right to left so that no cell is overwritten before it has been copied. On 80
      // columns, with the cursor at 70 and a count of 3, cells 70 to 76 move to 73 to 79, and 70
      // to 72 become blank.
      for (int c = columns_ - 1; c >= column_ + count; --c)
        At(row_, c) = At(row_, c - count);
      EraseCells(row_, column_, column_ + count);
      break;
    }
    case 'P': {
      const int count = std::min(number(0, 1), columns_ - column_);
      // Runs from left to right for the same reason: in that example cells 73 to 79 move to 70 to
      // 76, and 77 to 79 become blank.
      for (int c = column_; c + count < columns_; ++c)
        At(row_, c) = At(row_, c + count);
      EraseCells(row_, columns_ - count, columns_);
      break;
    }
    case 'm':
      pending_ = was_pending;
      Sgr(parameters);
      break;
    case 'r':
      region_top_ = std::clamp(number(0, 1) - 1, 0, rows_ - 1);
      // An omitted bottom means the last row, and the bottom is never above the top, so the region
      // has at least one row.
      region_bottom_ = std::clamp(number(1, rows_) - 1, region_top_, rows_ - 1);
      row_ = column_ = 0;
      break;
    case 'S':
      Scroll(number(0, 1));
      break;
    case 'T':
      Scroll(-number(0, 1));
      break;
    case 's':
      saved_row_ = row_;
      saved_column_ = column_;
      break;
    case 'u':
      row_ = saved_row_;
      column_ = saved_column_;
      break;
    case 't':
    case 'n':
    case 'c':
    case 'q':
      pending_ = was_pending;
      break;
    case 'h':
    case 'l':
      pending_ = was_pending;
      // Print overwrites and never shifts the rest of the row, so insert mode is noted as trouble.
      if (final_byte == 'h' && number(0, 0) == 4) Note("insert mode");
      break;
    default:
      Note(std::string("CSI ") + final_byte);
  }
}

void AnsiTerminal::Sgr(const std::vector<int>& parameters) {
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    // An omitted parameter counts as 0, so a bare "CSI m" resets the style.
    const int code = parameters[i] < 0 ? 0 : parameters[i];
    if (code == 0) {
      style_ = TerminalStyle{};
    } else if (code == 1) {
      style_.bold = true;
    } else if (code == 5) {
      style_.blink = true;
    } else if (code == 7) {
      style_.reverse = true;
    } else if (code == 22) {
      style_.bold = false;
    } else if (code == 25) {
      style_.blink = false;
    } else if (code == 27) {
      style_.reverse = false;
    } else if (code >= 30 && code <= 37) {
      style_.foreground = static_cast<short>(code - 30);
    } else if (code >= 40 && code <= 47) {
      style_.background = static_cast<short>(code - 40);
    } else if (code >= 90 && code <= 97) {
      // The bright colours follow the eight normal ones: 94 becomes 94 - 90 + 8 = 12.
      style_.foreground = static_cast<short>(code - 90 + 8);
    } else if (code >= 100 && code <= 107) {
      style_.background = static_cast<short>(code - 100 + 8);
    } else if (code == 39) {
      style_.foreground = -1;
    } else if (code == 49) {
      style_.background = -1;
    } else if ((code == 38 || code == 48) && i + 2 < parameters.size() && parameters[i + 1] == 5) {
      const auto colour = static_cast<short>(parameters[i + 2]);
      (code == 38 ? style_.foreground : style_.background) = colour;
      // Skips the two parameters just used. Otherwise the 5 in "38;5;12" would be taken as blink
      // and the 12 as an unknown code.
      i += 2;
    } else {
      Note("SGR " + std::to_string(code));
    }
  }
}

std::string AnsiTerminal::Differs(const console::Frame& frame, console::ColourDepth depth) const {
  // The frame is centred: 25 rows in a terminal of 43 start at row (43 - 25) / 2 = 9.
  const int top = (rows_ - console::kRows) / 2;
  const int left = (columns_ - console::kColumns) / 2;
  for (int r = 0; r < rows_; ++r) {
    for (int c = 0; c < columns_; ++c) {
      const Shown& got = At(r, c);
      const int pr = r - top;
      const int pc = c - left;
      const std::string where = "row " + std::to_string(r) + " column " + std::to_string(c);
      if (pr < 0 || pr >= console::kRows || pc < 0 || pc >= console::kColumns) {
        // The margin needs an explicit black background, 0; the terminal's default, -1, counts as
        // a difference.
        if (got.ch != U' ' || got.style.background != 0 || got.style.reverse) {
          return "margin " + where;
        }
        continue;
      }
      const console::Cell& cell = frame[static_cast<std::size_t>(pr)][static_cast<std::size_t>(pc)];
      const TerminalStyle want = console::StyleFor(cell, depth);
      if (got.ch != cell.ch) return "character at " + where;
      // Checked for blanks too, because the background and reverse show even where there is no
      // character. The remaining attributes are compared below only for cells with a visible
      // character.
      if (got.style.background != want.background || got.style.reverse != want.reverse) {
        return "background at " + where;
      }
      if (cell.ch != U' ' && !(got.style == want)) return "colours at " + where;
    }
  }
  return {};
}

}  // namespace quorva::bench
