#pragma once

#include <cstdint>
#include <optional>

#include "numeric/real6.hpp"

namespace quorva::numeric {

// base^n as Exp(n * Ln(base)) in extended, rounded to Real6. The base must be positive.
// Empty when the result leaves the Real6 range.
std::optional<Real6> PowerInt(Real6 base, std::int16_t n);

// a^(b/c) as Exp((Ln(a) * b) / c) in extended, rounded to Real6. a positive, c nonzero.
std::optional<Real6> PowerFrac(Real6 a, Real6 b, Real6 c);

// How the screens call the power routines: each extended argument rounded to Real6, the
// Real6 result widened back. Empty when an argument or the result leaves the Real6 range.
std::optional<Extended> PowerIntExtended(Extended base, std::int16_t n);
std::optional<Extended> PowerFracExtended(Extended a, Extended b, Extended c);

// base^exponent in extended, without any Real6 rounding: only to show, next to a power the
// program used, how far the 6-byte rounding took it.
Extended PowerUnrounded(Extended base, Extended exponent);

}  // namespace quorva::numeric
