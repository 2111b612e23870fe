// The run files of a benchmark: the report, plot and run-message channels on new files
// in a scratch folder that is emptied first (output files are only ever created new).
#pragma once

#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/output_files.h"

namespace quarn_bench {

// This process's scratch folder: benchmarks of other worktrees may run at the same time.
inline std::filesystem::path Bench_Folder() {
    return std::filesystem::temp_directory_path() / ("quarn-bench-" + std::to_string(getpid()));
}

// Removes the scratch folder when the benchmark program ends.
struct Bench_Folder_Cleanup {
    ~Bench_Folder_Cleanup() {
        std::error_code ec;
        std::filesystem::remove_all(Bench_Folder(), ec);
    }
};
inline Bench_Folder_Cleanup g_BenchFolderCleanup;

inline std::filesystem::path Open_Bench_Channels() {
    using namespace quarn;
    const std::filesystem::path dir = Bench_Folder();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir);
    for (Channel ch : {Channel::Report, Channel::Plot, Channel::Messages})
        Close_Channel(ch);
    Open_Channel(Channel::Report, (dir / "run.out").string(), Decimal_Mark::Point);
    Open_Channel(Channel::Plot, (dir / "run.plt").string(), Decimal_Mark::Point);
    Open_Channel(Channel::Messages, (dir / "run.msg").string(), Decimal_Mark::Point);
    return dir;
}

}  // namespace quarn_bench
