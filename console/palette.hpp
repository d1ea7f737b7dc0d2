#pragma once

#include <algorithm>
#include <array>
#include <climits>
#include <map>
#include <utility>

#include "console/screen.hpp"

namespace quorva::console {

// How many colours the terminal offers, as far as the palette cares.
enum class ColourDepth { kNone, kEight, kSixteen };

constexpr ColourDepth DepthFor(bool has_colours, int colours) {
  if (!has_colours || colours < 8) return ColourDepth::kNone;
  return colours >= 16 ? ColourDepth::kSixteen : ColourDepth::kEight;
}

// Terminal colour numbers (curses order: 0 black, 1 red, 2 green, 3 yellow, 4 blue, 5 magenta,
// 6 cyan, 7 white; 8-15 their bright forms) of the eight dark colours of the text palette, whose
// order is blue-first: 0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta, 6 brown, 7 grey.
inline constexpr std::array<short, 8> kTerminalColourOf = {0, 4, 2, 6, 1, 5, 3, 7};

// The terminal colour of a palette colour (0-15) on a terminal with at least 16 colours.
constexpr short TerminalColour(int palette_colour) {
  const int dark = palette_colour & 7;
  const int bright = (palette_colour & 8) != 0 ? 8 : 0;
  return static_cast<short>(kTerminalColourOf[static_cast<std::size_t>(dark)] + bright);
}

// What the terminal is told for one cell. Colours are -1 on a terminal without colours.
struct TerminalStyle {
  short foreground = -1;
  short background = -1;
  bool bold = false;
  bool blink = false;
  bool reverse = false;

  friend bool operator==(const TerminalStyle&, const TerminalStyle&) = default;
};

// Sixteen colours are used as they are; on eight, a bright foreground becomes bold and a bright
// background loses its brightness; without colours, bright text is bold and a coloured
// background is shown in reverse video so that highlighted cells stay visible.
constexpr TerminalStyle StyleFor(const Cell& cell, ColourDepth depth) {
  const int foreground = cell.foreground & 15;
  const int background = cell.background & 15;
  TerminalStyle style;
  style.blink = cell.blink;
  switch (depth) {
    case ColourDepth::kSixteen:
      style.foreground = TerminalColour(foreground);
      style.background = TerminalColour(background);
      break;
    case ColourDepth::kEight:
      style.foreground = TerminalColour(foreground & 7);
      style.background = TerminalColour(background & 7);
      style.bold = foreground >= 8;
      break;
    case ColourDepth::kNone:
      style.bold = foreground >= 8;
      style.reverse = background != 0;
      break;
  }
  return style;
}

// Colour pairs handed out as (foreground, background) combinations are first met, because a
// terminal may offer few of them. Pair 0 (the terminal's own colours) stands in when they run out.
class PairTable {
 public:
  explicit PairTable(int pair_count) : limit_(std::min(pair_count, SHRT_MAX)) {}

  struct Lookup {
    short pair = 0;
    bool fresh = false;  // the caller has to define the pair before using it
  };

  Lookup Find(short foreground, short background) {
    const auto key = std::make_pair(foreground, background);
    if (const auto found = pairs_.find(key); found != pairs_.end()) return {found->second, false};
    if (next_ >= limit_) return {0, false};
    const short pair = static_cast<short>(next_++);
    pairs_.emplace(key, pair);
    return {pair, true};
  }

 private:
  std::map<std::pair<short, short>, short> pairs_;
  int limit_;
  int next_ = 1;
};

}  // namespace quorva::console
