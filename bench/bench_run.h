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

// A scratch folder of this process holding the input text as run.dat and the two file
// lists (no moment-versus-EI names), emptied first.
inline std::filesystem::path Prepare_Run_Folder(const std::string& input) {
    namespace fs = std::filesystem;
    const fs::path dir = Bench_Folder() / "run";
    std::error_code ec;
    fs::remove_all(dir, ec);
    fs::create_directories(dir);
    std::ofstream(dir / "run.dat") << input;
    std::ofstream(dir / "NAMES.DAT") << "run.dat\nrun.out\nrun.plt\nrun.msg\n";
    std::ofstream(dir / "M_vs_EI_report_names.txt").flush();
    return dir;
}

// Calls VOD in folder dir; its status.
inline int Run_In(const std::filesystem::path& dir) {
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    const int status = VOD(0, 1);
    std::filesystem::current_path(previous);
    return status;
}

// Runs the input file with n pile increments in an emptied scratch folder, then opens the
// benchmark's run files for the steps it times; false when the run did not end normally.
inline bool Run_With_Increments(const std::string& file, int n) {
    const int status = Run_In(Prepare_Run_Folder(Input_With_Increments(file, n)));
    Open_Bench_Channels();
    return status == 0;
}

}  // namespace quarn_bench
