#include <benchmark/benchmark.h>

#include "model/calculation.h"
#include "model/time_zones.h"
#include "support/births.h"

namespace {

marsline::BirthData BenchBirth() { return marsline::test::Delhi1947(); }

// One reading kept from birth to birth, as the window keeps it.
void BM_RunCalculation(benchmark::State& state) {
    const marsline::BirthData b = BenchBirth();
    marsline::Reading r;
    for (auto _ : state) {
        marsline::RunCalculation(b, r);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_RunCalculation);

// A fresh reading for every birth, as marsline-cli makes one per file: its
// longer texts and chart cells are allocated each time.
void BM_RunCalculationFreshReading(benchmark::State& state) {
    const marsline::BirthData b = BenchBirth();
    for (auto _ : state) {
        marsline::Reading r;
        marsline::RunCalculation(b, r);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_RunCalculationFreshReading);

}  // namespace
