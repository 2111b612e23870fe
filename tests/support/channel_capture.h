// Opens the report, plot and run-message channels on scratch files for a unit test and
// reads back what each received.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/output_files.h"
#include "vod_run.h"

namespace quarn_test {

// Opens channel ch on path, first removing what an earlier test left there: output files
// are only ever created new.
inline void Open_New_Channel(quarn::Channel ch, const std::string& path, quarn::Decimal_Mark mark) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    quarn::Open_Channel(ch, path, mark);
}

class Channel_Capture {
  public:
    explicit Channel_Capture(quarn::Decimal_Mark mark = quarn::Decimal_Mark::Point) {
        const std::filesystem::path dir = quarn_test::Test_Scratch_Root();
        const std::string stem = "capture";
        paths_ = {(dir / (stem + ".out")).string(), (dir / (stem + ".plt")).string(), (dir / (stem + ".msg")).string()};
        Open_New_Channel(quarn::Channel::Report, paths_[0], mark);
        Open_New_Channel(quarn::Channel::Plot, paths_[1], quarn::Decimal_Mark::Point);
        Open_New_Channel(quarn::Channel::Messages, paths_[2], mark);
    }
    ~Channel_Capture() { Close(); }
    Channel_Capture(const Channel_Capture&) = delete;
    Channel_Capture& operator=(const Channel_Capture&) = delete;

    // Closes the channels (once) and returns the lines each received.
    std::vector<std::string> Report() { Close(); return Read_Lines(paths_[0]); }
    std::vector<std::string> Plot() { Close(); return Read_Lines(paths_[1]); }
    std::vector<std::string> Messages() { Close(); return Read_Lines(paths_[2]); }

  private:
    void Close() {
        for (quarn::Channel ch : {quarn::Channel::Report, quarn::Channel::Plot, quarn::Channel::Messages})
            if (quarn::Channel_Is_Open(ch)) quarn::Close_Channel(ch);
    }
    std::vector<std::string> paths_;
};

}  // namespace quarn_test
