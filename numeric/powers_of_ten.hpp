#pragma once

#include "numeric/extended.hpp"

namespace quorva::numeric {

// 10^n correctly rounded (exact up to 10^27); infinity above the extended range, 0 or a
// subnormal below it.
Extended PowerOfTen(int n);

// The decimal exponent of a finite positive x: the largest n with PowerOfTen(n) <= x, which is
// floor(log10(x)) without a logarithm's rounding.
int DecimalExponent(Extended x);

}  // namespace quorva::numeric
