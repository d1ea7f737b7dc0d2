#pragma once

#include <array>
#include <cstdint>

#include "numeric/ln_exp_tables.hpp"

namespace quorva::numeric::detail {

__extension__ typedef unsigned __int128 Uint128;

// An unsigned fixed-point number of W 64-bit words (least significant first) with
// 64 * W - 16 fraction bits: values from 0 to 65536, in steps of one unit, 2^-(64W - 16).
// Every operation truncates toward zero, so each costs at most one unit.
template <std::size_t W>
struct Fixed {
  static constexpr int kFractionBits = static_cast<int>(64 * W) - 16;
  std::array<std::uint64_t, W> word{};
};

template <std::size_t W>
constexpr Fixed<W> Add(const Fixed<W>& a, const Fixed<W>& b) {
  Fixed<W> out;
  std::uint64_t carry = 0;
  for (std::size_t i = 0; i < W; ++i) {
    const Uint128 sum = Uint128{a.word[i]} + b.word[i] + carry;
    out.word[i] = static_cast<std::uint64_t>(sum);
    carry = static_cast<std::uint64_t>(sum >> 64);
  }
  return out;
}

// a - b for a >= b.
template <std::size_t W>
constexpr Fixed<W> Sub(const Fixed<W>& a, const Fixed<W>& b) {
  Fixed<W> out;
  std::uint64_t borrow = 0;
  for (std::size_t i = 0; i < W; ++i) {
    const std::uint64_t d = a.word[i] - b.word[i];
    const std::uint64_t next = (a.word[i] < b.word[i]) || (d < borrow) ? 1 : 0;
    out.word[i] = d - borrow;
    borrow = next;
  }
  return out;
}

template <std::size_t W>
constexpr bool Less(const Fixed<W>& a, const Fixed<W>& b) {
  for (std::size_t i = W; i-- > 0;) {
    if (a.word[i] != b.word[i]) return a.word[i] < b.word[i];
  }
  return false;
}

// a * b, truncated.
template <std::size_t W>
constexpr Fixed<W> Mul(const Fixed<W>& a, const Fixed<W>& b) {
  Fixed<W> out;
  if constexpr (W == 2) {
    // The working precision of almost every call: four products, bits 112 to 239 kept.
    const Uint128 p0 = Uint128{a.word[0]} * b.word[0];
    const Uint128 p1 = Uint128{a.word[0]} * b.word[1];
    const Uint128 p2 = Uint128{a.word[1]} * b.word[0];
    const Uint128 p3 = Uint128{a.word[1]} * b.word[1];
    const Uint128 middle =
        (p0 >> 64) + static_cast<std::uint64_t>(p1) + static_cast<std::uint64_t>(p2);
    const Uint128 high = p3 + (p1 >> 64) + (p2 >> 64) + (middle >> 64);
    const Uint128 r = (high << 16) | (static_cast<std::uint64_t>(middle) >> 48);
    out.word[0] = static_cast<std::uint64_t>(r);
    out.word[1] = static_cast<std::uint64_t>(r >> 64);
  } else {
    std::array<std::uint64_t, 2 * W> p{};
    for (std::size_t i = 0; i < W; ++i) {
      std::uint64_t carry = 0;
      for (std::size_t j = 0; j < W; ++j) {
        const Uint128 t = Uint128{a.word[i]} * b.word[j] + p[i + j] + carry;
        p[i + j] = static_cast<std::uint64_t>(t);
        carry = static_cast<std::uint64_t>(t >> 64);
      }
      p[i + W] = carry;
    }
    // Bits from kFractionBits = 64 (W - 1) + 48 up.
    for (std::size_t i = 0; i < W; ++i)
      out.word[i] = (p[W - 1 + i] >> 48) | (p[W + i] << 16);
  }
  return out;
}

// a * k, exact while it stays below 65536.
template <std::size_t W>
constexpr Fixed<W> MulSmall(const Fixed<W>& a, std::uint64_t k) {
  Fixed<W> out;
  std::uint64_t carry = 0;
  for (std::size_t i = 0; i < W; ++i) {
    const Uint128 t = Uint128{a.word[i]} * k + carry;
    out.word[i] = static_cast<std::uint64_t>(t);
    carry = static_cast<std::uint64_t>(t >> 64);
  }
  return out;
}

// A table constant truncated to W words (one unit of error at most).
template <std::size_t W>
constexpr Fixed<W> FromTable(const TableConstant& c) {
  // The top kFractionBits of the 576 fraction bits, then the integer part above them.
  static_assert(W <= kTableFractionWords, "the tables hold 9 fraction words");
  Fixed<W> out;
  for (std::size_t i = 0; i < W; ++i) {
    // Word i of the result holds fraction bits from 64 (W - 1 - i) + 48 ... counted from the
    // top: fraction word k (0 = most significant) covers the bits 64 k .. 64 k + 63 below the
    // point, and the result's lowest bit is the kFractionBits-th below the point.
    const std::size_t k = W - 1 - i;  // fraction word whose top 48 bits end word i
    const std::uint64_t high = k == 0 ? c.whole : c.fraction[k - 1];
    out.word[i] = (high << 48) | (c.fraction[k] >> 16);
  }
  return out;
}

// Adds the 64 bits `part` at bit `at` of the words (bits below bit 0 are dropped).
template <std::size_t W>
constexpr void PlaceBits(Fixed<W>& out, std::uint64_t part, int at) {
  if (part == 0 || at >= static_cast<int>(64 * W)) return;
  if (at < 0) {
    if (at <= -64) return;
    part >>= -at;
    at = 0;
  }
  const auto w = static_cast<std::size_t>(at / 64);
  const int shift = at % 64;
  out.word[w] |= part << shift;
  if (shift != 0 && w + 1 < W) out.word[w + 1] |= part >> (64 - shift);
}

// v * 2^-shift, truncated; v * 2^-shift below 65536.
template <std::size_t W>
constexpr Fixed<W> FromScaled(Uint128 v, int shift) {
  Fixed<W> out;
  const int offset = Fixed<W>::kFractionBits - shift;
  PlaceBits(out, static_cast<std::uint64_t>(v), offset);
  PlaceBits(out, static_cast<std::uint64_t>(v >> 64), offset + 64);
  return out;
}

}  // namespace quorva::numeric::detail

namespace quorva::numeric::detail {

// A table converted to W words once, at compile time.
template <std::size_t W, std::size_t N>
constexpr std::array<Fixed<W>, N> Converted(const TableConstant (&table)[N]) {
  std::array<Fixed<W>, N> out{};
  for (std::size_t i = 0; i < N; ++i)
    out[i] = FromTable<W>(table[i]);
  return out;
}

}  // namespace quorva::numeric::detail
