/*
 * Turns typed text into numbers without exceptions for bad input: an empty optional means the word
 * was refused. FirstWord isolates a word, and the two parsers accept it only if they can read it
 * to its last character. ParseReal checks the form itself, rebuilds a plain text and leaves the
 * conversion to numeric::ParseDecimal; its exponent goes through ParseWhole.
 */
#include "shell/number_reader.hpp"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

#include "numeric/decimal.hpp"

namespace quorva::shell {
namespace {

constexpr std::size_t kMaxRealWord = 64;
// Also bounds the exponent part of a real, which ParseWhole reads.
constexpr std::size_t kMaxWholeWord = 32;
constexpr std::int64_t kMaxExponent = 4998;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<std::string_view> FirstWord(std::string_view line) {
  std::size_t begin = 0;
  // Without the cast, bytes above 127 would be negative where char is signed, and accented letters
  // would count as blanks.
  while (begin < line.size() && static_cast<unsigned char>(line[begin]) <= 32)
    ++begin;
  if (begin == line.size()) return std::nullopt;
  std::size_t end = begin;
  while (end < line.size() && static_cast<unsigned char>(line[end]) > 32)
    ++end;
  return line.substr(begin, end - begin);
}

std::optional<std::int32_t> ParseWhole(std::string_view word) {
  if (word.empty() || word.size() > kMaxWholeWord) return std::nullopt;
  std::size_t i = 0;
  bool negative = false;
  if (word[i] == '+' || word[i] == '-') negative = word[i++] == '-';
  if (i == word.size()) return std::nullopt;
  std::int64_t magnitude = 0;
  // One more than INT32_MAX, so that "-2147483648" gets through the loop; the same digits without
  // the minus are refused by the range check at the end. Testing after each digit keeps the 64-bit
  // magnitude far from overflow.
  constexpr std::int64_t kLimit = std::int64_t{1} << 31;  // |INT32_MIN|
  if (word[i] == '$') {
    // A "$" with nothing after it is refused. "-$10" goes through magnitudes 1 and 16 and gives
    // -16.
    if (++i == word.size()) return std::nullopt;
    for (; i < word.size(); ++i) {
      const int digit = HexValue(word[i]);
      if (digit < 0) return std::nullopt;
      magnitude = magnitude * 16 + digit;
      if (magnitude > kLimit) return std::nullopt;
    }
  } else {
    for (; i < word.size(); ++i) {
      if (!IsDigit(word[i])) return std::nullopt;
      magnitude = magnitude * 10 + (word[i] - '0');
      if (magnitude > kLimit) return std::nullopt;
    }
  }
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value > INT32_MAX || value < INT32_MIN) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

// The rebuilt text drops a plus sign and normalises the exponent: "+12.5E+03" becomes "12.5e3".
std::optional<numeric::Extended> ParseReal(std::string_view word) {
  if (word.empty() || word.size() > kMaxRealWord) return std::nullopt;
  std::size_t i = 0;
  std::string text;
  if (word[i] == '+' || word[i] == '-') {
    if (word[i] == '-') text.push_back('-');
    ++i;
  }
  std::size_t digits = 0;
  for (; i < word.size() && IsDigit(word[i]); ++i, ++digits)
    text.push_back(word[i]);
  if (i < word.size() && word[i] == '.') {
    text.push_back('.');
    for (++i; i < word.size() && IsDigit(word[i]); ++i, ++digits)
      text.push_back(word[i]);
  }
  // Digits on both sides of the point are counted together, so "5." and ".5" pass while "." and
  // "-" do not.
  if (digits == 0) return std::nullopt;
  if (i < word.size() && (word[i] == 'e' || word[i] == 'E')) {
    const auto exponent = ParseWhole(word.substr(i + 1));
    if (!exponent || *exponent > kMaxExponent || *exponent < -kMaxExponent) return std::nullopt;
    text += 'e';
    text += std::to_string(*exponent);
    // ParseWhole has either read the whole rest or failed, so nothing is left over. Without an
    // exponent, the next test refuses leftovers such as the ",5" of "1,5".
    i = word.size();
  }
  if (i != word.size()) return std::nullopt;
  // Empty too when the value is too large for the extended format.
  return numeric::ParseDecimal(text);
}

}  // namespace quorva::shell
