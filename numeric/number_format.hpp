#pragma once

#include <string>

#include "numeric/real6.hpp"

namespace quorva::numeric {

// A real value right-aligned in `width` columns with `decimals` decimals (at most 18): 18
// significant digits (ties to even), then cut at the asked decimal with ties away from zero;
// at and above 1e36 the 26-character scientific form. Never cut to the width.
std::string FormatReal(Extended x, int width, int decimals);

// An integer right-aligned in `width` columns; never cut.
std::string FormatInt(long long value, int width);

}  // namespace quorva::numeric
