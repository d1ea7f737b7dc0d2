/*
 * Writes a double with two decimals using integers only. SvgNumber splits the bits into sign,
 * exponent and significand, forms the count of hundredths, rounds it and inserts the point;
 * ShiftedDigits takes over when the binary exponent is not negative and the count may outgrow 64
 * bits.
 */
#include "amortization/svg_number.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace quorva::amortization {
namespace {

// The decimal digits of value * 2^shift, from a base-10^9 number doubled `shift` times: only a
// double beyond 2^63 / 100 needs it, never a coordinate of the picture.
std::string ShiftedDigits(std::uint64_t value, int shift) {
  constexpr std::uint32_t kBase = 1'000'000'000;
  std::vector<std::uint32_t> limbs;  // least significant first
  for (; value > 0; value /= kBase)
    limbs.push_back(static_cast<std::uint32_t>(value % kBase));
  for (int i = 0; i < shift; ++i) {
    std::uint32_t carry = 0;
    for (std::uint32_t& limb : limbs) {
      // At most 1,999,999,999, which fits 32 bits, so the carry is 0 or 1.
      const std::uint32_t doubled = limb * 2 + carry;
      carry = doubled >= kBase ? 1 : 0;
      limb = doubled - carry * kBase;
    }
    if (carry != 0) limbs.push_back(carry);
  }
  std::string digits = limbs.empty() ? "0" : std::to_string(limbs.back());
  for (std::size_t i = limbs.size() - 1; i-- > 0;) {
    // Limbs below the top one need their leading zeros back: 5 stands for 000000005.
    const std::string part = std::to_string(limbs[i]);
    digits += std::string(9 - part.size(), '0') + part;
  }
  return digits;
}

}  // namespace

std::string SvgNumber(double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const bool negative = (bits >> 63) != 0;
  const auto biased = static_cast<int>((bits >> 52) & 0x7ff);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  const std::string sign = negative ? "-" : "";
  if (biased == 0x7ff) return sign + (fraction != 0 ? "nan" : "inf");

  // value = significand * 2^exponent exactly; hundredths = significand * 100 * 2^exponent,
  // below 2^60 * 2^exponent.
  const std::uint64_t significand = biased == 0 ? fraction : fraction | std::uint64_t{1} << 52;
  // 1075 is the exponent bias 1023 plus the 52 fraction bits. Subnormals have no implicit bit and
  // use the exponent of biased value 1.
  const int exponent = (biased == 0 ? 1 : biased) - 1075;
  const std::uint64_t scaled = significand * 100;
  std::string digits;
  if (exponent >= 0) {
    digits = ShiftedDigits(scaled, exponent);
  } else if (exponent < -60) {
    digits = "0";  // below half a hundredth
  } else {
    // Between 1 and 60 here, so the 64-bit shifts below are defined.
    const int shift = -exponent;
    std::uint64_t hundredths = scaled >> shift;
    const std::uint64_t rest = scaled & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    // 0.125 is 12.5 hundredths and stays at 12, giving 0.12; 0.375 is 37.5 and goes up to 38.
    if (rest > half || (rest == half && (hundredths & 1) != 0)) ++hundredths;
    digits = std::to_string(hundredths);
  }
  // Ensures a digit before the point: "5" becomes "005", then "0.05". The sign survives rounding
  // to zero, so -0.001 gives "-0.00".
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  digits.insert(digits.size() - 2, 1, '.');
  return sign + digits;
}

}  // namespace quorva::amortization
