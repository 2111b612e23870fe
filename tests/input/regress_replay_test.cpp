// Inputs that once crashed, overran a model array or hung the reader (found by fuzzing the
// input data file and by review) are replayed through a whole run: each must end in order,
// with its status and the closing run-time lines.

#include <filesystem>

#include <gtest/gtest.h>

#include "input_test_support.h"
#include "vod_run.h"

namespace quarn_test {
namespace {

TEST(InputRegressions, EveryReplayEndsInOrder) {
    const std::filesystem::path dir = std::filesystem::path(QUARN_TEST_DATA) / "input" / "regress";
    int replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        SCOPED_TRACE(entry.path().filename().string());
        const Vod_Run run = Run_Vod(Read_File(entry.path().string()));
        ASSERT_FALSE(run.messages.empty());
        EXPECT_EQ(run.messages.back().rfind("Total runtime for analysis               = ", 0), 0u);
        EXPECT_TRUE(run.status == 0 || run.status <= -1 || (run.status >= 100 && run.status <= 299));
        ++replayed;
    }
    EXPECT_GT(replayed, 0);
}

// A circular cage whose bar count (bundles x bars per bundle) lies below the range of a
// 32-bit integer once wrapped to 500 bars; it must stop on the layout's bundle check.
TEST(InputRegressions, CageBarCountDoesNotWrap) {
    const Vod_Run run = Run_Vod(Input_Test_File("regress/cage_bar_count_wraps.dat"));
    EXPECT_EQ(run.status, 242);
}

}  // namespace
}  // namespace quarn_test
