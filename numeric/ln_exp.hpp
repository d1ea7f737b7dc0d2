#pragma once

#include "numeric/extended.hpp"

namespace quorva::numeric {

// The natural logarithm and the exponential of an extended value.
Extended Ln(Extended x);
Extended Exp(Extended x);

}  // namespace quorva::numeric
