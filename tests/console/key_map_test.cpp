#include "console/key_map.hpp"

#include <gtest/gtest.h>

namespace quorva::console {
namespace {

TEST(KeyMap, TerminalCharactersBecomeTheProgramsKeys) {
  struct Case {
    char32_t read;
    Key expected;
  };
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

}  // namespace
}  // namespace quorva::console
