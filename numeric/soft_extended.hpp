#pragma once

#include <bit>
#include <cfloat>
#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <limits>
#include <type_traits>

#include "numeric/wide_uint.hpp"
#include "numeric/x87_bits.hpp"

namespace quorva::numeric {

// The x87 extended arithmetic in integers: the same bits as the processor gives with 64-bit
// precision control and rounding to nearest even, on machines whose long double is another
// format. Each result is the exact value rounded once; subnormal results are rounded at their
// own precision (2^-16445), overflow gives infinity, x - x gives +0, invalid operations the
// x87's default NaN, and NaN operands come back quieted as the x87 passes them on.
namespace soft {

inline constexpr int kBias = 16383;
inline constexpr std::uint16_t kSpecialExponent = 0x7fff;
inline constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
inline constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;
// The weight of the last significand bit at biased exponents 0 and 1.
inline constexpr int kSubnormalUnit = 1 - kBias - 63;

enum class Kind { Zero, Finite, Infinity, NaN, Invalid };

// A value opened up; a finite one is significand * 2^exponent with the significand's top bit
// set (subnormals are normalised here).
struct Parts {
  Kind kind = Kind::Zero;
  bool negative = false;
  int exponent = 0;
  std::uint64_t significand = 0;
};

constexpr Parts Unpack(X87Bits b) {
  if (b.exponent == kSpecialExponent) {
    // Without the integer bit these are pseudo-infinities and pseudo-NaNs, which the x87
    // refuses as operands.
    if ((b.significand & kIntegerBit) == 0) return {Kind::Invalid, b.negative, 0, 0};
    if ((b.significand << 1) == 0) return {Kind::Infinity, b.negative, 0, 0};
    return {Kind::NaN, b.negative, 0, b.significand};
  }
  if (b.exponent == 0) {
    if (b.significand == 0) return {Kind::Zero, b.negative, 0, 0};
    // Subnormals, and pseudo-denormals (integer bit set), which weigh the same.
    const int shift = std::countl_zero(b.significand);
    return {Kind::Finite, b.negative, kSubnormalUnit - shift, b.significand << shift};
  }
  // Unnormals: a nonzero exponent without the integer bit.
  if ((b.significand & kIntegerBit) == 0) return {Kind::Invalid, b.negative, 0, 0};
  return {Kind::Finite, b.negative, b.exponent - kBias - 63, b.significand};
}

constexpr X87Bits Zero(bool negative) {
  return {negative, 0, 0};
}
constexpr X87Bits Infinity(bool negative) {
  return {negative, kSpecialExponent, kIntegerBit};
}
// The "real indefinite" of an invalid operation.
constexpr X87Bits DefaultNaN() {
  return {true, kSpecialExponent, kIntegerBit | kQuietBit};
}
constexpr X87Bits Quiet(X87Bits nan) {
  nan.significand |= kQuietBit;
  return nan;
}

// (w + a fraction below its last bit when `sticky`) * 2^exponent, w nonzero, rounded once to
// nearest even.
constexpr X87Bits Round(bool negative, wide::U128 w, int exponent, bool sticky) {
  const int shift = wide::CountLeadingZeros(w);
  w = wide::ShiftLeft(w, shift);
  exponent -= shift;
  // Now w is in [2^127, 2^128): the leading bit weighs 2^(exponent + 127).
  int biased = exponent + 127 + kBias;
  if (biased >= kSpecialExponent) return Infinity(negative);
  if (biased < 1) {
    w = wide::ShiftRightSticky(w, 1 - biased, sticky);
    biased = 0;
  }
  std::uint64_t significand = w.hi;
  const bool half = (w.lo >> 63) != 0;
  sticky = sticky || (w.lo << 1) != 0;
  if (half && (sticky || (significand & 1U) != 0)) {
    ++significand;
    if (significand == 0) {
      significand = kIntegerBit;
      if (++biased >= kSpecialExponent) return Infinity(negative);
    }
  }
  // A subnormal rounded up to the smallest normal.
  if (biased == 0 && (significand & kIntegerBit) != 0) biased = 1;
  return {negative, static_cast<std::uint16_t>(biased), significand};
}

constexpr X87Bits Pack(const Parts& p) {
  return Round(p.negative, {0, p.significand}, p.exponent, false);
}

// Two operands, one at least a NaN: the x87 gives the NaN, quieted; of a quiet and a
// signalling NaN the quiet one; of two of the same kind the one with the larger significand,
// positive on a tie.
constexpr X87Bits PropagateNaN(X87Bits a, const Parts& x, X87Bits b, const Parts& y) {
  if (x.kind == Kind::NaN && y.kind == Kind::NaN) {
    const bool a_quiet = (a.significand & kQuietBit) != 0;
    const bool b_quiet = (b.significand & kQuietBit) != 0;
    if (a_quiet != b_quiet) return a_quiet ? a : b;
    if (a.significand == b.significand) a.negative = a.negative && b.negative;
    return Quiet(b.significand > a.significand ? b : a);
  }
  return Quiet(x.kind == Kind::NaN ? a : b);
}

constexpr X87Bits Add(X87Bits a, X87Bits b) {
  const Parts x = Unpack(a);
  const Parts y = Unpack(b);
  if (x.kind == Kind::Invalid || y.kind == Kind::Invalid) return DefaultNaN();
  if (x.kind == Kind::NaN || y.kind == Kind::NaN) return PropagateNaN(a, x, b, y);
  if (x.kind == Kind::Infinity) {
    if (y.kind == Kind::Infinity && x.negative != y.negative) return DefaultNaN();
    return Infinity(x.negative);
  }
  if (y.kind == Kind::Infinity) return Infinity(y.negative);
  if (x.kind == Kind::Zero) return y.kind == Kind::Zero ? Zero(x.negative && y.negative) : Pack(y);
  if (y.kind == Kind::Zero) return Pack(x);

  const bool y_larger =
      y.exponent > x.exponent || (y.exponent == x.exponent && y.significand > x.significand);
  const Parts& big = y_larger ? y : x;
  const Parts& small = y_larger ? x : y;
  bool sticky = false;
  const wide::U128 aligned =
      wide::ShiftRightSticky({small.significand, 0}, big.exponent - small.exponent, sticky);
  const wide::U128 top{big.significand, 0};
  const int exponent = big.exponent - 64;
  if (big.negative == small.negative) {
    bool carry = false;
    wide::U128 sum = wide::Add(top, aligned, carry);
    if (!carry) return Round(big.negative, sum, exponent, sticky);
    sum = wide::ShiftRightSticky(sum, 1, sticky);
    sum.hi |= kIntegerBit;
    return Round(big.negative, sum, exponent + 1, sticky);
  }
  wide::U128 difference = wide::Subtract(top, aligned);
  // Bits of the smaller operand were shifted out: one less, and the rest a fraction above it.
  if (sticky) difference = wide::Subtract(difference, {0, 1});
  if (wide::IsZero(difference) && !sticky) return Zero(false);
  return Round(big.negative, difference, exponent, sticky);
}

constexpr X87Bits Subtract(X87Bits a, X87Bits b) {
  // A NaN subtrahend is passed on with its own sign.
  const Kind kind = Unpack(b).kind;
  if (kind == Kind::NaN || kind == Kind::Invalid) return Add(a, b);
  b.negative = !b.negative;
  return Add(a, b);
}

constexpr X87Bits Multiply(X87Bits a, X87Bits b) {
  const Parts x = Unpack(a);
  const Parts y = Unpack(b);
  if (x.kind == Kind::Invalid || y.kind == Kind::Invalid) return DefaultNaN();
  if (x.kind == Kind::NaN || y.kind == Kind::NaN) return PropagateNaN(a, x, b, y);
  const bool negative = x.negative != y.negative;
  if (x.kind == Kind::Infinity || y.kind == Kind::Infinity) {
    if (x.kind == Kind::Zero || y.kind == Kind::Zero) return DefaultNaN();
    return Infinity(negative);
  }
  if (x.kind == Kind::Zero || y.kind == Kind::Zero) return Zero(negative);
  return Round(negative, wide::Multiply(x.significand, y.significand), x.exponent + y.exponent,
               false);
}

constexpr X87Bits Divide(X87Bits a, X87Bits b) {
  const Parts x = Unpack(a);
  const Parts y = Unpack(b);
  if (x.kind == Kind::Invalid || y.kind == Kind::Invalid) return DefaultNaN();
  if (x.kind == Kind::NaN || y.kind == Kind::NaN) return PropagateNaN(a, x, b, y);
  const bool negative = x.negative != y.negative;
  if (x.kind == Kind::Infinity) return y.kind == Kind::Infinity ? DefaultNaN() : Infinity(negative);
  if (y.kind == Kind::Infinity) return Zero(negative);
  if (y.kind == Kind::Zero) return x.kind == Kind::Zero ? DefaultNaN() : Infinity(negative);
  if (x.kind == Kind::Zero) return Zero(negative);

  // A 64-bit quotient with its top bit set: the dividend is placed so that its top half stays
  // below the divisor.
  const bool smaller = x.significand < y.significand;
  const wide::U128 dividend =
      smaller ? wide::U128{x.significand, 0} : wide::U128{x.significand >> 1, x.significand << 63};
  const int exponent = x.exponent - y.exponent - (smaller ? 64 : 63);
  const wide::QuotientRemainder qr = wide::Divide(dividend, y.significand);
  // One more quotient bit from twice the remainder, and whether anything is left after it.
  const std::uint64_t r = qr.remainder;
  const std::uint64_t d = y.significand;
  const bool next = r >= d - r;
  const bool sticky = next ? r != d - r : r != 0;
  return Round(negative, {qr.quotient, next ? kIntegerBit : 0}, exponent - 64, sticky);
}

constexpr std::partial_ordering Compare(X87Bits a, X87Bits b) {
  const Parts x = Unpack(a);
  const Parts y = Unpack(b);
  const auto unordered = [](Kind k) { return k == Kind::NaN || k == Kind::Invalid; };
  if (unordered(x.kind) || unordered(y.kind)) return std::partial_ordering::unordered;
  if (x.kind == Kind::Zero && y.kind == Kind::Zero) return std::partial_ordering::equivalent;
  if (x.kind != Kind::Zero && y.kind != Kind::Zero && x.negative != y.negative) {
    return x.negative ? std::partial_ordering::less : std::partial_ordering::greater;
  }
  // Magnitudes in order: zero, finite by exponent then significand, infinity.
  const auto rank = [](const Parts& p) {
    return p.kind == Kind::Zero ? 0 : (p.kind == Kind::Finite ? 1 : 2);
  };
  std::strong_ordering magnitude = rank(x) <=> rank(y);
  if (magnitude == 0 && x.kind == Kind::Finite) {
    magnitude = x.exponent <=> y.exponent;
    if (magnitude == 0) magnitude = x.significand <=> y.significand;
  }
  // The sign of the nonzero one (or of both).
  const bool negative = x.kind == Kind::Zero ? y.negative : x.negative;
  if (magnitude == 0) return std::partial_ordering::equivalent;
  const bool less = (magnitude < 0) != negative;
  return less ? std::partial_ordering::less : std::partial_ordering::greater;
}

constexpr X87Bits FromUnsigned(bool negative, std::uint64_t magnitude) {
  if (magnitude == 0) return Zero(false);
  const int shift = std::countl_zero(magnitude);
  return {negative, static_cast<std::uint16_t>(kBias + 63 - shift), magnitude << shift};
}

constexpr X87Bits FromDouble(double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const bool negative = (bits >> 63) != 0;
  const auto exponent = static_cast<int>((bits >> 52) & 0x7ffU);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  if (exponent == 0x7ff) {
    if (fraction == 0) return Infinity(negative);
    return Quiet({negative, kSpecialExponent, kIntegerBit | (fraction << 11)});
  }
  if (exponent == 0) {
    if (fraction == 0) return Zero(negative);
    const int shift = std::countl_zero(fraction);
    return {negative, static_cast<std::uint16_t>(kBias + 63 - shift - 1074), fraction << shift};
  }
  return {negative, static_cast<std::uint16_t>(exponent - 1023 + kBias),
          kIntegerBit | (fraction << 11)};
}

// A 64-bit significand shifted right by `count` (any count from 0), rounded to nearest even.
constexpr std::uint64_t ShiftRightRounded(std::uint64_t m, int count) {
  if (count == 0) return m;
  if (count > 64) return 0;
  const std::uint64_t kept = count == 64 ? 0 : m >> count;
  const std::uint64_t half = std::uint64_t{1} << (count - 1);
  const std::uint64_t rest = count == 64 ? m : m & ((half << 1) - 1);
  if (rest > half || (rest == half && (kept & 1U) != 0)) return kept + 1;
  return kept;
}

constexpr double ToDouble(X87Bits b) {
  const Parts p = Unpack(b);
  const std::uint64_t sign = p.negative ? std::uint64_t{1} << 63 : 0;
  switch (p.kind) {
    case Kind::Zero:
      return std::bit_cast<double>(sign);
    case Kind::Infinity:
      return std::bit_cast<double>(sign | (std::uint64_t{0x7ff} << 52));
    case Kind::Invalid:
      return std::bit_cast<double>(std::uint64_t{0xfff8} << 48);
    case Kind::NaN:
      return std::bit_cast<double>(
          sign | (std::uint64_t{0x7ff} << 52) |
          ((b.significand | kQuietBit) >> 11 & ((std::uint64_t{1} << 52) - 1)));
    case Kind::Finite:
      break;
  }
  // The leading bit weighs 2^e.
  const int e = p.exponent + 63;
  if (e < -1022) {
    // Subnormal: the last kept bit weighs 2^-1074; a carry into 2^52 makes the smallest normal.
    return std::bit_cast<double>(sign | ShiftRightRounded(p.significand, 11 + (-1022 - e)));
  }
  if (e > 1023) return std::bit_cast<double>(sign | (std::uint64_t{0x7ff} << 52));
  // Adding the rounded significand with its leading bit to the field one below carries a
  // rounding up to 2^53 into the exponent.
  const std::uint64_t q = ShiftRightRounded(p.significand, 11);
  const std::uint64_t field = static_cast<std::uint64_t>(e + 1022);
  const std::uint64_t bits = (field << 52) + q;
  if ((bits >> 52) >= 0x7ff) return std::bit_cast<double>(sign | (std::uint64_t{0x7ff} << 52));
  return std::bit_cast<double>(sign | bits);
}

// The long double layouts the type converts from and to.
struct alignas(16) X87Layout {
  std::uint64_t significand;
  std::uint16_t sign_exponent;
};
struct Binary128Layout {
  std::uint64_t lo;
  std::uint64_t hi;
};
inline constexpr bool kLongDoubleIsX87 =
    LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384 && sizeof(long double) == sizeof(X87Layout);
inline constexpr bool kLongDoubleIsBinary128 = LDBL_MANT_DIG == 113 &&
                                               sizeof(long double) == sizeof(Binary128Layout) &&
                                               std::endian::native == std::endian::little;
inline constexpr bool kLongDoubleIsDouble = LDBL_MANT_DIG == DBL_MANT_DIG;
static_assert(kLongDoubleIsX87 || kLongDoubleIsBinary128 || kLongDoubleIsDouble,
              "no conversion for this long double format");

constexpr X87Bits FromLongDouble(long double value) {
  if constexpr (kLongDoubleIsX87) {
    const auto layout = std::bit_cast<X87Layout>(value);
    return {(layout.sign_exponent & 0x8000U) != 0,
            static_cast<std::uint16_t>(layout.sign_exponent & 0x7fffU), layout.significand};
  } else if constexpr (kLongDoubleIsBinary128) {
    const auto layout = std::bit_cast<Binary128Layout>(value);
    const bool negative = (layout.hi >> 63) != 0;
    const auto exponent = static_cast<int>((layout.hi >> 48) & 0x7fffU);
    const wide::U128 fraction{layout.hi & 0xffffffffffffU, layout.lo};
    if (exponent == 0x7fff) {
      if (wide::IsZero(fraction)) return Infinity(negative);
      bool ignored = false;
      const wide::U128 top = wide::ShiftRightSticky(fraction, 49, ignored);
      return Quiet({negative, kSpecialExponent, kIntegerBit | top.lo});
    }
    if (exponent == 0 && wide::IsZero(fraction)) return Zero(negative);
    // Same bias as the x87; 112 fraction bits below the hidden one.
    const wide::U128 m{fraction.hi | (exponent != 0 ? 0x1000000000000U : 0), fraction.lo};
    return Round(negative, m, (exponent != 0 ? exponent : 1) - kBias - 112, false);
  } else {
    return FromDouble(static_cast<double>(value));
  }
}

constexpr long double ToLongDouble(X87Bits b) {
  if constexpr (kLongDoubleIsX87) {
    const auto se = static_cast<std::uint16_t>(b.exponent | (b.negative ? 0x8000U : 0U));
    return std::bit_cast<long double>(X87Layout{b.significand, se});
  } else if constexpr (kLongDoubleIsBinary128) {
    // Every x87 value is exact in binary128, whose range is wider.
    const Parts p = Unpack(b);
    const std::uint64_t sign = p.negative ? std::uint64_t{1} << 63 : 0;
    const std::uint64_t special = std::uint64_t{0x7fff} << 48;
    switch (p.kind) {
      case Kind::Zero:
        return std::bit_cast<long double>(Binary128Layout{0, sign});
      case Kind::Infinity:
        return std::bit_cast<long double>(Binary128Layout{0, sign | special});
      case Kind::Invalid:
        return std::bit_cast<long double>(
            Binary128Layout{0, (std::uint64_t{1} << 63) | special | (std::uint64_t{1} << 47)});
      case Kind::NaN: {
        const std::uint64_t f = (b.significand | kQuietBit) << 1;
        return std::bit_cast<long double>(Binary128Layout{f << 48, sign | special | (f >> 16)});
      }
      case Kind::Finite:
        break;
    }
    const int biased = p.exponent + 63 + kBias;
    if (biased >= 1) {
      const std::uint64_t f = p.significand << 1;
      return std::bit_cast<long double>(
          Binary128Layout{f << 48, sign | (static_cast<std::uint64_t>(biased) << 48) | (f >> 16)});
    }
    // A binary128 subnormal: its last bit weighs 2^-16494.
    const int shift = p.exponent + 16494;
    bool ignored = false;
    const wide::U128 m = shift >= 0 ? wide::ShiftLeft({0, p.significand}, shift)
                                    : wide::ShiftRightSticky({0, p.significand}, -shift, ignored);
    return std::bit_cast<long double>(Binary128Layout{m.lo, sign | m.hi});
  } else {
    return static_cast<long double>(ToDouble(b));
  }
}

}  // namespace soft

class SoftExtended {
 public:
  constexpr SoftExtended() = default;
  // Every integer of up to 64 bits and every double is exact; a long double is rounded once
  // where it is wider.
  template <std::integral T>
  constexpr SoftExtended(T value)  // NOLINT: converts like the built-in types
      : SoftExtended(FromIntegral(value)) {}
  constexpr SoftExtended(double value) : SoftExtended(soft::FromDouble(value)) {}
  constexpr SoftExtended(long double value) : SoftExtended(soft::FromLongDouble(value)) {}

