#pragma once

#include <string>

namespace quorva::amortization {

// A coordinate of the SVG picture: the double correctly rounded to two decimals (a tie to the
// even hundredth), a point as separator whatever the locale, "-" before a negative value. Worked
// out with integers from the double's bits, so it needs no floating-point formatting from the
// C++ library and gives the same text everywhere.
std::string SvgNumber(double value);

}  // namespace quorva::amortization
