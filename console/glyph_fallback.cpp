#include "console/glyph_fallback.hpp"

#include <string_view>

namespace quorva::console {

namespace {

// U+00C0 to U+00FF: the letters of Latin-1 without their marks; '?' for × ÷ Þ þ.
constexpr std::string_view kLatinLetters =
    "AAAAAAACEEEEIIII"
    "DNOOOOO?OUUUUY?s"
    "aaaaaaaceeeeiiii"
    "dnooooo?ouuuuy?y";

// U+2500 to U+257F: lines by their direction (double horizontal as '='), every corner, tee and
// cross as '+'.
constexpr std::string_view kBoxDrawing =
    "--||--||--||"                                                      // 2500-250B
    "++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++"  // 250C-254B
    "--||"                                                              // 254C-254F
    "=|"                                                                // 2550-2551
    "+++++++++++++++++++++++++++"                                       // 2552-256C
    "++++"                                                              // 256D-2570
    "/\\X"                                                              // 2571-2573
    "-|-|-|-|-|-|";                                                     // 2574-257F

// U+2580 to U+259F: the blocks by how much of the cell they fill, from '_' to '#'.
constexpr std::string_view kBlockElements =
    "\"__===###"   // 2580-2588: upper half, lower eighths
    "###||||"      // 2589-258F: left blocks
    "|:%#-|"       // 2590-2595: right half, shades, upper and right eighths
    "..'#%##'%#";  // 2596-259F: quadrants

static_assert(kLatinLetters.size() == 0x40);
static_assert(kBoxDrawing.size() == 0x80);
static_assert(kBlockElements.size() == 0x20);

}  // namespace

char AsciiFallback(char32_t ch) {
  if (ch >= 0x20 && ch < 0x7F) return static_cast<char>(ch);
  if (ch == 0xA0) return ' ';
  if (ch >= 0xC0 && ch <= 0xFF) return kLatinLetters[ch - 0xC0];
  if (ch >= 0x2500 && ch <= 0x257F) return kBoxDrawing[ch - 0x2500];
  if (ch >= 0x2580 && ch <= 0x259F) return kBlockElements[ch - 0x2580];
  if (ch == U'Σ') return 'S';
  return '?';
}

}  // namespace quorva::console
