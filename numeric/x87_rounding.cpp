#include "numeric/x87_rounding.hpp"

namespace quorva::numeric {

namespace {

constexpr int kBias = 16383;
constexpr int kMaxExponentField = 0x7fff;
// The weight of a subnormal's last bit, 2^-16445.
constexpr int kSubnormalUlp = 1 - kBias - 63;
constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;

int BitLength(std::span<const std::uint64_t> m) {
  for (std::size_t i = m.size(); i-- > 0;) {
    if (m[i] != 0) return static_cast<int>(i) * 64 + 64 - __builtin_clzll(m[i]);
  }
  return 0;
}

bool Bit(std::span<const std::uint64_t> m, int i) {
  if (i < 0 || i >= static_cast<int>(m.size()) * 64) return false;
  return ((m[static_cast<std::size_t>(i / 64)] >> (i % 64)) & 1U) != 0;
}

// Whether any bit below bit i is set.
bool AnyBelow(std::span<const std::uint64_t> m, int i) {
  if (i <= 0) return false;
  const int total = static_cast<int>(m.size()) * 64;
  if (i > total) i = total;
  const auto whole = static_cast<std::size_t>(i / 64);
  for (std::size_t w = 0; w < whole; ++w) {
    if (m[w] != 0) return true;
  }
  const int rest = i % 64;
  return rest != 0 && (m[whole] & ((std::uint64_t{1} << rest) - 1)) != 0;
}

// The 64 bits of m from bit i up (i >= 0).
std::uint64_t BitsFrom(std::span<const std::uint64_t> m, int i) {
  const auto w = static_cast<std::size_t>(i / 64);
  const int shift = i % 64;
  const std::uint64_t low = w < m.size() ? m[w] : 0;
  const std::uint64_t high = w + 1 < m.size() ? m[w + 1] : 0;
  return shift == 0 ? low : (low >> shift) | (high << (64 - shift));
}

}  // namespace

X87Bits RoundToX87(bool negative, std::span<const std::uint64_t> magnitude, int scale,
                   bool sticky) {
  const int length = BitLength(magnitude);
  if (length == 0) return Zero(negative);
  // The value lies in [2^top, 2^(top + 1)).
  const int top = length - 1 + scale;
  int field = top + kBias;
  // Bit index in `magnitude` of the last kept bit.
  int ulp = length - 64;
  if (field < 1) {
    ulp = kSubnormalUlp - scale;
    field = 0;
  }
  std::uint64_t kept = 0;
  if (ulp < 0) {
    // Only without sticky bits: every bit is kept, shifted up.
    kept = BitsFrom(magnitude, 0) << -ulp;
  } else if (ulp < length) {
    kept = BitsFrom(magnitude, ulp);
    const bool half = Bit(magnitude, ulp - 1);
    const bool rest = sticky || AnyBelow(magnitude, ulp - 1);
    if (half && (rest || (kept & 1U) != 0)) {
      ++kept;
      if (kept == 0) {
        kept = kIntegerBit;
        ++field;
      }
    }
  } else {
    // Everything lies below the last subnormal bit; only the top bit can reach its half.
    const bool half = ulp == length;
    const bool rest = sticky || AnyBelow(magnitude, length - 1);
    kept = half && rest ? 1 : 0;
  }
  if (field == 0 && (kept & kIntegerBit) != 0) field = 1;  // rounded up to the smallest normal
  if (field >= kMaxExponentField) return Infinity(negative);
  if (kept == 0) return Zero(negative);
  return X87Bits{negative, static_cast<std::uint16_t>(field), kept};
}

X87Bits Infinity(bool negative) {
  return X87Bits{negative, kMaxExponentField, kIntegerBit};
}

X87Bits Zero(bool negative) {
  return X87Bits{negative, 0, 0};
}

X87Bits DefaultNaN() {
  return X87Bits{true, kMaxExponentField, kIntegerBit | kQuietBit};
}

X87Bits Quieted(X87Bits nan) {
  nan.significand |= kIntegerBit | kQuietBit;
  return nan;
}

bool IsNaN(X87Bits x) {
  return x.exponent == kMaxExponentField && (x.significand << 1) != 0;
}

bool IsInfinite(X87Bits x) {
  return x.exponent == kMaxExponentField && x.significand == kIntegerBit;
}

bool IsUnsupported(X87Bits x) {
  return x.exponent != 0 && (x.significand & kIntegerBit) == 0;
}

}  // namespace quorva::numeric
