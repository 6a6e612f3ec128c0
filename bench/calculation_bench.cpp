#include <benchmark/benchmark.h>

#include "model/calculation.h"
#include "model/time_zones.h"

namespace {

void BM_RunCalculation(benchmark::State& state) {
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
    marsline::Reading r;
    for (auto _ : state) {
        marsline::RunCalculation(b, r);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_RunCalculation);

}  // namespace
