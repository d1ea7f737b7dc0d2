#pragma once

#include <bit>
#include <cstdint>

namespace quorva::numeric::wide {

// An unsigned 128-bit integer as two halves: the software extended type's exact products,
// quotients and aligned sums. The compiler's own 128-bit integer does the multiplication and
// the division where it has one; the portable forms below are used elsewhere and tested
// against it.
struct U128 {
  std::uint64_t hi = 0;
  std::uint64_t lo = 0;
  friend constexpr bool operator==(U128, U128) = default;
};

struct QuotientRemainder {
  std::uint64_t quotient = 0;
  std::uint64_t remainder = 0;
};

constexpr bool IsZero(U128 x) {
  return (x.hi | x.lo) == 0;
}

constexpr bool Less(U128 a, U128 b) {
  return a.hi < b.hi || (a.hi == b.hi && a.lo < b.lo);
}

// Leading zero bits of a nonzero value.
constexpr int CountLeadingZeros(U128 x) {
  return x.hi != 0 ? std::countl_zero(x.hi) : 64 + std::countl_zero(x.lo);
}

// Modulo 2^128; `carry` tells the lost 2^128.
constexpr U128 Add(U128 a, U128 b, bool& carry) {
  U128 sum{a.hi + b.hi, a.lo + b.lo};
  if (sum.lo < a.lo) ++sum.hi;
  carry = sum.hi < a.hi || (sum.hi == a.hi && sum.lo < a.lo);
  return sum;
}

// a - b with a >= b.
constexpr U128 Subtract(U128 a, U128 b) {
  U128 difference{a.hi - b.hi, a.lo - b.lo};
  if (a.lo < b.lo) --difference.hi;
  return difference;
}

// Shift counts from 0 to 127.
constexpr U128 ShiftLeft(U128 x, int count) {
  if (count == 0) return x;
  if (count >= 64) return {x.lo << (count - 64), 0};
  return {(x.hi << count) | (x.lo >> (64 - count)), x.lo << count};
}

// Any shift count from 0; `sticky` is set when a one bit is shifted out.
constexpr U128 ShiftRightSticky(U128 x, int count, bool& sticky) {
  if (count == 0) return x;
  if (count >= 128) {
    sticky = sticky || !IsZero(x);
    return {};
  }
  if (count >= 64) {
    const int c = count - 64;
    const std::uint64_t lost = c == 0 ? 0 : (x.hi << (64 - c));
    sticky = sticky || x.lo != 0 || lost != 0;
    return {0, c == 0 ? x.hi : x.hi >> c};
  }
  sticky = sticky || (x.lo << (64 - count)) != 0;
  return {x.hi >> count, (x.lo >> count) | (x.hi << (64 - count))};
}

constexpr U128 PortableMultiply(std::uint64_t a, std::uint64_t b) {
  constexpr std::uint64_t kLow = 0xffffffffU;
  const std::uint64_t a0 = a & kLow;
  const std::uint64_t a1 = a >> 32;
  const std::uint64_t b0 = b & kLow;
  const std::uint64_t b1 = b >> 32;
  const std::uint64_t p00 = a0 * b0;
  const std::uint64_t p01 = a0 * b1;
  const std::uint64_t p10 = a1 * b0;
  const std::uint64_t p11 = a1 * b1;
  const std::uint64_t middle = (p00 >> 32) + (p01 & kLow) + (p10 & kLow);
  return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & kLow)};
}

// n / d for n.hi < d, so that the quotient fits 64 bits: one bit at a time.
constexpr QuotientRemainder PortableDivide(U128 n, std::uint64_t d) {
  std::uint64_t remainder = n.hi;
  std::uint64_t quotient = 0;
  for (int bit = 63; bit >= 0; --bit) {
    const bool carry = (remainder >> 63) != 0;
    remainder = (remainder << 1) | ((n.lo >> bit) & 1U);
    quotient <<= 1;
    if (carry || remainder >= d) {
      remainder -= d;
      quotient |= 1U;
    }
  }
  return {quotient, remainder};
}

#if defined(__SIZEOF_INT128__) && !defined(QUORVA_PORTABLE_WIDE)
__extension__ using Native = unsigned __int128;
inline constexpr bool kNative = true;

constexpr U128 Multiply(std::uint64_t a, std::uint64_t b) {
  const Native product = static_cast<Native>(a) * b;
  return {static_cast<std::uint64_t>(product >> 64), static_cast<std::uint64_t>(product)};
}

constexpr QuotientRemainder Divide(U128 n, std::uint64_t d) {
  const Native x = (static_cast<Native>(n.hi) << 64) | n.lo;
  return {static_cast<std::uint64_t>(x / d), static_cast<std::uint64_t>(x % d)};
}
#else
inline constexpr bool kNative = false;

constexpr U128 Multiply(std::uint64_t a, std::uint64_t b) {
  return PortableMultiply(a, b);
}

constexpr QuotientRemainder Divide(U128 n, std::uint64_t d) {
  return PortableDivide(n, d);
}
#endif

}  // namespace quorva::numeric::wide
