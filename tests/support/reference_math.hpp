#pragma once

#include <cmath>

#include "numeric/extended.hpp"

namespace quorva::testing {

// References for tolerance checks, from the C library's long double (the x87 format on
// x86-64, binary128 on arm64) and rounded to the extended type: never the values under test.
inline numeric::Extended ReferencePow(numeric::Extended base, numeric::Extended exponent) {
  return static_cast<numeric::Extended>(
      std::pow(static_cast<long double>(base), static_cast<long double>(exponent)));
}

inline numeric::Extended ReferenceLn(numeric::Extended x) {
  return static_cast<numeric::Extended>(std::log(static_cast<long double>(x)));
}

inline numeric::Extended ReferenceExp(numeric::Extended x) {
  return static_cast<numeric::Extended>(std::exp(static_cast<long double>(x)));
}

}  // namespace quorva::testing
