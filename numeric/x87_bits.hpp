#pragma once

#include <cstdint>

namespace quorva::numeric {

// The fields of an extended value as the x87 stores them: sign, 15-bit biased exponent
// (0 for zero and subnormals, 0x7fff for infinities and NaNs) and the 64-bit significand
// with its explicit integer bit.
struct X87Bits {
  bool negative = false;
  std::uint16_t exponent = 0;
  std::uint64_t significand = 0;
  friend bool operator==(const X87Bits&, const X87Bits&) = default;
};

}  // namespace quorva::numeric
