#pragma once

#include <cfloat>

#include "numeric/x87_bits.hpp"

// The x87's 80-bit format is the hardware long double on x86 only; elsewhere (arm64 and
// WebAssembly have binary128) the same arithmetic is done in software. The build can also ask
// for the software type on x86-64, to run every test with it there.
#if defined(QUORVA_SOFT_EXTENDED) || LDBL_MANT_DIG != 64 || LDBL_MAX_EXP != 16384
#define QUORVA_EXTENDED_IS_SOFT 1
#include "numeric/soft_extended.hpp"
#else
#define QUORVA_EXTENDED_IS_SOFT 0
#include <cmath>
#endif

namespace quorva::numeric {

#if QUORVA_EXTENDED_IS_SOFT

// Working precision of every amount, rate and result.
using Extended = SoftExtended;

constexpr X87Bits ToBits(Extended x) {
  return x.Bits();
}
constexpr Extended FromBits(X87Bits bits) {
  return Extended::FromBits(bits);
}

#else

// Working precision of every amount, rate and result.
using Extended = long double;

X87Bits ToBits(Extended x);
Extended FromBits(X87Bits bits);

// The exact operations the software type has, from the C library: these never round, so
// both types give the same bits.
inline bool IsNan(Extended x) {
  return std::isnan(x);
}
inline bool IsInf(Extended x) {
  return std::isinf(x);
}
inline bool IsFinite(Extended x) {
  return std::isfinite(x);
}
inline bool SignBit(Extended x) {
  return std::signbit(x);
}
inline Extended Abs(Extended x) {
  return std::fabs(x);
}
inline Extended Trunc(Extended x) {
  return std::trunc(x);
}
inline Extended Floor(Extended x) {
  return std::floor(x);
}
inline Extended Ceil(Extended x) {
  return std::ceil(x);
}
// Halfway cases away from zero.
inline Extended Round(Extended x) {
  return std::round(x);
}
// x * 2^n, rounded once where the result is subnormal.
inline Extended Ldexp(Extended x, int n) {
  return std::ldexp(x, n);
}
// x = fraction * 2^exponent with |fraction| in [0.5, 1).
inline Extended Frexp(Extended x, int* exponent) {
  return std::frexp(x, exponent);
}
inline Extended NextAfter(Extended x, Extended y) {
  return std::nextafter(x, y);
}

#endif

// The extended value nearest to n / d: one correctly rounded division, the same on every
// target (for constants such as 1/100 that binary cannot hold).
constexpr Extended Quotient(long long n, long long d) {
  return static_cast<Extended>(n) / static_cast<Extended>(d);
}

}  // namespace quorva::numeric
