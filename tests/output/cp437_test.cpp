/*
 * Checks that UTF-8 text becomes single CP437 bytes, with one question mark for a character the
 * code page lacks, and that bytes survive decoding and encoding again.
 */
#include "output/cp437.hpp"

#include <gtest/gtest.h>

namespace quorva::output {
namespace {

TEST(Cp437, EncodesTheCharactersTheProgramWrites) {
  struct Case {
    const char* utf8;
    const char* bytes;
  };
  const Case cases[] = {
      {"abc 123", "abc 123"},
      {"è", "\x8A"},
      {"à", "\x85"},
      {"ù", "\x97"},
      {"ò", "\x95"},
      {"ì", "\x8D"},
      {"é", "\x82"},
      {"Σ", "\xE4"},
      {"─", "\xC4"},
      {"═", "\xCD"},
      {"║", "\xBA"},
      {"╔", "\xC9"},
      {"╗", "\xBB"},
      {"╚", "\xC8"},
      {"╝", "\xBC"},
      {"╦", "\xCB"},
      {"╩", "\xCA"},
      {"╠", "\xCC"},
      {"╣", "\xB9"},
      {"╨", "\xD0"},
      {"€", "?"},
      {"ж", "?"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(EncodeCp437(c.utf8), c.bytes);
  }
}

TEST(Cp437, EveryByteRoundTrips) {
  std::string all;
  for (int b = 1; b < 256; ++b)
    all.push_back(static_cast<char>(b));
  // Equality needs DecodeCp437 to give each byte from 1 to 255 a character of its own; two bytes
  // sharing one would come back alike.
  EXPECT_EQ(EncodeCp437(DecodeCp437(all)), all);
}

}  // namespace
}  // namespace quorva::output
