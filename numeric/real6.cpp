#include "numeric/real6.hpp"

#include <cmath>
#include <cstdint>

namespace quorva::numeric {

namespace {

// Significand bits of the 6-byte real, hidden bit included.
constexpr int kReal6Bits = 40;
// Bits of the extended significand that the rounding drops.
constexpr int kDroppedBits = std::numeric_limits<Extended>::digits - kReal6Bits;
// frexpl exponents: |x| lies in [2^(e-1), 2^e). Below 2^-128 the biased exponent would be
// 0 or less; from 2^127 on it would pass 255.
constexpr int kMinExponent = -127;
constexpr int kMaxExponent = 127;

}  // namespace

std::optional<Real6> Real6::FromExtended(Extended x) {
  if (!std::isfinite(x)) return std::nullopt;
  if (x == 0.0L) return Real6(0.0L);

  int exponent = 0;
  const Extended fraction = std::frexp(std::fabs(x), &exponent);
  // The zero test comes before the rounding, so a value just under 2^-128 that would
  // round up to it still becomes 0.
  if (exponent < kMinExponent) return Real6(0.0L);
  if (exponent > kMaxExponent) return std::nullopt;

  // fraction is in [0.5, 1): scaled by 2^64 it is the exact 64-bit significand.
  const auto significand =
      static_cast<std::uint64_t>(std::ldexp(fraction, std::numeric_limits<Extended>::digits));
  std::uint64_t kept = significand >> kDroppedBits;
  // Only the first dropped bit is looked at: ties go away from zero.
  kept += (significand >> (kDroppedBits - 1)) & 1U;
  if (kept >> kReal6Bits != 0) {
    kept >>= 1;
    ++exponent;
    if (exponent > kMaxExponent) return std::nullopt;
  }

  const Extended magnitude = std::ldexp(static_cast<Extended>(kept), exponent - kReal6Bits);
  return Real6(x < 0.0L ? -magnitude : magnitude);
}

Real6 Real6::FromCount(std::int16_t n) {
  return Real6(static_cast<Extended>(n));
}

}  // namespace quorva::numeric
