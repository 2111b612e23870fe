// Every case of the examples and test inputs that converges is in balance: after each run
// ends normally, its load cases (or LRFD combinations) are solved again one by one from
// the model the run leaves, and each converged solution's head shear equals what the pile
// carries below it.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/case_loop.h"
#include "engine/errors_warnings.h"
#include "engine/load_cases.h"
#include "engine/lrfd_combinations.h"
#include "engine/pile_nodes.h"
#include "engine/run_options.h"
#include "engine/run_state.h"
#include "support/channel_capture.h"
#include "support/head_balance.h"
#include "vod_run.h"

namespace quarn_test {
namespace {

using namespace quarn;
namespace fs = std::filesystem;

std::vector<std::string> Input_Files() {
    std::vector<std::string> files;
    for (const char* root : {QUARN_EXAMPLES, QUARN_TEST_DATA})
        for (const auto& e : fs::recursive_directory_iterator(root))
            if (e.path().extension() == ".dat") files.push_back(e.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

TEST(HeadBalance, EveryConvergedCaseOfTheInputsIsInBalance) {
    int checked = 0;
    for (const std::string& file : Input_Files()) {
        // a run that ended on an error, or solved no pile (bending properties only), has no case
        if (Run_Vod(Read_File(file)).status > 0 || Pile_Nodes.n_Nodes == 0) continue;
        const int cases = Run_Options.b_UseLRFD ? LRFD_Combinations.n_Combos : Load_Cases.n_LoadCases;
        for (int c = 1; c <= cases; ++c) {
            Channel_Capture capture;
            Run_State.i_LoadCase = c;
            Set_Up_Case_Nodes(c);
            if (Stopped()) break;
            if (Iterate_Case_To_Convergence(c).result != Iteration_Result::Converged) continue;
            EXPECT_LE(Head_Imbalance(), 1e-6) << file << ", case " << c << ": head shear " << Head_Shear()
                                              << ", carried " << Carried_Below_Head();
            ++checked;
        }
    }
    EXPECT_GT(checked, 100);
}

}  // namespace
}  // namespace quarn_test
