#pragma once

#include <string>

#include "numeric/number_format.hpp"
#include "numeric/real6.hpp"

namespace quorva::amortization {

// The number formats both plans share on the screen and in the listing.

// An amount of a schedule row: RP, QK, QI, DR.
inline std::string FormatScheduleAmount(numeric::Extended amount) {
  return numeric::FormatReal(amount, 11, 4);
}

// The capital A, in the header and in the listing's summary.
inline std::string FormatPlanCapital(numeric::Extended capital) {
  return numeric::FormatReal(capital, 12, 2);
}

// The periodic effective rate in percent, in the header and in the listing's summary.
inline std::string FormatPlanRate(numeric::Extended rate_percent) {
  return numeric::FormatReal(rate_percent, 10, 7);
}

// The French plan's payments in advance and in arrears, in the header and in the listing.
inline std::string FormatPlanPayment(numeric::Extended payment) {
  return numeric::FormatReal(payment, 10, 4);
}

}  // namespace quorva::amortization
