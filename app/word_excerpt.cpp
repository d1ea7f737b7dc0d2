#include "app/word_excerpt.hpp"

#include <cstdio>

namespace quorva::app {
namespace {

std::string Visible(unsigned value) {
  char text[8];
  std::snprintf(text, sizeof text, "\\x%02X", value);
  return text;
}

// The length of the UTF-8 sequence at the start of `rest`, or 0 when it is not one; `code` gets
// its character.
std::size_t SequenceAt(std::string_view rest, char32_t& code) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(rest[i]); };
  const unsigned lead = byte(0);
  std::size_t length = 0;
  if (lead < 0x80) {
    code = lead;
    return 1;
  }
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
  } else {
    return 0;
  }
  if (rest.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(i) & 0x3F);
  }
  // Overlong forms, surrogates and values past Unicode are no characters.
  const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < least[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return 0;
  return length;
}

}  // namespace

std::string Excerpt(std::string_view word) {
  std::string out;
  std::size_t characters = 0;
  while (!word.empty()) {
    if (characters == kExcerptLength) return out + "…";
    char32_t code = 0;
    const std::size_t length = SequenceAt(word, code);
    // C0, DEL and C1 controls would act on a terminal; a stray byte is shown as itself.
    if (length == 0) {
      out += Visible(static_cast<unsigned char>(word[0]));
    } else if (code < 0x20 || (code >= 0x7F && code < 0xA0)) {
      out += Visible(static_cast<unsigned>(code));
    } else {
      out.append(word.substr(0, length));
    }
    word.remove_prefix(length == 0 ? 1 : length);
    ++characters;
  }
  return out;
}

}  // namespace quorva::app
