#include <benchmark/benchmark.h>

#include <cstdint>

#include "numeric/soft_extended.hpp"

// The software extended arithmetic against the x87's, on the plan's row update (a product,
// two differences and a quotient per row), 1200 rows a run. Both types exist on x86-64 in
// either build.
namespace quorva::numeric {
namespace {

template <typename T>
T Rows(T debt, T rate, T payment) {
  for (int k = 0; k < 1200; ++k) {
    const T interest = debt * rate;
    const T principal = payment - interest;
    debt = debt - principal;
    benchmark::DoNotOptimize(principal / payment);
  }
  return debt;
}

void BM_RowsX87(benchmark::State& state) {
  long double debt = 1000000;
  for (auto _ : state) {
    benchmark::DoNotOptimize(debt);
    benchmark::DoNotOptimize(Rows<long double>(debt, 0.005L, 5995.51L));
  }
  state.SetItemsProcessed(state.iterations() * 1200);
}
BENCHMARK(BM_RowsX87);

void BM_RowsSoftware(benchmark::State& state) {
  SoftExtended debt = 1000000;
  const SoftExtended rate = 0.005L;
  const SoftExtended payment = 5995.51L;
  for (auto _ : state) {
    benchmark::DoNotOptimize(debt);
    benchmark::DoNotOptimize(Rows<SoftExtended>(debt, rate, payment));
  }
  state.SetItemsProcessed(state.iterations() * 1200);
}
BENCHMARK(BM_RowsSoftware);

}  // namespace
}  // namespace quorva::numeric
