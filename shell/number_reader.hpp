#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "numeric/real6.hpp"

namespace quorva::shell {

// The first word of a typed line: the first run of characters above the blank (code 32).
// Empty when the line holds nothing else.
std::optional<std::string_view> FirstWord(std::string_view line);

// A real number: optional sign, digits with an optional point (either side may be empty, not
// both), optional exponent "E"/"e" with a whole number from -4998 to 4998. Words longer than
// 64 characters, commas, hexadecimal forms, "inf" and "nan" are format errors, and so is a
// value too large for the extended format.
std::optional<numeric::Extended> ParseReal(std::string_view word);

// A whole number of the 32-bit signed range: optional sign, then decimal digits or "$" and
// hexadecimal digits. Words longer than 32 characters are format errors.
std::optional<std::int32_t> ParseWhole(std::string_view word);

}  // namespace quorva::shell
