#include "app/json_writer.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "numeric/decimal.hpp"

namespace quorva::app {
namespace {

constexpr int kFewestDigits = 18;
constexpr int kRoundTripDigits = 21;

// As printf's "%.*Lg" writes it: plain notation for exponents from -4 to digits - 1, trailing
// zeros dropped.
std::string WithDigits(numeric::Extended value, int digits) {
  if (value == 0.0L) return numeric::SignBit(value) ? "-0" : "0";
  const numeric::DecimalDigits exact = numeric::SignificantDigits(value, digits);
  std::string mantissa = exact.digits;
  while (mantissa.size() > 1 && mantissa.back() == '0')
    mantissa.pop_back();
  const int e = exact.exponent;
  std::string out = value < 0.0L ? "-" : "";
  if (e < -4 || e >= digits) {
    out += mantissa[0];
    if (mantissa.size() > 1) out += "." + mantissa.substr(1);
    out += e < 0 ? "e-" : "e+";
    const int magnitude = e < 0 ? -e : e;
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
  } else if (e < 0) {
    out += "0." + std::string(static_cast<std::size_t>(-e - 1), '0') + mantissa;
  } else {
    const auto whole = static_cast<std::size_t>(e + 1);
    if (mantissa.size() <= whole) {
      out += mantissa + std::string(whole - mantissa.size(), '0');
    } else {
      out += mantissa.substr(0, whole) + "." + mantissa.substr(whole);
    }
  }
  return out;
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
  if (!numeric::IsFinite(value)) return "null";
  for (int digits = kFewestDigits; digits < kRoundTripDigits; ++digits) {
    std::string text = WithDigits(value, digits);
    if (numeric::ParseDecimal(text) == value) return text;
  }
  return WithDigits(value, kRoundTripDigits);
}

}  // namespace quorva::app
