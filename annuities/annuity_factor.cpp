#include "annuities/annuity_factor.hpp"

#include "numeric/power.hpp"

namespace quorva::annuities {

AnnuityFactorSteps AnnuityFactorWorking(Extended i, std::int16_t n) {
  const Extended v = 1.0L / (i + 1.0L);
  // 0 < v < 1 and n >= 1 keep v and v^n within the Real6 range (a power too small for it
  // becomes 0), so the power always has a value.
  const Extended vn = numeric::PowerIntExtended(v, n).value();
  return {v, vn, numeric::PowerUnrounded(v, n), (1.0L - vn) / i};
}

Extended AnnuityFactor(Extended i, std::int16_t n) {
  return AnnuityFactorWorking(i, n).a;
}

}  // namespace quorva::annuities
