/*
 * Arithmetic on unsigned integers of any size, held as 32-bit limbs with the least significant
 * first. Operations that can leave zero limbs at the top trim them, so zero is the empty vector
 * and BitLength and Compare can rely on a nonzero top limb. Products and partial remainders are
 * worked out in 64 bits. Divide is built on the shifts, Compare and Subtract, and ToDecimal on
 * repeated DivSmall.
 */
#include "numeric/big_unsigned.hpp"

#include <algorithm>

namespace quorva::numeric {

namespace {

constexpr std::uint32_t kPow5[14] = {1,       5,        25,        125,       625,
                                     3125,    15625,    78125,     390625,    1953125,
                                     9765625, 48828125, 244140625, 1220703125};
constexpr std::uint32_t kChunk = 1000000000;  // 9 decimal digits
constexpr int kChunkDigits = 9;

}  // namespace

BigUnsigned::BigUnsigned(std::uint64_t value) {
  while (value != 0) {
    limbs_.push_back(static_cast<std::uint32_t>(value));
    value >>= 32;
  }
}

void BigUnsigned::Trim() {
  while (!limbs_.empty() && limbs_.back() == 0)
    limbs_.pop_back();
}

int BigUnsigned::BitLength() const {
  if (limbs_.empty()) return 0;
  // The builtin is undefined for 0, which the trimmed top limb rules out. For 5 this gives 32 - 29
  // = 3.
  return static_cast<int>(limbs_.size()) * 32 - __builtin_clz(limbs_.back());
}

// The sum cannot overflow: the largest product plus the largest carry is still below 2^64. On a
// zero value the loop does nothing and the addend becomes the first limb.
void BigUnsigned::MulSmall(std::uint32_t factor, std::uint32_t addend) {
  std::uint64_t carry = addend;
  for (std::uint32_t& limb : limbs_) {
    const std::uint64_t t = std::uint64_t{limb} * factor + carry;
    limb = static_cast<std::uint32_t>(t);
    carry = t >> 32;
  }
  if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
  Trim();
}

// 5^13 is the largest power of five that fits a limb, so n = 30 multiplies by 5^13 twice and then
// by 5^4.
void BigUnsigned::MulPow5(int n) {
  for (; n >= 13; n -= 13)
    MulSmall(kPow5[13]);
  if (n > 0) MulSmall(kPow5[n]);
}

void BigUnsigned::ShiftLeft(int bits) {
  if (limbs_.empty() || bits <= 0) return;
  const auto whole = static_cast<std::size_t>(bits / 32);
  const int rest = bits % 32;
  // A rest of 0 skips the loop, because shifting a 32-bit limb by 32 is undefined.
  if (rest != 0) {
    std::uint32_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
      const std::uint32_t next = limb >> (32 - rest);
      limb = (limb << rest) | carry;
      carry = next;
    }
    if (carry != 0) limbs_.push_back(carry);
  }
  limbs_.insert(limbs_.begin(), whole, 0U);
}

// Returns whether a one bit was lost: 5 shifted by 1 leaves 2 and gives true, 4 gives false. Each
// test for lost bits has to come before the step that discards them.
bool BigUnsigned::ShiftRight(int bits) {
  if (limbs_.empty() || bits <= 0) return false;
  const auto whole = static_cast<std::size_t>(bits / 32);
  const int rest = bits % 32;
  if (whole >= limbs_.size()) {
    limbs_.clear();
    return true;  // a nonzero value lost all its bits
  }
  bool dropped = std::any_of(limbs_.begin(), limbs_.begin() + static_cast<std::ptrdiff_t>(whole),
                             [](std::uint32_t l) { return l != 0; });
  limbs_.erase(limbs_.begin(), limbs_.begin() + static_cast<std::ptrdiff_t>(whole));
  if (rest != 0) {
    dropped = dropped || (limbs_.front() & ((std::uint32_t{1} << rest) - 1)) != 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
      const std::uint32_t high = i + 1 < limbs_.size() ? limbs_[i + 1] : 0;
      limbs_[i] = (limbs_[i] >> rest) | (high << (32 - rest));
    }
  }
  Trim();
  return dropped;
}

// Needs a value not below the other: a borrow left after the top limb is dropped, and extra limbs
// of the other are not read.
void BigUnsigned::Subtract(const BigUnsigned& other) {
  std::int64_t borrow = 0;
  for (std::size_t i = 0; i < limbs_.size(); ++i) {
    const std::int64_t b = i < other.limbs_.size() ? other.limbs_[i] : 0;
    std::int64_t d = std::int64_t{limbs_[i]} - b - borrow;
    borrow = d < 0 ? 1 : 0;
    if (d < 0) d += std::int64_t{1} << 32;
    limbs_[i] = static_cast<std::uint32_t>(d);
  }
  Trim();
}

// The remainder stays below the divisor, so each partial quotient fits one limb.
std::uint32_t BigUnsigned::DivSmall(std::uint32_t divisor) {
  std::uint64_t remainder = 0;
  for (std::size_t i = limbs_.size(); i-- > 0;) {
    const std::uint64_t t = (remainder << 32) | limbs_[i];
    limbs_[i] = static_cast<std::uint32_t>(t / divisor);
    remainder = t % divisor;
  }
  Trim();
  return static_cast<std::uint32_t>(remainder);
}

std::string BigUnsigned::ToDecimal() const {
  if (limbs_.empty()) return "0";
  BigUnsigned rest = *this;
  std::vector<std::uint32_t> chunks;
  while (!rest.IsZero())
    chunks.push_back(rest.DivSmall(kChunk));
  std::string out = std::to_string(chunks.back());
  for (std::size_t i = chunks.size() - 1; i-- > 0;) {
    const std::string part = std::to_string(chunks[i]);
    // Chunks after the leading one need their zeros back: 1000000005 splits into 1 and 5, and the
    // 5 is written as 000000005.
    out.append(static_cast<std::size_t>(kChunkDigits) - part.size(), '0');
    out += part;
  }
  return out;
}

// Pairs limbs into 64-bit words, lowest first; an odd count leaves the upper half of the last word
// zero.
std::vector<std::uint64_t> BigUnsigned::Words() const {
  std::vector<std::uint64_t> out((limbs_.size() + 1) / 2, 0);
  for (std::size_t i = 0; i < limbs_.size(); ++i)
    out[i / 2] |= std::uint64_t{limbs_[i]} << (32 * (i % 2));
  return out;
}

int Compare(const BigUnsigned& a, const BigUnsigned& b) {
  if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
  for (std::size_t i = a.limbs_.size(); i-- > 0;) {
    if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
  }
  return 0;
}

// Binary long division, which leaves the remainder in a. For 13 / 3 the shift is 2: 12 is
// subtracted and sets bit 2, then 6 and 3 exceed the 1 that is left, so the quotient is 4 and the
// remainder 1.
BigUnsigned Divide(BigUnsigned& a, const BigUnsigned& b) {
  BigUnsigned q;
  const int shift = a.BitLength() - b.BitLength();
  if (shift < 0) return q;
  BigUnsigned d = b;
  d.ShiftLeft(shift);
  q.limbs_.assign(static_cast<std::size_t>(shift / 32 + 1), 0U);
  for (int i = shift; i >= 0; --i) {
    if (Compare(a, d) >= 0) {
      a.Subtract(d);
      q.limbs_[static_cast<std::size_t>(i / 32)] |= std::uint32_t{1} << (i % 32);
    }
    d.ShiftRight(1);
  }
  q.Trim();
  return q;
}

}  // namespace quorva::numeric
