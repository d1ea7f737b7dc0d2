/*
 * Pins down how AsciiFallback turns one Unicode character into one ASCII character. A table fixes
 * the exact result for chosen characters, while loops over whole code ranges ask only for a
 * plausible one. A '?' is the mark for a character that has no substitute.
 */
#include "console/glyph_fallback.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace quorva::console {
namespace {

TEST(AsciiFallback, TheProgramsOwnCharactersStayReadable) {
  struct Case {
    char32_t ch;
    char expected;
  };
  const Case cases[] = {
      {U'─', '-'}, {U'│', '|'}, {U'═', '='},      {U'║', '|'}, {U'╔', '+'}, {U'╗', '+'},
      {U'╚', '+'}, {U'╝', '+'}, {U'╦', '+'},      {U'╩', '+'}, {U'╨', '+'}, {U'╬', '+'},
      {U'┌', '+'}, {U'┼', '+'}, {U'├', '+'},      {U'━', '-'}, {U'┃', '|'}, {U'è', 'e'},
      {U'é', 'e'}, {U'à', 'a'}, {U'ù', 'u'},      {U'ò', 'o'}, {U'ì', 'i'}, {U'È', 'E'},
      {U'À', 'A'}, {U'Ù', 'U'}, {U'Ò', 'O'},      {U'Ì', 'I'}, {U'É', 'E'}, {U'ä', 'a'},
      {U'ç', 'c'}, {U'Σ', 'S'}, {U'\u00A0', ' '},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<unsigned long>(c.ch));
    EXPECT_EQ(AsciiFallback(c.ch), c.expected);
  }
}

TEST(AsciiFallback, EveryBoxDrawingCharacterBecomesALineOrAJoint) {
  for (char32_t ch = 0x2500; ch <= 0x257F; ++ch) {
    SCOPED_TRACE(static_cast<unsigned long>(ch));
    // The find fails for '?', so a code point of the range left without a substitute is caught;
    // the slashes and the X leave room for the diagonals.
    EXPECT_NE(std::string_view("-=|+/\\X").find(AsciiFallback(ch)), std::string_view::npos);
  }
}

// Eighths 1 and 2 give '_', 3 to 5 give '=', and 6 to 8 give '#'.
TEST(AsciiFallback, ABarKeepsItsHeightInThreeSteps) {
  // The lower eighths of a cell, 1 to 8, then the lines of a chart from the top down.
  EXPECT_EQ(std::string({AsciiFallback(U'▁'), AsciiFallback(U'▂'), AsciiFallback(U'▃'),
                         AsciiFallback(U'▄'), AsciiFallback(U'▅'), AsciiFallback(U'▆'),
                         AsciiFallback(U'▇'), AsciiFallback(U'█')}),
            "__===###");
  EXPECT_EQ(std::string({AsciiFallback(U'▔'), AsciiFallback(U'━'), AsciiFallback(U'▁')}), "--_");
  for (char32_t ch = 0x2580; ch <= 0x259F; ++ch) {
    SCOPED_TRACE(static_cast<unsigned long>(ch));
    EXPECT_NE(AsciiFallback(ch), '?');
  }
}

TEST(AsciiFallback, PrintableAsciiIsKeptAndTheRestIsMarked) {
  // The loop includes '?' itself, so a '?' coming back does not by itself mean that the character
  // was unknown.
  for (char32_t ch = 0x20; ch < 0x7F; ++ch)
    EXPECT_EQ(AsciiFallback(ch), static_cast<char>(ch));
  // Control characters must not reach the terminal as they are, and a capital Σ has a substitute
  // while the small σ has none.
  for (const char32_t ch : {U'\0', U'\a', U'\t', U'\r', U'\x7F', U'\x9B', U'×', U'÷', U'→', U'≤',
                            U'σ', U'\uFFFD', U'\U0001F600'}) {
    SCOPED_TRACE(static_cast<unsigned long>(ch));
    EXPECT_EQ(AsciiFallback(ch), '?');
  }
}

}  // namespace
}  // namespace quorva::console
