// The run files of a benchmark: the report, plot and run-message channels on new files
// in a scratch folder that is emptied first (output files are only ever created new).
#pragma once

#include <filesystem>

#include "engine/output_files.h"

namespace quarn_bench {

inline std::filesystem::path Open_Bench_Channels() {
    using namespace quarn;
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "quarn-bench";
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
