/*
 * Feeds short key scripts to ParseKeyFile and compares the keys it returns: line breaks and lines
 * starting with # give no key, while names in angle brackets match in any case.
 */
#include "app/key_file.hpp"

#include <gtest/gtest.h>

#include "console/key.hpp"

namespace quorva::app {
namespace {

TEST(KeyFile, CharactersNamedKeysCommentsAndLineEnds) {
  struct Case {
    std::string_view text;
    std::u32string keys;
  };
  // The literal becomes a string first, so that + appends kNoCharacter as one more key.
  const std::u32string named = std::u32string(U"\x1b\b\t") + console::kNoCharacter + U"<>";
  const Case cases[] = {
      {"xsm1000<Enter>5<enter>\n10<ENTER>", U"xsm1000\r5\r10\r"},
      {"# a comment\r\nab\r\n# another\ncd", U"abcd"},
      {"a # not a comment", U"a # not a comment"},
      {"<Esc><BS><Tab><Key><Lt>>", named},
      {"<F1><f2><F3><Up><DOWN>",
       {console::kF1, console::kF2, console::kF3, console::kUp, console::kDown}},
      {"è Σ", U"è Σ"},
      {"", U""},
  };
  for (const Case& c : cases) {
    const KeyFile parsed = ParseKeyFile(c.text);
    EXPECT_FALSE(parsed.error) << c.text << ": " << parsed.error.value_or("");
    EXPECT_EQ(parsed.keys, c.keys) << c.text;
  }
}

TEST(KeyFile, AnUnknownNameOrAnUnclosedAngleIsAnErrorWithItsLine) {
  // Two line breaks precede each fault, so the empty line must be counted to reach "riga 3:"; the
  // last text fails on a byte that is not valid UTF-8.
  for (const std::string_view text : {"ab\n\ncd<Entr>", "ab\n\n<Enter", "ab\n\n\xff"}) {
    const KeyFile parsed = ParseKeyFile(text);
    ASSERT_TRUE(parsed.error) << text;
    EXPECT_EQ(parsed.error->rfind("riga 3:", 0), 0u) << *parsed.error;
  }
}

}  // namespace
}  // namespace quorva::app
