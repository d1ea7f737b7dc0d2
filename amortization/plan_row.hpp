#pragma once

#include "numeric/real6.hpp"

namespace quorva::amortization {

// One row of a schedule, as both plans show it.
struct PlanRow {
  numeric::Extended payment = 0.0L;         // RP
  numeric::Extended principal = 0.0L;       // QK
  numeric::Extended interest = 0.0L;        // QI
  numeric::Extended debt = 0.0L;            // DR, never negative
  numeric::Extended discount_power = 0.0L;  // v^(n-k+1) of a French row, through Real6
};

}  // namespace quorva::amortization
