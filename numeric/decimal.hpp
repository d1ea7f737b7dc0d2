#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "numeric/extended.hpp"

namespace quorva::numeric {

// The first `count` significant decimal digits of a finite nonzero x (sign ignored), rounded
// half to even from its exact binary value, and the decimal exponent of the first digit:
// |x| ~ 0.d1d2... * 10^(exponent + 1).
struct DecimalDigits {
  std::string digits;
  int exponent = 0;
};
DecimalDigits SignificantDigits(Extended x, int count);

// A decimal number "[-]digits[.digits][(e|E)[-|+]digits]" read into the extended format,
// correctly rounded; empty when the text is not one or its value is too large to be finite.
std::optional<Extended> ParseDecimal(std::string_view text);

}  // namespace quorva::numeric
