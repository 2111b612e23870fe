// The model of a benchmark: an input data file kept beside the benchmarks, run once through
// VOD in a scratch folder with its number of pile increments replaced, leaves the model the
// benchmark then times its steps on.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "bench/bench_files.h"
#include "engine/vod.h"

namespace quarn_bench {

// The input file's text with n pile increments in place of the 100 it gives.
inline std::string Input_With_Increments(const std::string& file, int n) {
    constexpr std::string_view k_IncrementsLines = "NumberPileIncrements\n100\n";
    std::ifstream in(std::filesystem::path(QUARN_BENCH_DATA) / file);
    std::stringstream text;
    text << in.rdbuf();
    const std::string input = text.str();
    const std::size_t at = input.find(k_IncrementsLines);
    if (at == std::string::npos) return input;
    std::ostringstream out;
    out << input.substr(0, at) << "NumberPileIncrements\n" << n << "\n" << input.substr(at + k_IncrementsLines.size());
    return out.str();
}

// Runs the input file with n pile increments in an emptied scratch folder, then opens the
// benchmark's run files for the steps it times; false when the run did not end normally.
inline bool Run_With_Increments(const std::string& file, int n) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "quarn-bench-run";
    std::error_code ec;
    fs::remove_all(dir, ec);
    fs::create_directories(dir);
    std::ofstream(dir / "run.dat") << Input_With_Increments(file, n);
    std::ofstream(dir / "NAMES.DAT") << "run.dat\nrun.out\nrun.plt\nrun.msg\n";
    std::ofstream(dir / "M_vs_EI_report_names.txt").flush();
    const fs::path previous = fs::current_path();
    fs::current_path(dir);
    const int status = VOD(0, 1);
    fs::current_path(previous);
    Open_Bench_Channels();
    return status == 0;
}

}  // namespace quarn_bench
