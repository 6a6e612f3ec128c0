#include <benchmark/benchmark.h>

#include "model/calculation.h"
#include "model/time_zones.h"

namespace {

marsline::BirthData BenchBirth() {
    marsline::BirthData b;
    b.Name = "Bench";
    b.Year = 1947;
    b.Month = 8;
    b.Day = 15;
    marsline::ApplyZoneRow(34, b);
    b.LongitudeDegrees = 77;
    b.LongitudeMinutes = 13;
    b.LatitudeDegrees = 28;
    b.LatitudeMinutes = 39;
    return b;
}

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