  static constexpr SoftExtended FromBits(X87Bits bits) { return SoftExtended(bits); }
  constexpr X87Bits Bits() const {
    return {(sign_exponent_ & 0x8000U) != 0, static_cast<std::uint16_t>(sign_exponent_ & 0x7fffU),
            significand_};
  }

  // Toward zero, as a cast from a built-in floating type; NaNs, infinities and values outside
  // the type give its smallest value (the x87's "integer indefinite" for signed types).
  template <std::integral T>
  constexpr explicit operator T() const {
    static_assert(sizeof(T) <= sizeof(std::uint64_t));
    if constexpr (std::is_same_v<T, bool>) {
      return soft::Compare(Bits(), soft::Zero(false)) != 0;
    } else {
      const soft::Parts p = soft::Unpack(Bits());
      if (p.kind == soft::Kind::Zero) return 0;
      if (p.kind != soft::Kind::Finite || p.exponent > 0) return std::numeric_limits<T>::min();
      const std::uint64_t magnitude = p.exponent < -63 ? 0 : p.significand >> -p.exponent;
      if (!p.negative) {
        if (magnitude > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
          return std::numeric_limits<T>::min();
        }
        return static_cast<T>(magnitude);
      }
      if constexpr (std::is_signed_v<T>) {
        const auto limit = static_cast<std::uint64_t>(std::numeric_limits<T>::max()) + 1;
        if (magnitude > limit) return std::numeric_limits<T>::min();
        return static_cast<T>(static_cast<std::int64_t>(0 - magnitude));
      } else {
        return magnitude == 0 ? T{0} : std::numeric_limits<T>::min();
      }
    }
  }
  constexpr explicit operator double() const { return soft::ToDouble(Bits()); }
  constexpr explicit operator long double() const { return soft::ToLongDouble(Bits()); }

