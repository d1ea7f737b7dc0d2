#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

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
    const int length =
        std::snprintf(buffer, sizeof buffer, "%*.*Lf", 19, 8, static_cast<long double>(kValues[i]));
    std::string text(buffer, static_cast<std::size_t>(length));
    benchmark::DoNotOptimize(text);
    i = (i + 1) % kValueCount;
  }
}
BENCHMARK(BM_SnprintfFixed);

void BM_PowerInt(benchmark::State& state) {
  const Real6 base = Real6::FromExtended(1.05L).value();
  std::int16_t n = 1;
  for (auto _ : state) {
    std::optional<Real6> r = PowerInt(base, n);
    benchmark::DoNotOptimize(r);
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

}  // namespace
}  // namespace quorva::numeric
