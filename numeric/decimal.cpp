#include "numeric/decimal.hpp"

#include <cstdint>
#include <vector>

#include "numeric/big_unsigned.hpp"
#include "numeric/x87_rounding.hpp"

// Both conversions work on the exact value: an extended value is significand * 2^e, a finite
// binary fraction whose decimal expansion is finite too (significand * 5^-e / 10^-e for e < 0);
// a decimal number is digits * 10^p, read as an exact integer or as an exact quotient.
namespace quorva::numeric {

namespace {

constexpr int kBias = 16383;
// Decimal exponents beyond which a number is certainly infinite or zero: 10^4933 is above the
// largest extended value, 10^-4952 below half the smallest subnormal (2^-16446).
constexpr long long kOverflowDigits = 4933;
constexpr long long kUnderflowDigits = -4952;
// A typed exponent is kept up to this size; beyond it only its sign matters.
constexpr long long kExponentLimit = 1000000000;
// A halfway point between two extended values, odd * 2^k with odd < 2^65 and k >= -16446, has
// at most 11,516 significant digits. Digits beyond the first kKeptDigits are replaced by one
// digit 1: the value moves, but stays strictly between the same two multiples of the last kept
// digit's unit, and every halfway point is such a multiple, so it rounds the same.
constexpr std::size_t kKeptDigits = 11600;

struct Dyadic {
  std::uint64_t significand = 0;  // odd
  int exponent = 0;               // value = significand * 2^exponent
};

Dyadic Exact(X87Bits bits) {
  Dyadic d{bits.significand, (bits.exponent == 0 ? 1 : bits.exponent) - kBias - 63};
  const int zeros = __builtin_ctzll(d.significand);
  d.significand >>= zeros;
  d.exponent += zeros;
  return d;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// A value, already exact as `number` * 2^scale (+ a nonzero part below when sticky), rounded.
std::optional<Extended> Rounded(bool negative, const BigUnsigned& number, int scale, bool sticky) {
  const std::vector<std::uint64_t> words = number.Words();
  const X87Bits bits = RoundToX87(negative, words, scale, sticky);
  if (IsInfinite(bits)) return std::nullopt;
  return FromBits(bits);
}

}  // namespace

DecimalDigits SignificantDigits(Extended x, int count) {
  const Dyadic d = Exact(ToBits(x));
  const auto keep = static_cast<std::size_t>(count < 1 ? 1 : count);
  // |x| lies in [2^top, 2^(top + 1)), so its first digit's decimal exponent is
  // floor(top log10 2) or one more, and 78913 / 2^18 is log10 2 within 4e-6: scaled by 10^s it
  // has keep + 1 digits or more.
  const int top = 64 - __builtin_clzll(d.significand) - 1 + d.exponent;
  const int estimate = static_cast<int>((static_cast<long long>(top) * 78913) >> 18);
  const int s = static_cast<int>(keep) + 1 - estimate;
  // floor(|x| 10^s) exactly, and whether anything was left below it.
  BigUnsigned scaled(d.significand);
  bool rest = false;
  const int twos = d.exponent + s;  // |x| 10^s = significand 5^s 2^(e + s)
  if (s >= 0) {
    scaled.MulPow5(s);
    if (twos >= 0) {
      scaled.ShiftLeft(twos);
    } else {
      rest = scaled.ShiftRight(-twos);
    }
  } else {
    BigUnsigned divisor(1);
    divisor.MulPow5(-s);
    if (twos >= 0) {
      scaled.ShiftLeft(twos);
    } else {
      divisor.ShiftLeft(-twos);
    }
    BigUnsigned remainder = scaled;
    scaled = Divide(remainder, divisor);
    rest = !remainder.IsZero();
  }
  std::string all = scaled.ToDecimal();
  DecimalDigits out;
  out.exponent = static_cast<int>(all.size()) - 1 - s;
  // Half to even on the exact digits cut off.
  const char first_cut = all[keep];
  rest = rest || all.find_first_not_of('0', keep + 1) != std::string::npos;
  const bool odd = ((all[keep - 1] - '0') & 1) != 0;
  all.resize(keep);
  if (first_cut > '5' || (first_cut == '5' && (rest || odd))) {
    std::size_t i = keep;
    while (i > 0 && all[i - 1] == '9')
      all[--i] = '0';
    if (i == 0) {
      all.insert(all.begin(), '1');
      all.pop_back();
      ++out.exponent;
    } else {
      ++all[i - 1];
    }
  }
  out.digits = std::move(all);
  return out;
}

std::optional<Extended> ParseDecimal(std::string_view text) {
  std::size_t i = 0;
  const bool negative = i < text.size() && text[i] == '-';
  if (negative) ++i;
  std::string digits;
  long long power = 0;  // value = digits * 10^power
  std::size_t seen = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i, ++seen)
    digits.push_back(text[i]);
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && IsDigit(text[i]); ++i, ++seen) {
      digits.push_back(text[i]);
      --power;
    }
  }
  if (seen == 0) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    const bool exponent_negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    if (i == text.size()) return std::nullopt;
    long long exponent = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
      if (exponent < kExponentLimit) exponent = exponent * 10 + (text[i] - '0');
    }
    power += exponent_negative ? -exponent : exponent;
  }
  if (i != text.size()) return std::nullopt;

  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return negative ? -0.0L : 0.0L;
  const std::size_t last = digits.find_last_not_of('0');
  power += static_cast<long long>(digits.size() - 1 - last);
  digits = digits.substr(first, last + 1 - first);
  if (digits.size() > kKeptDigits) {
    power += static_cast<long long>(digits.size() - kKeptDigits) - 1;
    digits.resize(kKeptDigits);
    digits.push_back('1');
  }
  const auto magnitude = static_cast<long long>(digits.size()) + power;
  if (magnitude > kOverflowDigits) return std::nullopt;
  if (magnitude < kUnderflowDigits) return negative ? -0.0L : 0.0L;

  // Nine digits at a time.
  BigUnsigned number;
  std::size_t at = digits.size() % 9;
  std::uint32_t head = 0;
  for (std::size_t k = 0; k < at; ++k)
    head = head * 10 + static_cast<std::uint32_t>(digits[k] - '0');
  number.MulSmall(1, head);
  for (; at < digits.size(); at += 9) {
    std::uint32_t chunk = 0;
    for (std::size_t k = at; k < at + 9; ++k)
      chunk = chunk * 10 + static_cast<std::uint32_t>(digits[k] - '0');
    number.MulSmall(1000000000, chunk);
  }
  if (power >= 0) {
    // digits * 5^p * 2^p, an integer.
    number.MulPow5(static_cast<int>(power));
    return Rounded(negative, number, static_cast<int>(power), false);
  }
  // digits / (5^-p * 2^-p): a quotient of 66 or 67 bits, and the rest as sticky. Low digits
  // dropped before the division only reach the sticky bit: floor(floor(a / 2^k) / b) is
  // floor(a / (2^k b)).
  BigUnsigned divisor(1);
  divisor.MulPow5(static_cast<int>(-power));
  const int shift = divisor.BitLength() + 66 - number.BitLength();
  bool sticky = false;
  if (shift >= 0) {
    number.ShiftLeft(shift);
  } else {
    sticky = number.ShiftRight(-shift);
  }
  const BigUnsigned quotient = Divide(number, divisor);
  sticky = sticky || !number.IsZero();
  return Rounded(negative, quotient, -shift + static_cast<int>(power), sticky);
}

}  // namespace quorva::numeric
