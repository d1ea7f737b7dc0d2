#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quorva::numeric {

// An exact unsigned integer of any size, for the decimal conversions: products by small
// numbers and powers of 5, shifts, subtraction, comparison, and its decimal digits.
class BigUnsigned {
 public:
  BigUnsigned() = default;
  explicit BigUnsigned(std::uint64_t value);

  bool IsZero() const { return limbs_.empty(); }
  int BitLength() const;

  // this = this * factor + addend.
  void MulSmall(std::uint32_t factor, std::uint32_t addend = 0);
  void MulPow5(int n);
  void ShiftLeft(int bits);
  // this = this >> bits; true when a dropped bit was 1.
  bool ShiftRight(int bits);
  // this -= other, for this >= other.
  void Subtract(const BigUnsigned& other);
  // this = this / divisor; the remainder.
  std::uint32_t DivSmall(std::uint32_t divisor);

  // The decimal digits, without leading zeros ("0" for zero).
  std::string ToDecimal() const;
  // Little-endian 64-bit words.
  std::vector<std::uint64_t> Words() const;

  friend int Compare(const BigUnsigned& a, const BigUnsigned& b);
  friend BigUnsigned Divide(BigUnsigned& a, const BigUnsigned& b);

 private:
  void Trim();
  std::vector<std::uint32_t> limbs_;  // least significant first, no leading zero limb
};

// a / b (b not zero), a left with the remainder: bit by bit, for the short quotients of the
// decimal conversions (up to about 140 bits).
BigUnsigned Divide(BigUnsigned& a, const BigUnsigned& b);

}  // namespace quorva::numeric
