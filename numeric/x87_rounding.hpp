#pragma once

#include <cstdint>
#include <span>

#include "numeric/extended.hpp"

namespace quorva::numeric {

// The extended value nearest to (magnitude + s) * 2^scale, ties to the even significand, as the
// x87 stores a result: subnormal below 2^-16382 (fewer significand bits, rounded at their
// last one), zero below half the smallest subnormal, infinity from the rounding up to 2^16384.
// `magnitude` is little-endian 64-bit words; s is 0 when `sticky` is false and lies strictly
// between 0 and 1 otherwise (some nonzero bits were dropped below the last word). With `sticky`
// the magnitude needs at least 66 significant bits, so that s never reaches the rounding bit.
X87Bits RoundToX87(bool negative, std::span<const std::uint64_t> magnitude, int scale, bool sticky);

// Special values as the x87 produces them.
X87Bits Infinity(bool negative);
X87Bits Zero(bool negative);
// The invalid-operation result (the "indefinite" quiet NaN: negative, quiet bit only).
X87Bits DefaultNaN();
// A NaN with its quiet bit set.
X87Bits Quieted(X87Bits nan);

bool IsNaN(X87Bits x);
bool IsInfinite(X87Bits x);
// An exponent without its integer bit (unnormal, pseudo-NaN, pseudo-infinity): the x87 refuses it.
bool IsUnsupported(X87Bits x);

}  // namespace quorva::numeric
