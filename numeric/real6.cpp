#include "numeric/real6.hpp"

#include <cstdint>

namespace quorva::numeric {

namespace {

// Significand bits of the 6-byte real, hidden bit included.
constexpr int kReal6Bits = 40;
// Bits of the extended significand that the rounding drops.
constexpr int kDroppedBits = 64 - kReal6Bits;
// Exponents e with |x| in [2^(e-1), 2^e). Below 2^-128 the biased exponent would be 0 or less;
// from 2^127 on it would pass 255.
constexpr int kMinExponent = -127;
constexpr int kMaxExponent = 127;
// The extended format's bias, less one for the e above.
constexpr int kExtendedBias = 16383;

}  // namespace

// On the extended value's own fields: exact on every target.
std::optional<Real6> Real6::FromExtended(Extended x) {
  if (!IsFinite(x)) return std::nullopt;
  const X87Bits bits = ToBits(x);
  // Zero, and extended subnormals (far below 2^-128).
  if (bits.exponent == 0) return Real6(0);

  int exponent = bits.exponent - kExtendedBias + 1;
  // The zero test comes before the rounding, so a value just under 2^-128 that would
  // round up to it still becomes 0.
  if (exponent < kMinExponent) return Real6(0);
  if (exponent > kMaxExponent) return std::nullopt;

  std::uint64_t kept = bits.significand >> kDroppedBits;
  // Only the first dropped bit is looked at: ties go away from zero.
  kept += (bits.significand >> (kDroppedBits - 1)) & 1U;
  if (kept >> kReal6Bits != 0) {
    kept >>= 1;
    ++exponent;
    if (exponent > kMaxExponent) return std::nullopt;
  }
  return Real6(FromBits({bits.negative, static_cast<std::uint16_t>(exponent + kExtendedBias - 1),
                         kept << kDroppedBits}));
}

Real6 Real6::FromCount(std::int16_t n) {
  return Real6(static_cast<Extended>(n));
}

}  // namespace quorva::numeric
