/*
 * Lays out the digits from SignificantDigits as text, after zero, infinities and NaN have
 * returned, since that function needs a finite nonzero value.
 */
#include "numeric/general_format.hpp"

#include "numeric/decimal.hpp"

namespace quorva::numeric {

std::string FormatGeneral(Extended x, int digits) {
  const std::string sign = SignBit(x) ? "-" : "";
  if (IsNan(x)) return sign + "nan";
  if (IsInf(x)) return sign + "inf";
  if (x == 0) return sign + "0";
  const DecimalDigits exact = SignificantDigits(x, digits);
  std::string mantissa = exact.digits;
  while (mantissa.size() > 1 && mantissa.back() == '0')
    mantissa.pop_back();
  const int e = exact.exponent;
  std::string out = sign;
  // The exponent is taken after rounding: 9.99 at one digit becomes 1 with e = 1, hence 1e+01.
  if (e < -4 || e >= digits) {
    out += mantissa[0];
    if (mantissa.size() > 1) out += "." + mantissa.substr(1);
    out += e < 0 ? "e-" : "e+";
    const int magnitude = e < 0 ? -e : e;
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
  } else if (e < 0) {
    out += "0." + std::string(static_cast<std::size_t>(-e - 1), '0') + mantissa;
  } else {
    const auto whole = static_cast<std::size_t>(e + 1);
    if (mantissa.size() <= whole) {
      // Trimming also removed zeros before the point: 1200 leaves 12 with e = 3, so two return.
      out += mantissa + std::string(whole - mantissa.size(), '0');
    } else {
      out += mantissa.substr(0, whole) + "." + mantissa.substr(whole);
    }
  }
  return out;
}

}  // namespace quorva::numeric
