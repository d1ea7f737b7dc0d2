#include "numeric/decimal.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace quorva::numeric {

DecimalDigits SignificantDigits(Extended x, int count) {
  // "-d.ddd...e-dddd" with up to 40 digits and the terminator.
  char text[64];
  std::snprintf(text, sizeof text, "%.*Le", count - 1, static_cast<long double>(x));
  const char* p = text;
  if (*p == '-') ++p;
  DecimalDigits out;
  out.digits.push_back(*p++);
  if (*p == '.') ++p;
  while (*p >= '0' && *p <= '9')
    out.digits.push_back(*p++);
  ++p;  // 'e'
  const bool negative = *p == '-';
  ++p;
  int exponent = 0;
  while (*p >= '0' && *p <= '9')
    exponent = exponent * 10 + (*p++ - '0');
  out.exponent = negative ? -exponent : exponent;
  return out;
}

std::optional<Extended> ParseDecimal(std::string_view text) {
  const std::string copy(text);
  char* end = nullptr;
  const long double value = std::strtold(copy.c_str(), &end);
  if (copy.empty() || end != copy.c_str() + copy.size()) return std::nullopt;
  const auto rounded = static_cast<Extended>(value);
  if (!IsFinite(rounded)) return std::nullopt;
  return rounded;
}

}  // namespace quorva::numeric
