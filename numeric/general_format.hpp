#pragma once

#include <string>

#include "numeric/extended.hpp"

namespace quorva::numeric {

// x with `digits` significant digits (rounded half to even from its exact value) as printf's
// "%.*Lg" writes it: plain notation for decimal exponents from -4 to digits - 1, scientific
// ("1.5e+20", "2e-05") otherwise, trailing zeros dropped; "inf", "-inf", "nan", "-nan".
std::string FormatGeneral(Extended x, int digits);

}  // namespace quorva::numeric
