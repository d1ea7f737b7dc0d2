#include "app/json_writer.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace quorva::app {
namespace {

constexpr int kFewestDigits = 18;
constexpr int kRoundTripDigits = 21;

std::string WithDigits(numeric::Extended value, int digits) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*Lg", digits, value);
  return text;
}

}  // namespace

std::string JsonString(std::string_view utf8) {
  std::string out = "\"";
  for (const char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string JsonNumber(numeric::Extended value) {
  if (!std::isfinite(value)) return "null";
  for (int digits = kFewestDigits; digits < kRoundTripDigits; ++digits) {
    std::string text = WithDigits(value, digits);
    if (std::strtold(text.c_str(), nullptr) == value) return text;
  }
  return WithDigits(value, kRoundTripDigits);
}

}  // namespace quorva::app
