/*
 * Checks how a screen cell's colours and blink become a terminal style, and how colour pairs are
 * numbered. DepthFor picks one of three depths from what the terminal offers, and StyleFor gives
 * up brightness or colour to fit that depth. PairTable then hands out a number for each foreground
 * and background, and remembers it for the next request.
 */
#include "console/palette.hpp"

#include <gtest/gtest.h>

#include <set>

namespace quorva::console {
namespace {

// Text palette (blue first) against curses numbering (red first), bright forms 8 above.
TEST(Palette, SixteenColoursKeepEveryColourOfThePalette) {
  // The two numberings swap the bits for blue and red and keep green and brightness: colour 3
  // (binary 011) becomes 6 (110), and 11 becomes 14.
  const short expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int colour = 0; colour < 16; ++colour) {
    SCOPED_TRACE(colour);
    // Foreground and background add up to 15 and so are never equal, which exposes a mix-up of the
    // two.
    const Cell cell{U'x', static_cast<std::uint8_t>(colour), false,
                    static_cast<std::uint8_t>(15 - colour)};
    const TerminalStyle style = StyleFor(cell, ColourDepth::kSixteen);
    EXPECT_EQ(style.foreground, expected[colour]);
    EXPECT_EQ(style.background, expected[15 - colour]);
    EXPECT_FALSE(style.bold);
    EXPECT_FALSE(style.reverse);
  }
}

TEST(Palette, EightColoursShowBrightForegroundsAsBold) {
  struct Case {
    int foreground, background;
    TerminalStyle expected;
  };
  // Brightness is the 8 in the colour: 14 is 8 + 6, and 6 maps to 3 with bold added. Bold affects
  // only the foreground, so background 9 falls back to 1, which maps to 4.
  const Case cases[] = {
      {2, 0, {2, 0, false, false, false}},  // green text
      {14, 0, {3, 0, true, false, false}},  // yellow: bold brown
      {11, 0, {6, 0, true, false, false}},  // light cyan
      {12, 0, {1, 0, true, false, false}},  // light red
      {8, 0, {0, 0, true, false, false}},   // dark grey: bold black
      {15, 9, {7, 4, true, false, false}},  // a bright background loses its brightness
      {7, 1, {7, 4, false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.foreground << " on " << c.background);
    const Cell cell{U'x', static_cast<std::uint8_t>(c.foreground), false,
                    static_cast<std::uint8_t>(c.background)};
    EXPECT_EQ(StyleFor(cell, ColourDepth::kEight), c.expected);
  }
}

TEST(Palette, WithoutColoursOnlyAttributesRemain) {
  EXPECT_EQ(StyleFor(Cell{U'x', 2, false, 0}, ColourDepth::kNone),
            (TerminalStyle{-1, -1, false, false, false}));
  EXPECT_EQ(StyleFor(Cell{U'x', 15, false, 0}, ColourDepth::kNone),
            (TerminalStyle{-1, -1, true, false, false}));
  // Colour -1 means none is set. The bright foreground 14 survives as bold, and the background,
  // being other than 0, as reverse, the last field.
  EXPECT_EQ(StyleFor(Cell{U'x', 14, false, 1}, ColourDepth::kNone),
            (TerminalStyle{-1, -1, true, false, true}));
}

TEST(Palette, BlinkSurvivesEveryDepth) {
  // Colour 139 (input errors) is light red + blink, 130 ("STO PENSANDO") green + blink.
  for (const ColourDepth depth : {ColourDepth::kSixteen, ColourDepth::kEight, ColourDepth::kNone}) {
    EXPECT_TRUE(StyleFor(Cell{U'x', 11, true, 0}, depth).blink);
    EXPECT_TRUE(StyleFor(Cell{U'x', 2, true, 0}, depth).blink);
    // Guards against a style that blinks regardless of the cell.
    EXPECT_FALSE(StyleFor(Cell{U'x', 2, false, 0}, depth).blink);
  }
}

TEST(Palette, DepthFollowsTheTerminal) {
  // A terminal without colour support gets none, whatever count it reports. The steps lie at 8 and
  // 16, so 15 colours are still treated as eight.
  EXPECT_EQ(DepthFor(false, 256), ColourDepth::kNone);
  EXPECT_EQ(DepthFor(true, 0), ColourDepth::kNone);
  EXPECT_EQ(DepthFor(true, 8), ColourDepth::kEight);
  EXPECT_EQ(DepthFor(true, 15), ColourDepth::kEight);
  EXPECT_EQ(DepthFor(true, 16), ColourDepth::kSixteen);
  EXPECT_EQ(DepthFor(true, 256), ColourDepth::kSixteen);
}

TEST(PairTable, HandsOutEachCombinationOnceAndReusesIt) {
  PairTable pairs(64);
  const auto green = pairs.Find(2, 0);
  const auto yellow = pairs.Find(11, 0);
  EXPECT_TRUE(green.fresh);
  EXPECT_TRUE(yellow.fresh);
  // Pair 0 is the terminal's default in curses and cannot be redefined, so it is never handed out
  // as a new pair.
  EXPECT_NE(green.pair, 0);
  EXPECT_NE(yellow.pair, 0);
  EXPECT_NE(green.pair, yellow.pair);
  const auto again = pairs.Find(2, 0);
  EXPECT_EQ(again.pair, green.pair);
  EXPECT_FALSE(again.fresh);
  // Same colours the other way round are another pair.
  EXPECT_NE(pairs.Find(0, 2).pair, green.pair);
}

TEST(PairTable, FallsBackToTheDefaultPairWhenTheTerminalRunsOut) {
  // The size counts pair 0 as well, so a table of 3 has two pairs to give.
  PairTable pairs(3);  // pairs 1 and 2 usable
  EXPECT_EQ(pairs.Find(1, 0).pair, 1);
  EXPECT_EQ(pairs.Find(2, 0).pair, 2);
  const auto none = pairs.Find(3, 0);
  EXPECT_EQ(none.pair, 0);
  // Not fresh, so a caller that defines fresh pairs will leave pair 0 alone.
  EXPECT_FALSE(none.fresh);
  EXPECT_EQ(pairs.Find(1, 0).pair, 1);  // the old ones stay
  PairTable no_pairs(0);
  EXPECT_EQ(no_pairs.Find(1, 0).pair, 0);
}

TEST(PairTable, EveryCombinationOfSixteenColoursFitsWithoutReuse) {
  // 16 x 16 combinations make 256 pairs, plus the reserved pair 0.
  PairTable pairs(257);
  std::set<short> seen;
  for (short fg = 0; fg < 16; ++fg) {
    for (short bg = 0; bg < 16; ++bg) {
      const auto found = pairs.Find(fg, bg);
      ASSERT_TRUE(found.fresh);
      // The insertion fails on a number already seen, so 256 successes within 1 to 256 mean that
      // each number is used once.
      EXPECT_TRUE(seen.insert(found.pair).second);
      EXPECT_GE(found.pair, 1);
      EXPECT_LE(found.pair, 256);
    }
  }
}

}  // namespace
}  // namespace quorva::console
