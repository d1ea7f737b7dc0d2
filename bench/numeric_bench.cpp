/*
 * Times the project's number formatting, powers, logarithm and exponential, each beside a C
 * library call fed the same or matching arguments. Every loop steps through a fixed cycle of
 * inputs, so a result is an average over the cycle and not the cost of one easy value. Results go
 * to DoNotOptimize, without which the compiler could drop the work being timed.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "numeric/ln_exp.hpp"
#include "numeric/number_format.hpp"
#include "numeric/power.hpp"

namespace quorva::numeric {
namespace {

// Amounts of the sizes the screens print, from cents to the scientific form.
constexpr Extended kValues[] = {0.25L,        12.5L,   1628.89462676685L,    -99.96L,
                                100000000.0L, 1.5e20L, 3.40415181069235e44L, 0.000123L};
constexpr std::size_t kValueCount = sizeof kValues / sizeof kValues[0];

void BM_FormatReal(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    // Width 19 with 8 decimals, the same layout the snprintf benchmark asks for.
    std::string text = FormatReal(kValues[i], 19, 8);
    benchmark::DoNotOptimize(text);
    i = (i + 1) % kValueCount;
  }
}
BENCHMARK(BM_FormatReal);

// The plain library conversion of the same values, for scale (it rounds differently).
void BM_SnprintfFixed(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    char buffer[128];
    // The longest value, about 3.4e44, takes 45 digits, a point and 8 decimals, 54 characters in
    // all, so the buffer holds the whole text and the length is valid for building the string.
    const int length =
        std::snprintf(buffer, sizeof buffer, "%*.*Lf", 19, 8, static_cast<long double>(kValues[i]));
    std::string text(buffer, static_cast<std::size_t>(length));
    benchmark::DoNotOptimize(text);
    i = (i + 1) % kValueCount;
  }
}
BENCHMARK(BM_SnprintfFixed);

void BM_PowerInt(benchmark::State& state) {
  // Converted once outside the loop, so only the power itself is timed.
  const Real6 base = Real6::FromExtended(1.05L).value();
  std::int16_t n = 1;
  for (auto _ : state) {
    std::optional<Real6> r = PowerInt(base, n);
    benchmark::DoNotOptimize(r);
    // Runs through the exponents 1 to 360 and back: 359 gives 360, and 360 gives 1.
    n = static_cast<std::int16_t>(n % 360 + 1);
  }
}
BENCHMARK(BM_PowerInt);

// The C library's long double power, for scale.
void BM_Powl(benchmark::State& state) {
  const long double base = 1.05L;
  int n = 1;
  for (auto _ : state) {
    long double r = std::pow(base, static_cast<long double>(n));
    benchmark::DoNotOptimize(r);
    n = n % 360 + 1;
  }
}
BENCHMARK(BM_Powl);

// a^(b/c) as the rate conversions use it: an annual rate to a periodic one and back.
void BM_PowerFrac(benchmark::State& state) {
  const Real6 a = Real6::FromExtended(1.05L).value();
  const Real6 b = Real6::FromExtended(1.0L).value();
  std::int16_t c = 1;
  for (auto _ : state) {
    // With b equal to 1 the exponent is 1/c. Converting c happens inside the loop and so is part
    // of the measured time, as the division is in the library version.
    std::optional<Real6> r = PowerFrac(a, b, Real6::FromExtended(c).value());
    benchmark::DoNotOptimize(r);
    c = static_cast<std::int16_t>(c % 365 + 1);
  }
}
BENCHMARK(BM_PowerFrac);

void BM_PowlFrac(benchmark::State& state) {
  const long double a = 1.05L;
  int c = 1;
  for (auto _ : state) {
    long double r = std::pow(a, 1.0L / static_cast<long double>(c));
    benchmark::DoNotOptimize(r);
    c = c % 365 + 1;
  }
}
BENCHMARK(BM_PowlFrac);

// Ln and Exp, correctly rounded in integer arithmetic, against the x87 library's logl and expl
// on the same arguments: 1 + i for rates from 0.01 % to 40 %, and n ln(1 + i).
constexpr std::size_t kArgumentCount = 64;

// Squaring k crowds the arguments towards 1: k = 0 gives 1.0001, k = 10 gives 1.0101 and k = 63
// gives 1.397.
Extended LnArgument(std::size_t k) {
  return 1.0L + 0.0001L * static_cast<Extended>(k * k + 1);
}

// Covers both signs and zero: k = 0 gives -7.4, k = 20 gives 0 and k = 63 gives 15.91.
Extended ExpArgument(std::size_t k) {
  return (static_cast<Extended>(k) - 20.0L) * 0.37L;
}

void BM_Ln(benchmark::State& state) {
  std::size_t k = 0;
  for (auto _ : state) {
    // The argument is computed inside the loop here and in the logl benchmark, so its cost weighs
    // on both alike.
    Extended r = Ln(LnArgument(k));
    benchmark::DoNotOptimize(r);
    k = (k + 1) % kArgumentCount;
  }
}
BENCHMARK(BM_Ln);

void BM_Logl(benchmark::State& state) {
  std::size_t k = 0;
  for (auto _ : state) {
    long double r = std::log(static_cast<long double>(LnArgument(k)));
    benchmark::DoNotOptimize(r);
    k = (k + 1) % kArgumentCount;
  }
}
BENCHMARK(BM_Logl);

void BM_Exp(benchmark::State& state) {
  std::size_t k = 0;
  for (auto _ : state) {
    Extended r = Exp(ExpArgument(k));
    benchmark::DoNotOptimize(r);
    k = (k + 1) % kArgumentCount;
  }
}
BENCHMARK(BM_Exp);

void BM_Expl(benchmark::State& state) {
  std::size_t k = 0;
  for (auto _ : state) {
    long double r = std::exp(static_cast<long double>(ExpArgument(k)));
    benchmark::DoNotOptimize(r);
    k = (k + 1) % kArgumentCount;
  }
}
BENCHMARK(BM_Expl);

void BM_PowerUnrounded(benchmark::State& state) {
  std::size_t k = 0;
  for (auto _ : state) {
    // Base and exponent grow together, from 1.0001 to the power 1 up to 1.397 to the power 1198,
    // which is near 1e174 and still far from overflow in the x87 format.
    Extended r = PowerUnrounded(LnArgument(k), static_cast<Extended>(k * 19 + 1));
    benchmark::DoNotOptimize(r);
    k = (k + 1) % kArgumentCount;
  }
}
BENCHMARK(BM_PowerUnrounded);

void BM_PowlUnrounded(benchmark::State& state) {
  std::size_t k = 0;
  for (auto _ : state) {
    long double r =
        std::pow(static_cast<long double>(LnArgument(k)), static_cast<long double>(k * 19 + 1));
    benchmark::DoNotOptimize(r);
    k = (k + 1) % kArgumentCount;
  }
}
BENCHMARK(BM_PowlUnrounded);

}  // namespace
}  // namespace quorva::numeric
