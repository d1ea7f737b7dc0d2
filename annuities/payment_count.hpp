#pragma once

#include "numeric/real6.hpp"

namespace quorva::annuities {

using numeric::Extended;

enum class PaymentCountFault {
  kNone,
  kBelowInterest,  // RP below the interest on A for one period
  kPerpetuity,     // RP equal to it
  kRateTooSmall,   // the 6-byte powers cannot settle the fraction at so small a rate
  kOutOfRange,     // a power, a Real6 conversion or a result leaves its range
};

struct PaymentCount {
  PaymentCountFault fault = PaymentCountFault::kNone;
  Extended count = 0.0L;     // n
  Extended whole = 0.0L;     // N
  Extended increase = 0.0L;  // Y
  Extended extra = 0.0L;     // Z
  // The working: i, d = 1 - A * i / RP, Ln(1 + i), v^N, P = RP * (1 - v^N) / i covered by
  // the N payments, A - P, what is left to settle, and the powers that carry it forward.
  Extended rate = 0.0L;  // i
  Extended remaining = 0.0L;
  Extended growth_log = 0.0L;
  Extended discount = 0.0L;    // v = 1 / (1 + i)
  Extended discount_n = 0.0L;  // v^N, Real6
  Extended covered = 0.0L;
  Extended residual = 0.0L;
  Extended growth_n = 0.0L;   // (1 + i)^N, Real6
  Extended growth_n1 = 0.0L;  // (1 + i)^(N + 1), Real6
};

// The interest on A for one period, (A * i%) / 100: the payment must be above it.
Extended MinPayment(Extended present_value, Extended rate_percent);

// n = -Ln(1 - A * i / RP) / Ln(1 + i), and the two ways of settling its fraction.
PaymentCount ComputePaymentCount(Extended present_value, Extended rate_percent, Extended payment);

}  // namespace quorva::annuities
