// Cost of one whole run of VOD repeated in one process: the pile in API sand of
// api_sand_us.dat with 500 pile increments, run from a scratch folder holding the file lists
// and the run's files.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/bench_run.h"

namespace {

void BM_VOD_API_Sand_500(benchmark::State& state) {
    const std::filesystem::path dir =
        quarn_bench::Prepare_Run_Folder(quarn_bench::Input_With_Increments("api_sand_us.dat", 500));
    for (auto _ : state) {
        // The previous run's files go first: the run creates its files new.
        state.PauseTiming();
        for (const char* name : {"run.out", "run.plt", "run.msg"}) std::filesystem::remove(dir / name);
        state.ResumeTiming();
        if (quarn_bench::Run_In(dir) != 0) state.SkipWithError("the run did not end normally");
    }
}

BENCHMARK(BM_VOD_API_Sand_500)->Unit(benchmark::kMillisecond);

}  // namespace
