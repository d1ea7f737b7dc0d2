#pragma once

#include <cstdint>
#include <optional>

#include "numeric/extended.hpp"

namespace quorva::numeric {

// The 6-byte real: 40 significant bits (hidden leading 1 and a 39-bit fraction), magnitudes
// from 2^-128 up to (2 - 2^-39) * 2^126, no denormals, infinities or NaNs. Held as the
// extended value it stands for, which is always exact.
class Real6 {
 public:
  Real6() = default;

  // Rounds an extended value: the top 40 significand bits are kept and the 41st decides
  // (ties away from zero); magnitudes below 2^-128 become 0. Empty when the value, or its
  // rounding, reaches 2^127 or is not finite.
  static std::optional<Real6> FromExtended(Extended x);
  // Every 16-bit count is exact.
  static Real6 FromCount(std::int16_t n);

  Extended ToExtended() const { return value_; }

 private:
  explicit Real6(Extended v) : value_(v) {}
  Extended value_ = 0.0L;
};

}  // namespace quorva::numeric
