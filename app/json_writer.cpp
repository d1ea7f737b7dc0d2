/*
 * Writes single JSON strings and numbers, leaving objects and arrays to the caller.
 */
#include "app/json_writer.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "numeric/decimal.hpp"
#include "numeric/general_format.hpp"

namespace quorva::app {
namespace {

constexpr int kFewestDigits = 18;
constexpr int kRoundTripDigits = 21;

}  // namespace

std::string JsonString(std::string_view utf8) {
  std::string out = "\"";
  for (const char c : utf8) {
    // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass for control
    // characters without this cast.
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
  if (!numeric::IsFinite(value)) return "null";
  // Tries 18, 19 and 20 digits, reading each text back to compare. The 21 digits after the loop
  // need no check.
  for (int digits = kFewestDigits; digits < kRoundTripDigits; ++digits) {
    std::string text = numeric::FormatGeneral(value, digits);
    if (numeric::ParseDecimal(text) == value) return text;
  }
  return numeric::FormatGeneral(value, kRoundTripDigits);
}

}  // namespace quorva::app
