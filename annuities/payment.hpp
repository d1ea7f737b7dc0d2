#pragma once

#include <cstdint>
#include <optional>

#include "numeric/real6.hpp"
#include "shell/problem.hpp"

namespace quorva::annuities {

using numeric::Extended;

struct Payments {
  Extended in_arrears;  // RP
  Extended in_advance;  // RA
};

// RP = A / a and RA = RP / (1 + i), a the annuity factor. Empty when the rate is so small
// that the factor is 0.
std::optional<Payments> ComputePayments(Extended present_value, Extended rate_percent,
                                        std::int16_t payments);

// "RICERCA DELLA RATA" (RR): A, i% and n; RP and RA. Its hook: the empty line before the rows
// is written while the cursor still shows.
const shell::Problem& ProblemRR();

}  // namespace quorva::annuities