  constexpr SoftExtended operator+() const { return *this; }
  // The sign flips, of NaNs too (fchs).
  constexpr SoftExtended operator-() const {
    SoftExtended out = *this;
    out.sign_exponent_ ^= 0x8000U;
    return out;
  }

  friend constexpr SoftExtended operator+(SoftExtended a, SoftExtended b) {
    return SoftExtended(soft::Add(a.Bits(), b.Bits()));
  }
  friend constexpr SoftExtended operator-(SoftExtended a, SoftExtended b) {
    return SoftExtended(soft::Subtract(a.Bits(), b.Bits()));
  }
  friend constexpr SoftExtended operator*(SoftExtended a, SoftExtended b) {
    return SoftExtended(soft::Multiply(a.Bits(), b.Bits()));
  }
  friend constexpr SoftExtended operator/(SoftExtended a, SoftExtended b) {
    return SoftExtended(soft::Divide(a.Bits(), b.Bits()));
  }
  constexpr SoftExtended& operator+=(SoftExtended b) { return *this = *this + b; }
  constexpr SoftExtended& operator-=(SoftExtended b) { return *this = *this - b; }
  constexpr SoftExtended& operator*=(SoftExtended b) { return *this = *this * b; }
  constexpr SoftExtended& operator/=(SoftExtended b) { return *this = *this / b; }

