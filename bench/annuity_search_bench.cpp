#include <benchmark/benchmark.h>

#include <cstdint>

#include "annuities/rate_search.hpp"

namespace quorva::annuities {
namespace {

// One rate search per iteration; reports the annuity factors it computed.
void RunSearch(benchmark::State& state, Extended target, std::int16_t payments) {
  long long evaluations = 0;
  for (auto _ : state) {
    const RateSearch search = TraceRateSearch(target, payments);
    benchmark::DoNotOptimize(search.rate);
    evaluations = search.evaluations;
  }
  state.counters["evaluations"] = static_cast<double>(evaluations);
  state.counters["ns_per_evaluation"] =
      benchmark::Counter(static_cast<double>(evaluations) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Typical inputs: A = 1000, RP = 100, n = 12 (about 3 % a period); a mortgage-like 0.4 % over
// 360 payments; a long annuity near its largest count.
void BM_SearchTypical(benchmark::State& state) {
  RunSearch(state, 10.0L, 12);
}
BENCHMARK(BM_SearchTypical);

void BM_SearchMortgage(benchmark::State& state) {
  RunSearch(state, 200.0L, 360);
}
BENCHMARK(BM_SearchMortgage);

void BM_SearchLong(benchmark::State& state) {
  RunSearch(state, 50.0L, 1200);
}
BENCHMARK(BM_SearchLong);

// The worst accepted inputs: RP = 1000 * A, the largest payment the screen accepts, with one
// payment (rate just below 1000) and with the most payments (just above 1000).
void BM_SearchWorstOnePayment(benchmark::State& state) {
  RunSearch(state, 1.0L / kMaxPaymentRatio, 1);
}
BENCHMARK(BM_SearchWorstOnePayment)->Unit(benchmark::kMillisecond);

void BM_SearchWorstManyPayments(benchmark::State& state) {
  RunSearch(state, 1.0L / kMaxPaymentRatio, 1200);
}
BENCHMARK(BM_SearchWorstManyPayments)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorva::annuities
