/*
 * Copies a hardware long double to and from its sign, exponent and significand bytewise, without
 * arithmetic; builds with the software type skip it.
 */
#include "numeric/extended.hpp"

#if !QUORVA_EXTENDED_IS_SOFT

#include <cstring>

namespace quorva::numeric {

X87Bits ToBits(Extended x) {
  unsigned char bytes[sizeof(Extended)] = {};
  std::memcpy(bytes, &x, sizeof x);
  X87Bits bits;
  std::memcpy(&bits.significand, bytes, sizeof bits.significand);
  // Bit 15 is the sign, the rest the biased exponent: -1.0 gives 0xbfff, so negative and 16383.
  const unsigned top = static_cast<unsigned>(bytes[8]) | (static_cast<unsigned>(bytes[9]) << 8);
  bits.negative = (top & 0x8000U) != 0;
  bits.exponent = static_cast<std::uint16_t>(top & 0x7fffU);
  return bits;
}

Extended FromBits(X87Bits bits) {
  // Zeroed so that padding past byte 9 is defined.
  unsigned char bytes[sizeof(Extended)] = {};
  std::memcpy(bytes, &bits.significand, sizeof bits.significand);
  const unsigned top = bits.exponent | (bits.negative ? 0x8000U : 0U);
  bytes[8] = static_cast<unsigned char>(top & 0xffU);
  bytes[9] = static_cast<unsigned char>(top >> 8);
  Extended x = 0.0L;
  std::memcpy(&x, bytes, sizeof x);
  return x;
}

}  // namespace quorva::numeric

#endif
