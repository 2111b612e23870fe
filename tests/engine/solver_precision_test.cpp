// The solve keeps the precision of its equations where a section is far stiffer than the
// soil holds it at the node spacing: piles with stiff sections balance their forces and
// moments in the results they write, a rigid cap gives the rigid-cap answer at any stiffness,
// a tight tolerance converges, and a pile whose equations the solve cannot bring into
// balance is refused with runtime error 11.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/codes.h"
#include "engine/errors_warnings.h"
#include "engine/fd_solver.h"
#include "engine/model.h"
#include "engine/pile_nodes.h"
#include "engine/report_primitives.h"
#include "engine/run_state.h"
#include "engine/solver_state.h"
#include "support/channel_capture.h"
#include "support/plot_nodes.h"
#include "support/test_data.h"
#include "vod_run.h"

namespace quarn_test {
namespace {

using namespace quarn;
using Lines = std::vector<std::string>;

// A plotted value (ES15.7) is known to half a unit in its eighth digit: this share of it.
constexpr double k_PlotRounding = 5e-8;

// One balance of the printed results: its imbalance, the scale it is judged against, and
// what the printed rounding of its terms allows.
struct Printed_Balance {
    double off, scale, rounding;
};

// The head shear against the soil reactions of the printed nodes summed by the trapezoid
// rule (no distributed load, tip shear or thrust), judged against the larger of the head
// shear and the reactions' magnitudes.
Printed_Balance Force_Balance(const std::vector<Node_Record>& nodes) {
    double sum = nodes.front().shear, magnitudes = 0.0;
    for (std::size_t j = 0; j + 1 < nodes.size(); ++j) {
        const double h = nodes[j + 1].depth - nodes[j].depth;
        sum += 0.5 * h * (nodes[j].p + nodes[j + 1].p);
        magnitudes += 0.5 * h * (std::fabs(nodes[j].p) + std::fabs(nodes[j + 1].p));
    }
    const double head = std::fabs(nodes.front().shear);
    return {std::fabs(sum), std::max(head, magnitudes), 2.0 * k_PlotRounding * (head + magnitudes)};
}

// The head moment against the moments of the soil reactions about the head, summed by the
// trapezoid rule, judged against the largest node moment.
Printed_Balance Moment_Balance(const std::vector<Node_Record>& nodes) {
    double sum = -nodes.front().moment, magnitudes = std::fabs(nodes.front().moment), largest = 0.0;
    for (std::size_t j = 0; j + 1 < nodes.size(); ++j) {
        const double h = nodes[j + 1].depth - nodes[j].depth, x0 = nodes[j].depth, x1 = nodes[j + 1].depth;
        sum += 0.5 * h * (x0 * nodes[j].p + x1 * nodes[j + 1].p);
        magnitudes += 0.5 * h * (std::fabs(x0 * nodes[j].p) + std::fabs(x1 * nodes[j + 1].p));
    }
    for (const Node_Record& r : nodes) largest = std::max(largest, std::fabs(r.moment));
    return {std::fabs(sum), largest, 2.0 * k_PlotRounding * magnitudes};
}

void Expect_Balanced(const Printed_Balance& b, const char* what) {
    EXPECT_LE(b.off, 1e-6 * b.scale + b.rounding) << what << ": off by " << b.off << " of " << b.scale;
}

// The only case of a run that ended normally, from its plot file.
std::vector<Node_Record> Only_Case(const Vod_Run& run, int status = 0) {
    EXPECT_EQ(run.status, status);
    const std::vector<std::vector<Node_Record>> cases = Plot_Node_Cases(run.plot);
    EXPECT_EQ(cases.size(), 1u);
    return cases.empty() ? std::vector<Node_Record>{} : cases.front();
}

// 5 m of a 273 mm by 9.3 mm pipe over 5 m of a section 10,000 times as stiff, at 500
// increments: its head shear balances the soil reactions, and its head moment (none) their
// moments, within 1E-6 of the head shear and of the largest moment, in the plot file it
// writes (6.9E-5 and 4.3E-4 off before).
TEST(SolverPrecision, StiffSectionBelowAPipeBalancesAtTheFinestMesh) {
    const std::vector<Node_Record> nodes = Only_Case(Run_Vod(Pile_Data("pipe_over_stiff_section_si.dat")));
    ASSERT_EQ(nodes.size(), 501u);
    Expect_Balanced(Force_Balance(nodes), "forces");
    Expect_Balanced(Moment_Balance(nodes), "moments");
}

// A cap of 1 m over 9 m of the pipe, at 500 increments: 100 times as stiff as the pipe it is
// already nearly rigid, so caps 10,000 and 1,000,000 times as stiff give its head deflection
// within 1E-4, in balance (before: 0.6 % and 100 % off, the stiffer one under status 0).
TEST(SolverPrecision, RigidCapGivesTheRigidCapAnswerAtAnyStiffness) {
    const std::string cap = Pile_Data("rigid_cap_over_pipe_si.dat");
    const std::string stiffness = "670522040000.0\n670522040000.0\n";  // the cap's inertia, 10,000 times the pipe's
    const std::vector<Node_Record> nearly_rigid = Only_Case(Run_Vod(Replaced(cap, stiffness, "6705220400.0\n6705220400.0\n")));
    ASSERT_FALSE(nearly_rigid.empty());
    const double reference = nearly_rigid.front().y;
    for (const char* inertia : {"670522040000.0", "67052204000000.0"}) {
        SCOPED_TRACE(inertia);
        const std::vector<Node_Record> nodes =
            Only_Case(Run_Vod(Replaced(cap, stiffness, std::string(inertia) + "\n" + inertia + "\n")));
        ASSERT_FALSE(nodes.empty());
        EXPECT_NEAR(nodes.front().y, reference, 1e-4 * reference);
        Expect_Balanced(Force_Balance(nodes), "forces");
        Expect_Balanced(Moment_Balance(nodes), "moments");
    }
}

// A type-12 pile whose plastic moment falls from 6.4E6 kN-m at its head to 1.7 kN-m, under a
// fixed head deflection and rotation, with section tables: its nodes' bending stiffness spans
// some 40 orders of magnitude. Its deflections below the head turned not-a-number in pass 9;
// it converges, in balance (with warnings of its input).
TEST(SolverPrecision, StiffnessOverFortyOrdersConvergesInBalance) {
    const std::vector<Node_Record> nodes =
        Only_Case(Run_Vod(Pile_Data("stiffness_falling_fixed_head_si.dat")), k_Status_ManyWarnings);
    ASSERT_EQ(nodes.size(), 101u);
    double softest = nodes.front().ei, stiffest = softest;
    for (const Node_Record& r : nodes) {
        softest = std::min(softest, r.ei);
        stiffest = std::max(stiffest, r.ei);
    }
    EXPECT_GT(stiffest / softest, 1e35);
    Expect_Balanced(Force_Balance(nodes), "forces");
    Expect_Balanced(Moment_Balance(nodes), "moments");
}

// Design 535 of the loads sweep (seed 1) at its first step, a type-13 section 15,000 times as
// stiff as its head section, under a convergence tolerance of 1E-9 in: the rounding of the
// solve no longer wanders above the tolerance (runtime error 10 before), and it converges in
// 17 iterations, as its equations solved in extended precision do.
TEST(SolverPrecision, TightToleranceConvergesOnAStiffSection) {
    const Vod_Run run = Run_Vod(Pile_Data("loads_sweep_design535_tolerance_us.dat"));
    EXPECT_EQ(run.status, k_Warn_LiquefiedSandDepth);
    EXPECT_EQ(Lines_From(run.report, "Number of iterations             =             17", 1),
              Lines{"Number of iterations             =             17"});
}

// A pile no input can describe: the bending stiffness and soil modulus of its 41 nodes jump
// by up to 2^100 from node to node, under a head moment. Its solution stays out of balance
// however it is refined: refused with runtime error 11, its deflections left as they were.
TEST(SolverPrecision, PileWhoseEquationsCannotBeBalancedIsRuntimeError11) {
    Channel_Capture capture;
    Clear_Model();
    Set_Unit_Labels(k_SI);
    Pile_Nodes_Data& nd = Pile_Nodes;
    nd.n_Nodes = 41;
    nd.h_NodeSpacing = 0.01;
    unsigned state = 14547204u;
    auto next = [&state] {  // a linear congruential sequence, the same on every platform
        state = state * 1103515245u + 12345u;
        return static_cast<int>((state >> 8) & 0xffffu);
    };
    for (int j = 1; j <= nd.n_Nodes; ++j) {
        nd.X_Node(j) = (j - 1) * nd.h_NodeSpacing;
        nd.EI_Node(j) = std::ldexp(1.0, next() % 101 - 50);
        nd.Es_Node(j) = next() % 3 == 0 ? 0.0 : std::ldexp(1.0, next() % 101 - 50);
    }
    Solver_State.i_Type_BC = k_HeadShearMoment;
    Solver_State.V_Head = 1.0;
    Solver_State.M_Head = 1e5;
    Pile_Deflections y{};
    ASSERT_EQ(Solve_Pile(Pile_Nodes, Solver_State, y), Solve_Outcome::Lost_Precision);
    for (int j = 1; j <= nd.n_Nodes + 1; ++j) EXPECT_EQ(y.y(j), 0.0);
    Stop_On_Failed_Pass();
    EXPECT_EQ(Run_State.i_ErrorFlag, 211);
    const Lines report = capture.Report();
    const Lines head = {"**** Runtime Error No. 11 ****", "",
                        "Problem:  Solution failed: the solver could not bring the pile's equations into"};
    EXPECT_EQ(Lines_From(report, head.front(), head.size()), head);
    EXPECT_EQ(Lines_From(capture.Messages(), head.front(), head.size()), head);
    EXPECT_EQ(report.back(), "Quarn ended prematurely due to runtime error number RUN00011");
}

}  // namespace
}  // namespace quarn_test
