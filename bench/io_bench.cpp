/*
 * Times reading one sample birth file from disk on each iteration; a failed read stops the
 * benchmark with the reader's message instead of timing errors.
 */
#include <benchmark/benchmark.h>

#include "io/safe_file.h"

namespace {

void BM_ReadBirthFile(benchmark::State& state) {
    const std::string path = MARSLINE_SAMPLES_DIR "/delhi-1947.kvh";
    for (auto _ : state) {
        marsline::ReadResult r = marsline::ReadInputFile(path);
        if (!r.Ok()) {
            state.SkipWithError(r.Message.c_str());
            break;
        }
        benchmark::DoNotOptimize(r.Bytes.data());
    }
}
BENCHMARK(BM_ReadBirthFile);

}  // namespace
