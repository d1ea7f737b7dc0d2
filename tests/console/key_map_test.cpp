/*
 * Checks the two ways a key arrives: as a character, or as a numeric function code compared with
 * the codes the caller passes in. Both end in the same Key values, with kNoCharacter for what
 * cannot be used.
 */
#include "console/key_map.hpp"

#include <gtest/gtest.h>

namespace quorva::console {
namespace {

TEST(KeyMap, TerminalCharactersBecomeTheProgramsKeys) {
  struct Case {
    char32_t read;
    Key expected;
  };
  // Terminals differ in what they send, so 13 and 10 both mean Enter, 8 and 127 both Backspace. A
  // surrogate (0xD800) and anything above 0x10FFFF are not characters.
  const Case cases[] = {
      {U'\r', kEnter},
      {U'\n', kEnter},
      {8, kBackspace},
      {127, kBackspace},
      {27, kEscape},
      {9, kTab},
      {U's', U's'},
      {U'S', U'S'},
      {U'è', U'è'},
      {U'Σ', U'Σ'},
      {1, 1},
      {0xD800, kNoCharacter},
      {0x110000, kNoCharacter},
      {0x10FFFF, 0x10FFFF},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<unsigned long>(c.read));
    EXPECT_EQ(KeyFromCharacter(c.read), c.expected);
  }
}

TEST(KeyMap, OnlyTheNamedFunctionAndArrowCodesKeepTheirName) {
  constexpr int kF1Code = 265, kUpCode = 259, kDownCode = 258;
  struct Case {
    int code;
    Key expected;
  };
  const Case cases[] = {
      {kF1Code, kF1},
      {kF1Code + 1, kF2},
      {kF1Code + 2, kF3},
      {kF1Code + 3, kNoCharacter},
      {kUpCode, kUp},
      {kDownCode, kDown},
      {kDownCode + 2, kNoCharacter},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const Key key = KeyFromFunctionCode(c.code, kF1Code, kUpCode, kDownCode);
    EXPECT_EQ(key, c.expected);
    // Named keys such as kF1 must also count as having no character, or they could be taken for
    // typed text.
    EXPECT_TRUE(HasNoCharacter(key));
  }
}

}  // namespace
}  // namespace quorva::console
