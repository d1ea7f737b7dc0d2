#include "numeric/number_format.hpp"

#include <charconv>
#include <cmath>
#include <string_view>

#include "numeric/decimal.hpp"

namespace quorva::numeric {

namespace {

constexpr int kSignificantDigits = 18;
constexpr int kMaxDecimals = 18;
// From this decimal exponent of the first digit on, values are written in scientific form.
constexpr int kScientificFrom = 36;
// Sign, 36 integer digits, the point and 18 decimals fit with room to spare.
constexpr int kTextCapacity = 64;

std::string PadLeft(std::string_view text, int width) {
  const auto length = static_cast<int>(text.size());
  std::string out;
  if (width > length) out.assign(static_cast<std::size_t>(width - length), ' ');
  out.append(text);
  return out;
}

// The 18 significant digits of x (not zero, finite), rounded half to even, and the decimal
// exponent of the first one, from the exact binary value.
int SignificantDigits(Extended x, char (&digits)[kSignificantDigits]) {
  const DecimalDigits exact = numeric::SignificantDigits(x, kSignificantDigits);
  for (int i = 0; i < kSignificantDigits; ++i)
    digits[i] = exact.digits[static_cast<std::size_t>(i)];
  return exact.exponent;
}

// Increments the first `count` digits by one unit in the last place; false on a carry out
// of the first digit (also when no digit is kept).
bool IncrementDigits(char* digits, int count) {
  for (int i = count - 1; i >= 0; --i) {
    if (digits[i] != '9') {
      ++digits[i];
      return true;
    }
    digits[i] = '0';
  }
  return false;
}

}  // namespace

std::string FormatReal(Extended x, int width, int decimals) {
  if (IsNan(x)) return PadLeft("NaN", width);
  if (IsInf(x)) return PadLeft(x < 0.0L ? "-Inf" : "Inf", width);

  const int d = decimals < 0 ? 0 : (decimals > kMaxDecimals ? kMaxDecimals : decimals);
  const bool negative = x < 0.0L;

  char digits[kSignificantDigits];
  int count = 0;  // digits kept; the ones after them read as 0
  int k = 0;
  if (x != 0.0L) {
    k = SignificantDigits(x, digits);
    count = kSignificantDigits;
  }

  char text[kTextCapacity];
  int length = 0;

  if (k >= kScientificFrom) {
    text[length++] = negative ? '-' : ' ';
    text[length++] = digits[0];
    text[length++] = '.';
    for (int i = 1; i < kSignificantDigits; ++i)
      text[length++] = digits[i];
    text[length++] = 'E';
    text[length++] = '+';
    // k is at most 4932 for the extended format.
    for (int place = 1000; place > 0; place /= 10) {
      text[length++] = static_cast<char>('0' + k / place % 10);
    }
    return PadLeft(std::string_view(text, static_cast<std::size_t>(length)), width);
  }

  // Cut after the (k + 1 + d)-th digit; the first digit cut off decides, ties away from zero.
  const int cut = k + 1 + d;
  if (cut < 0) {
    count = 0;
  } else if (cut < count) {
    const bool round_up = digits[cut] >= '5';
    count = cut;
    if (round_up && !IncrementDigits(digits, count)) {
      digits[0] = '1';
      count = 1;
      ++k;
    }
  }
  const auto digit_at = [&](int i) { return i >= 0 && i < count ? digits[i] : '0'; };

  if (negative) text[length++] = '-';
  if (k < 0) {
    text[length++] = '0';
  } else {
    for (int i = 0; i <= k; ++i)
      text[length++] = digit_at(i);
  }
  if (d > 0) {
    text[length++] = '.';
    for (int j = 1; j <= d; ++j)
      text[length++] = digit_at(k + j);
  }
  return PadLeft(std::string_view(text, static_cast<std::size_t>(length)), width);
}

std::string FormatInt(long long value, int width) {
  char text[24];
  const std::to_chars_result result = std::to_chars(text, text + sizeof text, value);
  return PadLeft(std::string_view(text, static_cast<std::size_t>(result.ptr - text)), width);
}

}  // namespace quorva::numeric
