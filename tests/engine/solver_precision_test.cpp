// The solve keeps the precision of its equations where a section is far stiffer than the
// soil holds it at the node spacing, and where the soil holds a node far more stiffly than
// the pile bends: piles with stiff sections balance their forces and moments in the results
// they write, a rigid cap gives the rigid-cap answer at any stiffness, a tight tolerance
// converges; the balance check sees what the thrust multiplies, refinement balances a hinge,
// a zero pivot fails the solve, and a solution accepted out of balance is refused with
// runtime error 11, whose block names the cause it finds.

#include <algorithm>
#include <cmath>
#include <limits>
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
#include "support/head_balance.h"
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
// fixed head deflection and rotation, with section tables. Its hinges took the secant
// stiffness of their plastic moment at any curvature, however small: up to 6E38 kN-m^2,
// against some 4.6E5 elastic, and its deflections below the head once turned not-a-number.
// It converges in balance (with warnings of its input), its stiffness nowhere above that of
// the same pile without section tables, and falling far below it at its hinges.
TEST(SolverPrecision, HingesSoftenButNeverStiffenTheSection) {
    const std::string input = Pile_Data("stiffness_falling_fixed_head_si.dat");
    const std::vector<Node_Record> nodes = Only_Case(Run_Vod(input), k_Status_ManyWarnings);
    const std::vector<Node_Record> elastic =
        Only_Case(Run_Vod(Replaced(input, "ComputeEIOnly NO\n", "")), k_Status_ManyWarnings);
    ASSERT_EQ(nodes.size(), 101u);
    ASSERT_EQ(elastic.size(), nodes.size());
    double softest = 1.0;
    for (std::size_t j = 0; j < nodes.size(); ++j) {
        EXPECT_LE(nodes[j].ei, elastic[j].ei * (1.0 + k_PlotRounding)) << "node " << j + 1;
        softest = std::min(softest, nodes[j].ei / elastic[j].ei);
    }
    EXPECT_LT(softest, 1e-5);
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

// A uniform model pile of n nodes at spacing h (m), bending stiffness ei (kN-m^2) and soil
// modulus es (kN/m^2) at every node, in SI units, under head condition type with the given
// head values and thrust q (kN); nothing else set.
void Set_Model_Pile(int n, double h, double ei, double es, int type, double v1, double v2, double q) {
    Clear_Model();
    Set_Unit_Labels(k_SI);
    Pile_Nodes_Data& nd = Pile_Nodes;
    nd.n_Nodes = n;
    nd.h_NodeSpacing = h;
    for (int j = 1; j <= n; ++j) {
        nd.X_Node(j) = (j - 1) * h;
        nd.EI_Node(j) = nd.EI_Initial_Node(j) = ei;
        nd.Es_Node(j) = es;
    }
    Solver_State_Data& s = Solver_State;
    s.i_Type_BC = type;
    s.Q_Axial = q;
    switch (type) {
        case k_HeadShearMoment: s.V_Head = v1; s.M_Head = v2; break;
        case k_HeadShearSlope: s.V_Head = v1; s.S_Head = v2; break;
        case k_HeadDeflectionMoment: s.Y_Head = v1; s.M_Head = v2; break;
        default: s.Y_Head = v1; s.S_Head = v2; break;
    }
}

// Stores solution y in the model as a pass does.
void Store_In_Model(const Pile_Deflections& y) {
    Pile_Nodes_Data& nd = Pile_Nodes;
    for (int j = 1; j <= nd.n_Nodes + 1; ++j) nd.y_Node(j) = y.y(j);
    for (int j = 0; j <= nd.n_Nodes; ++j) nd.d2y_Node(j) = y.d2y(j);
    Solver_State.s_HeadChord = y.s_head;
    Solver_State.y_Imaginary1 = y.y_above1;
}

// The moments about the head of solution y of the model pile (no distributed load or tip
// shear): the head moment, the thrust's Q (y(1) - y(n)) and the soil reactions', summed as
// the difference equations discretise them. (kN-m)
double Moments_About_Head(const Pile_Deflections& y) {
    const Pile_Nodes_Data& nd = Pile_Nodes;
    const int n = nd.n_Nodes;
    const double h = nd.h_NodeSpacing;
    double sum = nd.EI_Node(1) * y.d2y(1) / (h * h) + Solver_State.Q_Axial * (y.y(1) - y.y(n));
    for (int j = 1; j <= n; ++j) sum += (j == 1 || j == n ? 0.5 : 1.0) * h * nd.Es_Node(j) * y.y(j) * nd.X_Node(j);
    return sum;
}

// A pile translated 12.7 m under a thrust of 2.2E6 kN (type 5, no slope), 20 m of 1E9 kN-m^2
// on soil of 0.1 kN/m^2 at 500 increments: the thrust's moment Q (y(1) - y(n)) is of the
// order of the pile's moments, while Q times its deflection is 2.8E7 kN-m. The solve's
// solution is in balance; the same solution with its head moment doubled is not (the thrust
// times the deflection, taken as the moments' scale before, allowed 56 kN-m against a
// largest moment of some 16 kN-m).
TEST(SolverBalance, CheckSeesWhatTheThrustMultipliesNotTheTranslation) {
    Set_Model_Pile(501, 0.04, 1e9, 0.1, k_HeadDeflectionSlope, 12.7, 0.0, 2.2e6);
    Pile_Deflections y{};
    ASSERT_EQ(Solve_Pile(Pile_Nodes, Solver_State, y).outcome, Solve_Outcome::Solved);
    const double head_moment = Pile_Nodes.EI_Node(1) * y.d2y(1) / (0.04 * 0.04);
    EXPECT_GT(std::fabs(head_moment), 1.0);
    EXPECT_LE(std::fabs(Moments_About_Head(y)), 1e-6 * std::fabs(head_moment));
    EXPECT_TRUE(fn_In_Balance(Pile_Nodes, Solver_State, y));
    y.d2y(1) *= 2.0;
    EXPECT_FALSE(fn_In_Balance(Pile_Nodes, Solver_State, y));
}

// A pile under a thrust whose share of the head shear, Q times the head slope, all but
// cancels its bending share: 20.7 m of 1.15E9 kN-m^2 on soil of 0.3 to 1.25 kN/m^2 under
// 1.81E6 kN, its head slope held at 0.004334 under a head shear of -1.06 kN, at 100
// increments. The solve's solution is in balance; the same solution with the deflection of
// the soil node below the head moved by 1 % is not. Scaled by the thrust's share of some
// 7,800 kN, the check allowed 7.8E-3 kN, 90 times the change of that node's reaction.
TEST(SolverBalance, CheckSeesTheSoilUnderALargeThrust) {
    constexpr int n = 101;
    Set_Model_Pile(n, 0.207, 1.15e9, 0.0, k_HeadShearSlope, -1.06, 0.004334, 1.81e6);
    for (int j = 1; j <= n; ++j) Pile_Nodes.Es_Node(j) = 0.3 + 0.95 * (j - 1) / (n - 1);
    Pile_Deflections y{};
    ASSERT_EQ(Solve_Pile(Pile_Nodes, Solver_State, y).outcome, Solve_Outcome::Solved);
    EXPECT_TRUE(fn_In_Balance(Pile_Nodes, Solver_State, y));
    const double change = 0.01 * Pile_Nodes.Es_Node(2) * y.y(2) * 0.207;
    EXPECT_LT(90.0 * std::fabs(change), 1e-6 * 1.81e6 * 0.004334);
    y.y(2) *= 1.01;
    EXPECT_FALSE(fn_In_Balance(Pile_Nodes, Solver_State, y));
}

// A hinge at the head: node 1 of a uniform pile fallen to 1E-30 of its stiffness under a
// given head moment and deflection (type 4), as a section beyond its capacity leaves it. The
// first solve of the eliminated rows is out of balance far beyond 1E-6; refinement through
// the same rows brings it within 1E-9 of its largest term: solved, with the moments about the
// head in balance and the head moment the one given.
TEST(SolverBalance, RefinementBringsAHingeIntoBalance) {
    Set_Model_Pile(41, 0.1, 1e5, 1e4, k_HeadDeflectionMoment, 0.01, 100.0, 0.0);
    Pile_Nodes.EI_Node(1) = 1e-25;
    Pile_Deflections y{};
    ASSERT_EQ(Solve_Pile(Pile_Nodes, Solver_State, y).outcome, Solve_Outcome::Solved);
    EXPECT_DOUBLE_EQ(Pile_Nodes.EI_Node(1) * y.d2y(1) / (0.1 * 0.1), 100.0);
    EXPECT_LE(std::fabs(Moments_About_Head(y)), 1e-9 * 100.0);
}

// The tip's pivot 2 R(n-1) - 2 Q h^2 + k h^4 exactly 0 (no soil at the tip, a soft node above
// it with Q h^2 = R(n-1)): the solve fails on it, its deflections left as they were, and its
// block names the node and what helps, a slightly different thrust, which does; the buckling
// count takes the pivot as positive, as it is just below that thrust, instead of carrying a
// division by 0 up the pile.
TEST(SolverBalance, ZeroPivotOfTheEliminationFailsTheSolve) {
    Channel_Capture capture;
    const double q = 4.0;  // R(n-1) / h^2 with R(n-1) = 1 kN-m^2 and h = 0.5 m, exactly
    Set_Model_Pile(21, 0.5, 1024.0, 100.0, k_HeadShearMoment, 1.0, 0.0, q);
    Pile_Nodes.EI_Node(20) = 1.0;
    Pile_Nodes.Es_Node(21) = 0.0;
    Pile_Deflections y{};
    y.y.Fill(3.0);
    const Solve_Result failed = Solve_Pile(Pile_Nodes, Solver_State, y);
    EXPECT_EQ(failed.outcome, Solve_Outcome::Small_Pivot);
    EXPECT_EQ(failed.failure.zero_pivot_node, 21);
    for (int j = 1; j <= 22; ++j) EXPECT_EQ(y.y(j), 3.0);
    EXPECT_EQ(fn_Buckling_Modes(Pile_Nodes, Solver_State, q),
              fn_Buckling_Modes(Pile_Nodes, Solver_State, std::nextafter(q, 0.0)));
    Stop_On_Failed_Pass(failed.failure);
    EXPECT_EQ(Run_State.i_ErrorFlag, 211);
    const Lines block = {"**** Runtime Error No. 11 ****", "",
                         "Problem:  Solution failed due to a zero pivot in the elimination from the pile tip.",
                         "          Node number = 21", "          Pivot value =  0.00000E+00", "",
                         "Solution: The bending stiffness, soil modulus and axial thrust of the pile at that node cancel",
                         "          exactly. A slightly different axial thrust or number of pile increments avoids it.",
                         "", "", "Quarn ended prematurely due to runtime error number RUN00011"};
    EXPECT_EQ(Lines_From(capture.Report(), block.front(), block.size()), block);
    EXPECT_EQ(Lines_From(capture.Messages(), block.front(), block.size() - 3), Lines(block.begin(), block.end() - 3));
    Solver_State.Q_Axial = q * (1.0 + 1e-9);
    EXPECT_EQ(Solve_Pile(Pile_Nodes, Solver_State, y).outcome, Solve_Outcome::Solved);
}

// Design 104 of the loads sweep at its fifth step, at 500 increments: below some 85 ft the
// liquefied sand's secant moduli grow without bound where the deflection dies out, up to 1E40
// and more, 1E30 times the pile's bending at the node spacing. Their nodes' deflections are
// taken from the small terms of their rows, so that the soil reactions there are formed from
// them: the case converges in 54 iterations, as its equations solved in extended precision
// do, in balance within 1E-6 of its head shear, its largest moment within 1E-6 of that
// solution's, -8.0732468E7 in-lb (runtime error 11 before, at pass 24).
TEST(SolverBalance, SoilFarStifferThanThePileConvergesInBalance) {
    const Vod_Run run = Run_Vod(Pile_Data("loads_sweep_design104_deep_moduli_us.dat"));
    EXPECT_EQ(run.status, k_Warn_LiquefiedSandDepth);
    EXPECT_EQ(Lines_From(run.report, "Number of iterations             =             54", 1),
              Lines{"Number of iterations             =             54"});
    const double v = Head_Shear();
    EXPECT_LE(std::fabs(v - Carried_Below_Head()), 1e-6 * std::fabs(v));
    EXPECT_NEAR(Largest_Node_Moment(), 8.0732468e7, 1e-6 * 8.0732468e7);
}

// A model pile no input can describe: the bending stiffness and soil modulus of its 41
// nodes jump by up to 2^100 from node to node, under a head moment. Its solution stays out
// of balance however it is refined; accepted, it is refused with runtime error 11, whose
// block names the largest jump of stiffness and what helps.
TEST(SolverBalance, AcceptedSolutionOutOfBalanceIsRuntimeError11) {
    Channel_Capture capture;
    Set_Model_Pile(41, 0.01, 1.0, 0.0, k_HeadShearMoment, 1.0, 1e5, 0.0);
    Pile_Nodes_Data& nd = Pile_Nodes;
    unsigned state = 14547204u;
    auto next = [&state] {  // a linear congruential sequence, the same on every platform
        state = state * 1103515245u + 12345u;
        return static_cast<int>((state >> 8) & 0xffffu);
    };
    for (int j = 1; j <= nd.n_Nodes; ++j) {
        nd.EI_Node(j) = std::ldexp(1.0, next() % 101 - 50);
        nd.Es_Node(j) = next() % 3 == 0 ? 0.0 : std::ldexp(1.0, next() % 101 - 50);
    }
    Pile_Deflections y{};
    ASSERT_EQ(Solve_Pile(Pile_Nodes, Solver_State, y).outcome, Solve_Outcome::Out_Of_Balance);
    Store_In_Model(y);
    EXPECT_FALSE(fn_Solution_Balanced());
    Stop_On_Unbalanced_Solution();
    EXPECT_EQ(Run_State.i_ErrorFlag, 211);
    const Lines report = capture.Report();
    const Lines head = {"**** Runtime Error No. 11 ****", "",
                        "Problem:  Solution failed: the solver could not bring the pile's equations into"};
    EXPECT_EQ(Lines_From(report, head.front(), head.size()), head);
    const Lines cause = {"Solution: A part of the pile stiffer than about 10,000 times the part next to it already acts",
                         "          as rigid: give it no more than that. Fewer pile increments may also help."};
    EXPECT_EQ(Lines_From(report, cause.front(), cause.size()), cause);
    EXPECT_EQ(Lines_From(capture.Messages(), cause.front(), cause.size()), cause);
    EXPECT_EQ(report.back(), "Quarn ended prematurely due to runtime error number RUN00011");
}

// Two nodes at the tip held by soil moduli no double can carry with their deflections: at a
// spacing of 1 m, moduli of 1E300 kN/m^2 under a head shear of 1E-20 kN, whose deflections
// fall into the few digits below the smallest normal double; at 10 m, moduli of 1E306 kN/m^2,
// whose soil term k h^4 lies beyond the largest double and holds its node as firmly as that
// does. Either way no deflection turns not-a-number, the reactions formed from them no
// longer carry the head shear, and the block names the nodes, their moduli and what helps.
TEST(SolverBalance, SoilBeyondWhatDoubleCarriesIsNamedInTheBlock) {
    const struct {
        double h, es, shear;
        const char* from;
        const char* moduli;
    } rows[] = {
        {1.0, 1e300, 1e-20, "          From node 20, 19.000 m below the pile head, to node 21 the deflection has",
         "          1.0000E+300 kPa: the soil reactions there cannot be formed from the deflections."},
        {10.0, 1e306, 1.0, "          From node 20, 190.000 m below the pile head, to node 21 the deflection has",
         "          1.0000E+306 kPa: the soil reactions there cannot be formed from the deflections."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.es);
        Channel_Capture capture;
        Set_Model_Pile(21, row.h, 1.0, 0.0, k_HeadShearMoment, row.shear, 0.0, 0.0);
        Pile_Nodes.Es_Node(20) = Pile_Nodes.Es_Node(21) = row.es;
        Pile_Deflections y{};
        ASSERT_EQ(Solve_Pile(Pile_Nodes, Solver_State, y).outcome, Solve_Outcome::Out_Of_Balance);
        for (int j = 1; j <= 22; ++j) EXPECT_TRUE(std::isfinite(y.y(j))) << "node " << j;
        Store_In_Model(y);
        Stop_On_Unbalanced_Solution();
        const Lines cause = {
            row.from, "          died out below what double precision can hold, under secant soil moduli of up to",
            row.moduli,
            "Solution: A p-y curve whose secant modulus grows without bound as the deflection vanishes gives",
            "          such moduli: give the soil from node 20 down a p-y curve of finite initial stiffness."};
        EXPECT_EQ(Lines_From(capture.Report(), cause.front(), cause.size()), cause);
        EXPECT_EQ(Lines_From(capture.Messages(), cause.front(), cause.size()), cause);
    }
}

}  // namespace
}  // namespace quarn_test