  // NaNs are unordered: every comparison with one is false but !=; -0 == +0.
  friend constexpr bool operator==(SoftExtended a, SoftExtended b) {
    return soft::Compare(a.Bits(), b.Bits()) == 0;
  }
  friend constexpr std::partial_ordering operator<=>(SoftExtended a, SoftExtended b) {
    return soft::Compare(a.Bits(), b.Bits());
  }

 private:
  constexpr explicit SoftExtended(X87Bits bits)
      : significand_(bits.significand),
        sign_exponent_(static_cast<std::uint16_t>(bits.exponent | (bits.negative ? 0x8000U : 0U))) {
  }

  template <std::integral T>
  static constexpr X87Bits FromIntegral(T value) {
    static_assert(sizeof(T) <= sizeof(std::uint64_t));
    if constexpr (std::is_signed_v<T>) {
      const auto wide = static_cast<std::int64_t>(value);
      const auto magnitude = static_cast<std::uint64_t>(wide);
      return soft::FromUnsigned(wide < 0, wide < 0 ? 0 - magnitude : magnitude);
    } else {
      return soft::FromUnsigned(false, static_cast<std::uint64_t>(value));
    }
  }

  std::uint64_t significand_ = 0;
  std::uint16_t sign_exponent_ = 0;
};

// Exact operations, and the classification, as the C library gives them for long double.
constexpr bool IsNan(SoftExtended x) {
  const soft::Kind kind = soft::Unpack(x.Bits()).kind;
  return kind == soft::Kind::NaN || kind == soft::Kind::Invalid;
}
constexpr bool IsInf(SoftExtended x) {
  return soft::Unpack(x.Bits()).kind == soft::Kind::Infinity;
}
constexpr bool IsFinite(SoftExtended x) {
  const soft::Kind kind = soft::Unpack(x.Bits()).kind;
  return kind == soft::Kind::Zero || kind == soft::Kind::Finite;
}
constexpr bool SignBit(SoftExtended x) {
  return x.Bits().negative;
}
constexpr SoftExtended Abs(SoftExtended x) {
  X87Bits b = x.Bits();
  b.negative = false;
  return SoftExtended::FromBits(b);
}
SoftExtended Trunc(SoftExtended x);
SoftExtended Floor(SoftExtended x);
SoftExtended Ceil(SoftExtended x);
// Halfway cases away from zero.
SoftExtended Round(SoftExtended x);
// x * 2^n, rounded once where the result is subnormal.
SoftExtended Ldexp(SoftExtended x, int n);
// x = fraction * 2^exponent with |fraction| in [0.5, 1); 0, infinities and NaNs come back with
// exponent 0.
SoftExtended Frexp(SoftExtended x, int* exponent);
// The next value after x toward y.
SoftExtended NextAfter(SoftExtended x, SoftExtended y);

// Test output: the fields in hexadecimal and the nearest double.
void PrintTo(SoftExtended x, std::ostream* out);

}  // namespace quorva::numeric

