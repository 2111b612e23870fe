// The stiffness report of one solved and one unsolved step: the solved row with its values
// and stiffnesses, the unsolved one said not computed, and no plot record for the pair.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/head_stiffness_control.h"
#include "engine/load_case_results.h"
#include "engine/model.h"
#include "engine/report_primitives.h"
#include "engine/run_options.h"
#include "results/head_stiffness_report.h"
#include "support/channel_capture.h"

namespace quarn_test {
namespace {

using namespace quarn;

TEST(StiffnessReport, UnsolvedStepIsNotComputedAndHasNoPlotRecord) {
    Clear_Model();
    Set_Unit_Labels(1);
    Run_Options.IUNITS = 1;
    Channel_Capture capture;
    Head_Stiffness_Control.i_StiffMode = 2;
    Head_Stiffness_Control.n_StiffSteps = 1;
    Load_Case_Results_Data& r = Load_Case_Results;
    r.KM_CaseResults(1, 1) = -0.5;      // deflection
    r.KM_CaseResults(1, 2) = 0.0;       // rotation
    r.KM_CaseResults(1, 3) = 250000.0;  // moment
    r.KM_CaseResults(1, 4) = -10000.0;  // shear
    r.b_KM_StepSolved(1) = true;
    Write_Pile_Head_Stiffness_Matrix();
    const std::vector<std::string> report = capture.Report();
    ASSERT_EQ(report.size(), 32u);
    // |V / y| = 20000 and |M / y| = 500000, the deflection with its sign.
    EXPECT_EQ(report[19], "   -0.5000000      0.00000       10000.      250000.       20000.      500000.");
    EXPECT_EQ(report[30], "  Load step 2 was not computed.");
    const std::vector<std::string> plot = capture.Plot();
    ASSERT_EQ(plot.size(), 1u);
    EXPECT_EQ(plot[0], "    0" + std::string(99, ' ') + "Line 14: Number of stiffness matrix K-values computed");
}

}  // namespace
}  // namespace quarn_test
