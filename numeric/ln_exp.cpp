#include "numeric/ln_exp.hpp"

#include <cmath>

namespace quorva::numeric {

Extended Ln(Extended x) {
  return std::log(x);
}

Extended Exp(Extended x) {
  return std::exp(x);
}

}  // namespace quorva::numeric
