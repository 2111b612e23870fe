// Cost of one whole run of VOD repeated in one process: the 500-increment pile in API
// sand, run from a scratch folder holding the file lists and the run's files.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/vod.h"

namespace {

namespace fs = std::filesystem;

void BM_VOD_API_Sand_500(benchmark::State& state) {
    const fs::path dir = fs::temp_directory_path() / ("quarn-vod-bench-" + std::to_string(getpid()));
    fs::create_directories(dir);
    fs::copy_file(fs::path(QUARN_BENCH_DIR) / "api_sand_500_us.dat", dir / "run.dat",
                  fs::copy_options::overwrite_existing);
    std::ofstream(dir / "NAMES.DAT") << "run.dat\nrun.out\nrun.plt\nrun.msg\n";
    std::ofstream(dir / "M_vs_EI_report_names.txt") << "";
    const fs::path previous = fs::current_path();
    fs::current_path(dir);
    for (auto _ : state) {
        // The previous run's files go first: rewriting a file in place makes the file system
        // write it back at once, which would time the disk rather than the run.
        state.PauseTiming();
        for (const char* name : {"run.out", "run.plt", "run.msg"}) fs::remove(dir / name);
        state.ResumeTiming();
        if (VOD(0, 1) != 0) state.SkipWithError("the run did not end normally");
    }
    fs::current_path(previous);
    fs::remove_all(dir);
}

BENCHMARK(BM_VOD_API_Sand_500)->Unit(benchmark::kMillisecond);

}  // namespace
