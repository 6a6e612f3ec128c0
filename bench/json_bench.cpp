#include <benchmark/benchmark.h>

#include "cli/json_writer.h"
#include "cli/reading_json_reference.h"
#include "model/calculation.h"
#include "model/time_zones.h"
#include "support/births.h"

namespace {

struct DelhiReading {
    marsline::BirthData b;
    marsline::Reading r;
    marsline::EntrySource source{"births/delhi-1947.kvh", {}};

    DelhiReading() {
        b = marsline::test::Delhi1947();
        b.Name = "Ravi Kumar";
        b.City = "New Delhi";
        b.State = "Delhi";
        b.Country = "India";
        marsline::RunCalculation(b, r);
    }
};

// One JSON line into a buffer kept across lines, as marsline-cli writes them.
void BM_WriteReadingJson(benchmark::State& state) {
    const DelhiReading d;
    std::string out;
    for (auto _ : state) {
        out.clear();
        marsline::WriteReadingJson(out, d.b, d.r, d.source);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * out.size()));
}
BENCHMARK(BM_WriteReadingJson);

// The same line built as a document tree and dumped, as the tool did before.
void BM_ReadingJsonTree(benchmark::State& state) {
    const DelhiReading d;
    for (auto _ : state) benchmark::DoNotOptimize(marsline::ReadingJsonLine(d.b, d.r, d.source));
}
BENCHMARK(BM_ReadingJsonTree);

}  // namespace
