/*
 * Computes powers as Exp of a scaled Ln, holding each step in its own Extended variable so that it
 * rounds separately before the narrowing to Real6. The wrappers narrow Extended arguments, call
 * the Real6 routines and widen the result; PowerUnrounded skips Real6 and works on the x87 fields.
 */
#include "numeric/power.hpp"

#include "numeric/ln_exp.hpp"
#include "numeric/ln_exp_detail.hpp"

namespace quorva::numeric {

std::optional<Real6> PowerInt(Real6 base, std::int16_t n) {
  // The steps stay apart and in this order: the printed digits depend on them.
  const Extended count = static_cast<Extended>(n);
  const Extended b = base.ToExtended();
  const Extended l = Ln(b);
  const Extended p = count * l;
  const Extended r = Exp(p);
  return Real6::FromExtended(r);
}

std::optional<Real6> PowerFrac(Real6 a, Real6 b, Real6 c) {
  const Extended x = a.ToExtended();
  const Extended y = b.ToExtended();
  const Extended z = c.ToExtended();
  const Extended l = Ln(x);
  // Multiplication first, then the division.
  const Extended p = l * y;
  // For b = 2 and c = 3 this divides 2 * Ln(a) by 3; forming 2 / 3 first would round that ratio
  // and could change the last bits.
  const Extended q = p / z;
  const Extended r = Exp(q);
  return Real6::FromExtended(r);
}

Extended PowerUnrounded(Extended base, Extended exponent) {
  return FromBits(detail::PowBits(ToBits(base), ToBits(exponent)));
}

std::optional<Extended> PowerIntExtended(Extended base, std::int16_t n) {
  const std::optional<Real6> b = Real6::FromExtended(base);
  // A base too small for Real6 is not caught here: it arrives as 0.
  if (!b) return std::nullopt;
  const std::optional<Real6> r = PowerInt(*b, n);
  if (!r) return std::nullopt;
  return r->ToExtended();
}

std::optional<Extended> PowerFracExtended(Extended a, Extended b, Extended c) {
  const std::optional<Real6> ra = Real6::FromExtended(a);
  const std::optional<Real6> rb = Real6::FromExtended(b);
  const std::optional<Real6> rc = Real6::FromExtended(c);
  if (!ra || !rb || !rc) return std::nullopt;
  const std::optional<Real6> r = PowerFrac(*ra, *rb, *rc);
  if (!r) return std::nullopt;
  return r->ToExtended();
}

}  // namespace quorva::numeric
