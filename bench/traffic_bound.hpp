#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "console/palette.hpp"
#include "console/render_diff.hpp"
#include "console/terminal_writer.hpp"

namespace quorva::bench {

// A terminal as the bound calculator sees it: its codes (from terminfo), its size and colours.
struct BoundTerminal {
  console::TerminalCodes codes;
  std::string original_pair;  // op: both colours back to the terminal's own
  int rows = console::kRows;
  int columns = console::kColumns;
  console::ColourDepth depth = console::ColourDepth::kSixteen;
};

// Where the terminal's cursor is and what style it is in, in terminal coordinates.
struct BoundStart {
  int row = 0;
  int column = 0;
  bool wrap_pending = false;
  console::TerminalStyle style;
};

struct BoundPlace {
  int row;  // in the picture
  int column;
};

struct Bound {
  std::size_t bytes = 0;
  std::string stream;  // a stream of exactly that length that draws the change
};

// The least bytes that bring a terminal showing `before` (centred, black around it) to `after`
// with the cursor left at `park` (none: anywhere), by a dynamic programme over the cells in row
// order. Its state is the next cell, whether the cursor waits to wrap and the current style; its
// steps are writing a cell (changed or not, a blank needing only its background), rep of an
// ASCII run, el and ed and ech where they paint the background (bce), and the cheapest jump of
// cup, hpa, vpa, cuf, cub, cuu, cud, cr, bare line feeds and backspaces, alone or a vertical one
// with a horizontal one; colours from setaf, setab, sgr0, op and the attributes.
Bound LeastBytes(const BoundTerminal& terminal, const console::Frame& before,
                 const console::Frame& after, const BoundStart& start,
                 const std::optional<BoundPlace>& park);

}  // namespace quorva::bench