template <>
class std::numeric_limits<quorva::numeric::SoftExtended> {
  using T = quorva::numeric::SoftExtended;
  static constexpr T Make(bool negative, std::uint16_t exponent, std::uint64_t significand) {
    return T::FromBits({negative, exponent, significand});
  }

 public:
  static constexpr bool is_specialized = true;
  static constexpr bool is_signed = true;
  static constexpr bool is_integer = false;
  static constexpr bool is_exact = false;
  static constexpr bool has_infinity = true;
  static constexpr bool has_quiet_NaN = true;
  static constexpr bool has_signaling_NaN = true;
  static constexpr std::float_denorm_style has_denorm = std::denorm_present;
  static constexpr bool is_iec559 = true;
  static constexpr bool is_bounded = true;
  static constexpr bool is_modulo = false;
  static constexpr std::float_round_style round_style = std::round_to_nearest;
  static constexpr int radix = 2;
  static constexpr int digits = 64;
  static constexpr int digits10 = 18;
  static constexpr int max_digits10 = 21;
  static constexpr int min_exponent = -16381;
  static constexpr int min_exponent10 = -4931;
  static constexpr int max_exponent = 16384;
  static constexpr int max_exponent10 = 4932;

  static constexpr T min() noexcept { return Make(false, 1, std::uint64_t{1} << 63); }
  static constexpr T max() noexcept { return Make(false, 0x7ffe, ~std::uint64_t{0}); }
  static constexpr T lowest() noexcept { return Make(true, 0x7ffe, ~std::uint64_t{0}); }
  static constexpr T epsilon() noexcept { return Make(false, 16383 - 63, std::uint64_t{1} << 63); }
  static constexpr T round_error() noexcept { return Make(false, 16382, std::uint64_t{1} << 63); }
  static constexpr T infinity() noexcept { return Make(false, 0x7fff, std::uint64_t{1} << 63); }
  static constexpr T quiet_NaN() noexcept { return Make(false, 0x7fff, std::uint64_t{3} << 62); }
  static constexpr T signaling_NaN() noexcept {
    return Make(false, 0x7fff, (std::uint64_t{1} << 63) | (std::uint64_t{1} << 61));
  }
  static constexpr T denorm_min() noexcept { return Make(false, 0, 1); }
};
