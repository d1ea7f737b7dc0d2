#include "numeric/ln_exp.hpp"

#include <cmath>

namespace quorva::numeric {

Extended Ln(Extended x) {
  return static_cast<Extended>(std::log(static_cast<long double>(x)));
}

Extended Exp(Extended x) {
  return static_cast<Extended>(std::exp(static_cast<long double>(x)));
}

}  // namespace quorva::numeric
