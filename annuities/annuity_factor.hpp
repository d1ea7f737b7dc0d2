#pragma once

#include <cstdint>
#include <string_view>

#include "numeric/real6.hpp"

namespace quorva::annuities {

using numeric::Extended;

// Shown where a rate is so small that its Real6 factor is exactly 1 and the result would
// have no value (a division by zero) or come out as 0.
inline constexpr std::string_view kRateTooSmallMessage =
    "Tasso troppo piccolo: risultato non calcolabile";

// a = (1 - v^n) / i with v = 1 / (i + 1), the present value of n payments of 1 at the end of
// each period; v^n through Real6. Needs i > 0 and n >= 1; 0 when v rounds to 1 in Real6.
Extended AnnuityFactor(Extended i, std::int16_t n);

// The same with the values on the way, for the working shown by the help.
struct AnnuityFactorSteps {
  Extended v = 0.0L;             // 1 / (i + 1)
  Extended vn = 0.0L;            // v^n through Real6
  Extended vn_unrounded = 0.0L;  // v^n without the Real6 rounding, to compare
  Extended a = 0.0L;             // (1 - v^n) / i
};
AnnuityFactorSteps AnnuityFactorWorking(Extended i, std::int16_t n);

}  // namespace quorva::annuities
