/*
 * Truncates, rounds, scales, splits and steps SoftExtended values through their integer fields,
 * without the host's floating point. Floor, Ceil and Round start from Trunc and correct by one;
 * Trunc, Ldexp and Frexp hand zeros, infinities and NaNs to QuietOrSame, which changes only NaNs.
 */
#include "numeric/soft_extended.hpp"

#include <ios>
#include <ostream>

namespace quorva::numeric {

namespace {

constexpr SoftExtended QuietOrSame(SoftExtended x) {
  return IsNan(x) ? x + x : x;
}

}  // namespace

SoftExtended Trunc(SoftExtended x) {
  const soft::Parts p = soft::Unpack(x.Bits());
  if (p.kind != soft::Kind::Finite) return QuietOrSame(x);
  // From 2^63 on every value is whole; below 1 only zero is.
  if (p.exponent >= 0) return x;
  if (p.exponent <= -64) return SoftExtended::FromBits(soft::Zero(p.negative));
  // The shift is 1 to 63 here. For 2.5 the exponent is -62, so the low 62 bits are cleared and 2
  // remains.
  const std::uint64_t fraction_bits = (std::uint64_t{1} << -p.exponent) - 1;
  soft::Parts whole = p;
  whole.significand &= ~fraction_bits;
  return SoftExtended::FromBits(soft::Pack(whole));
}

SoftExtended Floor(SoftExtended x) {
  const SoftExtended t = Trunc(x);
  // A value with a fraction is below 2^63, so t - 1 is exact.
  return SignBit(x) && t != x ? t - 1 : t;
}

SoftExtended Ceil(SoftExtended x) {
  const SoftExtended t = Trunc(x);
  return !SignBit(x) && t != x ? t + 1 : t;
}

// Comparing the fraction avoids adding 0.5 first, which would round 0.5 - 2^-65 up to 1.
SoftExtended Round(SoftExtended x) {
  const SoftExtended t = Trunc(x);
  if (!IsFinite(x)) return t;
  // x - t is exact: both have the same sign and t is x without its fraction.
  if (!(Abs(x - t) >= SoftExtended(0.5))) return t;
  return SignBit(x) ? t - 1 : t + 1;
}

SoftExtended Ldexp(SoftExtended x, int n) {
  const soft::Parts p = soft::Unpack(x.Bits());
  if (p.kind != soft::Kind::Finite) return QuietOrSame(x);
  // Beyond these scales every finite value overflows or vanishes.
  constexpr int kFarthest = 40000;
  // The clamp also keeps the exponent sum below from overflowing int.
  const int scale = n < -kFarthest ? -kFarthest : (n > kFarthest ? kFarthest : n);
  return SoftExtended::FromBits(
      soft::Round(p.negative, {0, p.significand}, p.exponent + scale, false));
}

SoftExtended Frexp(SoftExtended x, int* exponent) {
  const soft::Parts p = soft::Unpack(x.Bits());
  *exponent = 0;
  if (p.kind != soft::Kind::Finite) return QuietOrSame(x);
  *exponent = p.exponent + 64;
  // 8 is 2^63 * 2^-60, so the exponent becomes 4 and the fraction 0.5.
  return SoftExtended::FromBits({p.negative, soft::kBias - 1, p.significand});
}

SoftExtended NextAfter(SoftExtended x, SoftExtended y) {
  if (IsNan(x) || IsNan(y)) return x + y;
  if (x == y) return y;
  if (x == 0) return SoftExtended::FromBits({SignBit(y), 0, 1});
  // For a finite x, repacking gives a pseudo-denormal exponent 1, so the steps below see one
  // encoding per value.
  X87Bits b = soft::Pack(soft::Unpack(x.Bits()));
  if (soft::Unpack(b).kind == soft::Kind::Infinity) {
    return SoftExtended::FromBits({b.negative, 0x7ffe, ~std::uint64_t{0}});
  }
  const bool away_from_zero = (x < y) != b.negative;
  if (away_from_zero) {
    if (++b.significand == 0) {
      // The significand wrapped past all ones; from the largest finite value this gives infinity.
      b.significand = soft::kIntegerBit;
      ++b.exponent;
    } else if (b.exponent == 0 && b.significand == soft::kIntegerBit) {
      b.exponent = 1;
    }
  } else if (b.significand == soft::kIntegerBit && b.exponent > 0) {
    --b.exponent;
    // Exponents 0 and 1 share a unit, so the smallest normal steps down to 2^63 - 1, not to all
    // ones.
    b.significand = b.exponent == 0 ? soft::kIntegerBit - 1 : ~std::uint64_t{0};
  } else {
    --b.significand;
  }
  return SoftExtended::FromBits(b);
}

void PrintTo(SoftExtended x, std::ostream* out) {
  const X87Bits b = x.Bits();
  const std::ios_base::fmtflags flags = out->flags();
  *out << (b.negative ? "-" : "+") << std::hex << b.exponent << ':' << b.significand << std::dec
       << " (" << static_cast<double>(x) << ')';
  // std::hex and std::dec change the caller's number base, so the saved flags go back.
  out->flags(flags);
}

}  // namespace quorva::numeric
