// An iteration that falls into a cycle through VOD: a steel pipe in soft clay whose deep
// node's deflection straddles the end of its p-y curve's small-deflection line, where the
// secant modulus jumps, cycles under the plain iteration at 100 and 200 increments, with and
// without section tables. Averaged at the nodes that cycle, it ends normally, in equilibrium,
// with deflections that one more plain pass leaves within the tolerance; stopped by its
// iteration limit before that, error 10 says what can still help.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/case_loop.h"
#include "engine/fd_solver.h"
#include "engine/model.h"
#include "soil/py_curves.h"
#include "support/head_balance.h"
#include "vod_run.h"

namespace quarn_test {
namespace {

using namespace quarn;
using Lines = std::vector<std::string>;

constexpr double k_HeadShear = 64.8;  // kN

std::string Cycling_Pipe() {
    return Read_File(std::string(QUARN_TEST_DATA) + "/pile/restrained_pipe_soft_clay_si.dat");
}

struct Pipe_Variant {
    const char* name;
    bool section_tables;
    int increments;
};

const Pipe_Variant k_Variants[] = {
    {"section tables, 100 increments", true, 100},
    {"section tables, 200 increments", true, 200},
    {"elastic, 100 increments", false, 100},
    {"elastic, 200 increments", false, 200},
};

std::string Input_Of(const Pipe_Variant& v) {
    std::string input = Cycling_Pipe();
    if (!v.section_tables) input = Replaced(input, "ComputeEIOnly NO\n", "");
    return Replaced(input, "NumberPileIncrements\n100\n", "NumberPileIncrements\n" + std::to_string(v.increments) + "\n");
}

// The largest change of deflection that one plain pass makes from the solved case: secant
// moduli and bending stiffness as the curves and tables give them for its deflections.
double Plain_Pass_Change() {
    Compute_PY_Curves(k_IterationPyPass);
    if (Uses_Section_Tables()) Update_Node_EI_For_Case_Thrust();
    EXPECT_EQ(Solve_Pile_FD_Equations(2), Solve_Outcome::Solved);
    return std::fabs(Solver_State.dy_MaxChange);
}

// Each variant cycles (a period of 2 passes), ends normally, carries its head shear as the
// soil reactions plus the tip shear to 1E-6, and its deflections and secant values satisfy
// every node's p-y curve: one more plain pass changes no deflection by more than the tolerance.
TEST(IterationCycleThroughVod, CyclingPipeEndsNormallyInEquilibriumOnItsCurves) {
    for (const Pipe_Variant& v : k_Variants) {
        SCOPED_TRACE(v.name);
        const Vod_Run run = Run_Vod(Input_Of(v));
        ASSERT_EQ(run.status, 0);
        EXPECT_NE(std::find(run.messages.begin(), run.messages.end(),
                            "The convergence criteria have been met for load case 1"),
                  run.messages.end());
        EXPECT_GT(Solver_State.i_CyclePass, 0);
        EXPECT_EQ(Solver_State.i_CyclePeriod, 2);
        const double carried = Carried_Below_Head();
        EXPECT_NEAR(carried, k_HeadShear, 1e-6 * std::max(std::fabs(carried), k_HeadShear));
        EXPECT_LE(Plain_Pass_Change(), Run_Options.ConvergenceTolerance);
    }
}

// Stopped by its iteration limit soon after the cycle was found, the pipe ends with error 10,
// whose block leaves more iterations to the averaged iterations' progress.
TEST(IterationCycleThroughVod, CycleStoppedByTheLimitSaysWhatCanHelp) {
    const Vod_Run run = Run_Vod(Replaced(Cycling_Pipe(), "IterationsLimit\n1000\n", "IterationsLimit\n45\n"));
    EXPECT_EQ(run.status, 210);
    // the pass of the find follows the rounding of the build (43 and 44 seen)
    const int found = Solver_State.i_CyclePass;
    EXPECT_GE(found, 40);
    EXPECT_LT(found, 45);
    const Lines block = {
        "The following recommendations are made on the basis of an analysis of ",
        "convergence performance for the last analysis. ",
        "",
        "The iterations fell into a cycle at iteration " + std::to_string(found) +
            ": the deflections came back every 2 ",
        "iterations instead of converging. From there the secant soil moduli (and, with section ",
        "tables, the bending stiffness) of the nodes that cycle were averaged with those they used, ",
        "and by iteration 45 no deflections satisfied the p-y curves of every node within the ",
        "convergence tolerance. More iterations help only while the averaged iterations still shrink ",
        "their changes of deflection; else a solution may be possible with a larger convergence ",
        "tolerance or another number of pile increments.",
        "",
        ""};
    EXPECT_EQ(Lines_From(run.report, block.front(), block.size()), block);
}

}  // namespace
}  // namespace quarn_test
