#pragma once

#include <optional>

#include "numeric/extended.hpp"

namespace quorva::numeric::detail {

// Ln, Exp and the power on the x87 fields, correctly rounded (ties to even).
X87Bits LnBits(X87Bits x);
X87Bits ExpBits(X87Bits x);
X87Bits PowBits(X87Bits base, X87Bits exponent);

// One attempt at 2, 4 or 8 words of working precision for a finite x (x > 0 and not 1 for
// Ln; 2^-80 <= |x| < 2^14 for Exp): the rounded result when that precision decides it, empty
// when the approximation is too close to a halfway point.
std::optional<X87Bits> LnAttempt(X87Bits x, int words);
std::optional<X87Bits> ExpAttempt(X87Bits x, int words);

}  // namespace quorva::numeric::detail
