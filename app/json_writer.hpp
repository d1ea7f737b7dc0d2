#pragma once

#include <string>
#include <string_view>

#include "numeric/real6.hpp"

namespace quorva::app {

// A JSON string: the quote, the backslash and the control characters escaped, the rest of the
// UTF-8 text as it is.
std::string JsonString(std::string_view utf8);

// A JSON number that strtold reads back to exactly `value`: the fewest of 18 to 21 significant
// digits that do (21 always do for the 64-bit mantissa). "null" for a value that is not finite.
std::string JsonNumber(numeric::Extended value);

}  // namespace quorva::app
