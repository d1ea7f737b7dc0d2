/*
 * Converts text between UTF-8 bytes and UTF-32 code points, keeping no state between calls.
 * Decoding reports no error: a byte that starts no complete sequence comes out as U+FFFD. The
 * string encoder joins the results of the single-character one, which also gives U+FFFD for values
 * above U+10FFFF.
 */
#include <string>

#include "console/screen.hpp"

namespace quorva::console {

std::u32string DecodeUtf8(std::string_view utf8) {
  std::u32string out;
  // Each pass consumes at least one byte and adds one code point, so the byte count is an upper
  // bound.
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    int extra = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
      cp = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      extra = 1;
      cp = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2;
      cp = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3;
      cp = lead & 0x07u;
    } else {
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    bool valid = i + static_cast<std::size_t>(extra) < utf8.size();
    for (int k = 1; valid && k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) {
        valid = false;
      } else {
        // For E2 82 AC, cp goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (next & 0x3Fu);
      }
    }
    if (!valid) {
      out.push_back(U'\uFFFD');
      // Skips the lead alone, so a character that follows a broken sequence is still read; a
      // cut-off E2 82 gives two U+FFFD.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

std::string EncodeUtf8(char32_t ch) {
  std::string out;
  if (ch < 0x80) {
    out.push_back(static_cast<char>(ch));
  } else if (ch < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (ch >> 6)));
    out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
  } else if (ch < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (ch >> 12)));
    out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
  } else if (ch < 0x110000) {
    out.push_back(static_cast<char>(0xF0 | (ch >> 18)));
    out.push_back(static_cast<char>(0x80 | ((ch >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
  } else {
    out = "\xEF\xBF\xBD";
  }
  return out;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  // A lower bound: non-ASCII characters take two to four bytes.
  out.reserve(text.size());
  for (char32_t ch : text)
    out += EncodeUtf8(ch);
  return out;
}

}  // namespace quorva::console
