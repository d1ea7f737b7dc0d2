#include "numeric/powers_of_ten.hpp"

#include <limits>
#include <optional>
#include <string>

#include "numeric/decimal.hpp"

namespace quorva::numeric {

namespace {

// Far enough beyond the extended range (about 1e-4951 to 1e4932) for any finite value.
constexpr int kFarthestExponent = 5000;

}  // namespace

Extended PowerOfTen(int n) {
  if (n > kFarthestExponent) return std::numeric_limits<Extended>::infinity();
  if (n < -kFarthestExponent) return 0;
  // The decimal reading rounds once, from the exact value.
  const std::optional<Extended> power = ParseDecimal("1e" + std::to_string(n));
  return power ? *power : std::numeric_limits<Extended>::infinity();
}

int DecimalExponent(Extended x) {
  int binary = 0;
  Frexp(x, &binary);
  // log10(2) is a little above 0.30103: the first guess is at most one off.
  int n = (binary - 1) * 30103 / 100000;
  if (binary - 1 < 0) --n;
  while (n > -kFarthestExponent && x < PowerOfTen(n))
    --n;
  while (n < kFarthestExponent && !(x < PowerOfTen(n + 1)))
    ++n;
  return n;
}

}  // namespace quorva::numeric
