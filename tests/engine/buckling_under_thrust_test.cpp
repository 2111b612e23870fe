// A case that converges under a compressive thrust above the buckling load of the pile ends
// with runtime error 56: the count of buckling modes against Euler's column, and whole runs
// of marine and land piles below and above their buckling loads, the refused thrust of an
// elastic pile against the critical thrust its own deflections point to.

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/case_loop.h"
#include "engine/fd_solver.h"
#include "engine/model.h"
#include "engine/pile_nodes.h"
#include "engine/run_state.h"
#include "engine/solver_state.h"
#include "support/buckled_block.h"
#include "support/channel_capture.h"
#include "support/head_balance.h"
#include "support/stop_code.h"
#include "support/test_data.h"
#include "vod_run.h"

namespace quarn_test {
namespace {

using namespace quarn;
using Lines = std::vector<std::string>;

constexpr double k_Pi = 3.14159265358979323846;

// A column of n_increments spacings of length l and stiffness ei, without soil, under the
// head condition type.
void Lay_Column(int n_increments, double l, double ei, int type) {
    Clear_Model();
    Pile_Nodes_Data& nd = Pile_Nodes;
    nd.n_Nodes = n_increments + 1;
    nd.h_NodeSpacing = l / n_increments;
    for (int j = 1; j <= nd.n_Nodes; ++j) {
        nd.EI_Node(j) = ei;
        nd.Es_Node(j) = 0.0;
    }
    Solver_State.i_Type_BC = type;
}

// A column whose head is held in deflection and slope (type 5) and whose tip is free is the
// flagpole of Euler: its k-th buckling load is (2k - 1)^2 pi^2 EI / (4 L^2). Just below it
// the column has k - 1 modes, just above it k.
TEST(BucklingModes, ClampedColumnCountsEulersLoads) {
    const double l = 10.0, ei = 1.0e5;
    Lay_Column(200, l, ei, k_HeadDeflectionSlope);
    EXPECT_EQ(fn_Buckling_Modes(Pile_Nodes, Solver_State, 0.0), 0);
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        const double euler = (2 * k - 1) * (2 * k - 1) * k_Pi * k_Pi * ei / (4.0 * l * l);
        EXPECT_EQ(fn_Buckling_Modes(Pile_Nodes, Solver_State, 0.995 * euler), k - 1);
        EXPECT_EQ(fn_Buckling_Modes(Pile_Nodes, Solver_State, 1.005 * euler), k);
    }
}

// Every pile-head condition.
constexpr int k_HeadConditions[] = {k_HeadShearMoment, k_HeadShearSlope, k_HeadShearRestraint, k_HeadDeflectionMoment,
                                    k_HeadDeflectionSlope};

// A column of 100 spacings, 10 long, of stiffness 1E5 on a spring of 1000 at every node,
// under head condition type with a rotational restraint kr.
void Lay_Column_On_Springs(int type, double kr) {
    Lay_Column(100, 10.0, 1.0e5, type);
    Solver_State.Kr_Head = kr;
    for (int j = 1; j <= Pile_Nodes.n_Nodes; ++j) Pile_Nodes.Es_Node(j) = 1000.0;
}

// Under no thrust a pile has no buckling mode, whatever its head condition: a uniform
// column on a spring at every node, and a pile whose stiffness falls by a factor of 5 along
// its upper third, which stands free of soil (no spring holds its first segments against
// turning, so a stiffness that differs between the head's two nodes must not make a mode).
TEST(BucklingModes, ThrustOfZeroCountsNoMode) {
    for (const int type : k_HeadConditions) {
        SCOPED_TRACE(type);
        Lay_Column_On_Springs(type, 1.0e6);
        EXPECT_EQ(fn_Buckling_Modes(Pile_Nodes, Solver_State, 0.0), 0);
        for (int j = 1; j <= Pile_Nodes.n_Nodes; ++j) {
            const double upper = std::max(0.0, 1.0 - (j - 1) / 33.0);
            Pile_Nodes.EI_Node(j) = j <= 34 ? 0.3e12 + 1.1e12 * upper : 3.0e12;
            Pile_Nodes.Es_Node(j) = j <= 34 ? 0.0 : 5.0e4;
        }
        EXPECT_EQ(fn_Buckling_Modes(Pile_Nodes, Solver_State, 0.0), 0);
    }
}

// The pile with its case's axial thrust replaced. The water-standing pipe's case reads
// "1 1 20.0 0.0 2000.0 1", the sand pipe's "1 1 20000.0 0.0 5000000.0 1".
std::string Water_Pipe(const std::string& thrust) {
    return Replaced(Pile_Data("pipe_in_water_si.dat"), "1 1 20.0 0.0 2000.0 1", "1 1 20.0 0.0 " + thrust + " 1");
}
std::string Sand_Pipe(const std::string& thrust) {
    return Replaced(Pile_Data("pipe_in_sand_us.dat"), "1 1 20000.0 0.0 5000000.0 1",
                    "1 1 20000.0 0.0 " + thrust + " 1");
}

// The buckling load that error 56's block gives. (lb; kN)
double Buckling_Load_Of_Block(const Vod_Run& run) {
    for (const std::string& line : run.report) {
        const std::string head = "          which is ";
        if (line.rfind(head, 0) == 0) return std::stod(line.substr(head.size()));
    }
    return std::nan("");
}

// The head deflection of the first output summary. (in; m)
double Head_Deflection(const Vod_Run& run) {
    const Lines lines = Head_Deflection_And_Moment(run.report);
    if (lines.empty()) return std::nan("");
    std::istringstream in(lines.front().substr(lines.front().find('=') + 1));
    double y = std::nan("");
    in >> y;
    return y;
}

// A 610 mm pipe whose first 10 m stand in water: below its buckling load (about 3,030 kN)
// it deflects with the shear, more as the thrust grows; above it the run converged to head
// deflections against the shear (-0.73 m under 3,000 kN, -0.13 m under 5,000 kN) and ended
// normally. The 24 in pipe in sand does the same above about 1.25E7 lb. Below, each ends in
// balance.
TEST(BucklingUnderThrust, PilePastItsBucklingLoadIsRuntimeError56) {
    const Vod_Run below = Run_Vod(Water_Pipe("2000.0"));
    EXPECT_EQ(below.status, 0);
    EXPECT_LE(Head_Imbalance(), 1e-6);
    EXPECT_EQ(Head_Deflection_And_Moment(below.report).front(),
              "Pile-head deflection             =     0.14195689 meters");
    const Vod_Run nearer = Run_Vod(Water_Pipe("2500.0"));
    EXPECT_EQ(nearer.status, 0);
    EXPECT_LE(Head_Imbalance(), 1e-6);
    EXPECT_GT(Head_Deflection(nearer), 2.0 * Head_Deflection(below));
    const struct {
        std::string input;
        Buckled block;
    } above[] = {
        {Water_Pipe("3000.0"), {"load case 1", "  3.0000E+03", "kN", "", "  2.6887E+03"}},
        {Water_Pipe("5000.0"), {"load case 1", "  5.0000E+03", "kN", "", "  3.4998E+03"}},
        {Sand_Pipe("30000000.0"), {"load case 1", "  3.0000E+07", "lbs", "", "  2.0076E+07"}},
    };
    for (const auto& a : above) {
        SCOPED_TRACE(a.block.thrust);
        Expect_Buckled(Run_Vod(a.input), a.block);
    }
    const Vod_Run sand_below = Run_Vod(Sand_Pipe("5000000.0"));
    EXPECT_EQ(sand_below.status, 0);
    EXPECT_LE(Head_Imbalance(), 1e-6);
    EXPECT_GT(Head_Deflection(sand_below), 0.0);
}

// A tapered elastic pile whose stiffness differs between its head's two nodes, under
// 3.739E6 lb (97.5 % of its buckling load by beam elements, 3.833E6 lb) and a shear of
// 28.8 lb. Under its own shear it converges with its head moving with the shear, and it is
// not past the buckling load of its difference equations (the old rows refused it there).
// Its shear is far below 0.2 % of the thrust, so it is judged under a notional 7478 lb, and
// no real pile that close to buckling stands under that: error 56 says so. Under 1.5E6 lb
// it stands under the notional 3000 lb and ends normally in balance, its warnings (the sand's
// friction angle) counted for its own solution: 222 of them.
TEST(BucklingUnderThrust, TaperedHeadNearItsBucklingLoadIsJudgedUnderTheNotionalShear) {
    const std::string input = Pile_Data("tapered_head_thrust_us.dat");
    const Vod_Run below = Run_Vod(Replaced(input, "0.0 3739017.577308169 1", "0.0 1500000.0 1"));
    EXPECT_EQ(below.status, -302);
    EXPECT_LE(Head_Imbalance(), 1e-6);
    EXPECT_GT(Head_Deflection(below), 0.0);
    const Lines summary = {"                           Summary of Warning Messages",
                           "--------------------------------------------------------------------------------",
                           "",
                           "The following warning was reported 222 times",
                           "",
                           "",
                           "**** Warning ****",
                           "",
                           "An unreasonable value was input for friction angle has been specified",
                           "for a soil layer defined uisng the sand criteria. The input value is",
                           "either smaller than 20 degrees or higher than 48 degrees. The input",
                           "data should be checked for correctness.",
                           "",
                           "",
                           "The analysis ended normally. "};
    EXPECT_EQ(Lines_From(below.report, summary.front(), summary.size()), summary);
    const double y_below = Pile_Nodes.y_Node(1);
    Expect_Buckled(Run_Vod(input), {"load case 1", "  3.7390E+06", "lbs", "  7.4780E+03", "",
                                    "it did not converge within the iteration limit"});
    // The case solved again puts its own solution back after the notional verdict.
    Clear_Stop_Code();
    Channel_Capture capture;
    Run_State.i_LoadCase = 1;
    Set_Up_Case_Nodes(1);
    EXPECT_EQ(Iterate_Case_To_Convergence(1).result, Iteration_Result::Buckled);
    EXPECT_GT(Pile_Nodes.y_Node(1), y_below);
    EXPECT_LE(Head_Imbalance(), 1e-6);
    EXPECT_FALSE(fn_Pile_Buckled(Pile_Nodes, Solver_State, Solver_State.Q_Axial));
}

// The elastic pipe in an elastic subgrade with the thrust of its case. (kN)
Vod_Run Subgrade_Pipe(double thrust) {
    std::ostringstream t;
    t.precision(10);
    t << thrust;
    return Run_Vod(Replaced(Pile_Data("elastic_subgrade_pipe_si.dat"), "1 1 10.0 0.0 1000.0 1",
                            "1 1 10.0 0.0 " + t.str() + " 1"));
}

// The elastic pipe without soil, its head held at 0.01 m and free to turn, under 50 kN: nothing
// holds it against turning about its head, so it buckles under any thrust. Error 56 gives a
// buckling load of 0 kN (the bisection for it did not end before).
TEST(BucklingUnderThrust, PileFreeToTurnAboutItsHeadBucklesUnderAnyThrust) {
    const std::string no_soil = Replaced(Pile_Data("elastic_subgrade_pipe_si.dat"), "0.0 2000.0\n0.0 2000.0\n",
                                         "0.0 0.0\n0.0 0.0\n");
    const Vod_Run run = Run_Vod(Replaced(no_soil, "1 1 10.0 0.0 1000.0 1", "1 4 0.01 0.0 50.0 1"));
    ASSERT_EQ(run.status, 256);
    EXPECT_EQ(Buckling_Load_Of_Block(run), 0.0);
}

// The critical thrust that the pile's own deflections point to: near it the head deflection
// is y = a / (1 - Q / Qc) + b, the first mode's growth over the rest; three thrusts below it
// fix a, b and Qc. (kN)
double Critical_Thrust_From_Deflections(const double q[3]) {
    double y[3];
    for (int i = 0; i < 3; ++i) y[i] = Head_Deflection(Subgrade_Pipe(q[i]));
    auto misfit = [&](double qc) {
        double u[3];
        for (int i = 0; i < 3; ++i) u[i] = 1.0 / (1.0 - q[i] / qc);
        const double a = (y[1] - y[0]) / (u[1] - u[0]);
        return a * u[2] + y[0] - a * u[0] - y[2];
    };
    double lo = q[2] * 1.000001, hi = 1.5 * q[2];
    for (int k = 0; k < 200; ++k) {
        const double mid = 0.5 * (lo + hi);
        (misfit(lo) * misfit(mid) <= 0.0 ? hi : lo) = mid;
    }
    return 0.5 * (lo + hi);
}

// An elastic pipe in a linear elastic subgrade, free head: the smallest thrust the run
// refuses with error 56, found to 0.01 %, lies within 1 % of the critical thrust of the
// same mesh that the deflections below it point to. Between them the head deflection passes
// the deflection limit (error 9). The soil's moduli do not change with the deflections, so
// the buckling load that error 56's block gives under any thrust is the refused thrust.
TEST(BucklingUnderThrust, RefusedThrustIsTheCriticalThrustOfTheMesh) {
    double normal = 1000.0, refused = 4000.0;
    ASSERT_EQ(Subgrade_Pipe(normal).status, 0);
    const Vod_Run far_above = Subgrade_Pipe(refused);
    ASSERT_EQ(far_above.status, 256);
    const double block_load = Buckling_Load_Of_Block(far_above);
    while (refused - normal > 1e-4 * refused) {
        const double mid = 0.5 * (normal + refused);
        (Subgrade_Pipe(mid).status == 256 ? refused : normal) = mid;
    }
    const double q[3] = {0.90 * normal, 0.95 * normal, 0.99 * normal};
    for (const double thrust : q) ASSERT_EQ(Subgrade_Pipe(thrust).status, 0) << thrust;
    const double critical = Critical_Thrust_From_Deflections(q);
    EXPECT_NEAR(refused / critical, 1.0, 0.01) << refused << " kN refused, " << critical << " kN critical";
    EXPECT_NEAR(block_load / refused, 1.0, 0.002) << block_load << " kN in the block, " << refused << " kN refused";
}

// The 24 in pipe standing 40 ft in water over soft clay with the LOADING block given; its
// file holds one case of no shear under 450 kips.
std::string Straight_Pipe(const std::string& loading) {
    return Replaced(Pile_Data("pipe_water_soft_clay_us.dat"), "LOADING\n1\n1 1 0.0 0.0 450000.0 1\n",
                    "LOADING\n" + loading);
}

std::string Tube_Strength_I() { return Test_Data("lrfd/tube_soft_clay_strength_si.dat"); }

// Straight piles of engineers' own buckling problems, each under no head shear (or one far
// below 0.2 % of its thrust) and past its buckling load: a pipe standing in water over soft
// clay under 450 and 600 kips (the buckling analysis, under a head shear of 900 lb, reaches
// 325 kips), an elastic tube standing above very soft clay under LRFD Strength I (1150 kN,
// no lateral load; the buckling analysis under 5 kN reaches 800 kN), an H-pile through
// liquefied sand under 6000 kN (the buckling analysis reaches 1200 to 1300 kN). Each ended
// normally with zero deflection. A notional shear takes the sign of the case's own.
TEST(NotionalShear, StraightPilesPastTheirBucklingLoadsAreRuntimeError56) {
    const struct {
        const char* what;
        std::string input;
        Buckled block;
    } cases[] = {
        {"pipe, 450 kips", Straight_Pipe("1\n1 1 0.0 0.0 450000.0 1\n"),
         {"load case 1", "  4.5000E+05", "lbs", "  9.0000E+02", "  3.9584E+05"}},
        {"pipe, 450 kips, shear of -1 lb", Straight_Pipe("1\n1 1 -1.0 0.0 450000.0 1\n"),
         {"load case 1", "  4.5000E+05", "lbs", " -9.0000E+02", "  3.9584E+05"}},
        {"pipe, 600 kips", Straight_Pipe("1\n1 1 0.0 0.0 600000.0 1\n"),
         {"load case 1", "  6.0000E+05", "lbs", "  1.2000E+03", "  4.3667E+05"}},
        {"tube, Strength I", Tube_Strength_I(),
         {"LRFD load combination 1, Strength I", "  1.1500E+03", "kN", "  2.3000E+00", "",
          "its head deflection reached the deflection limit"}},
        {"H-pile, 6000 kN", Pile_Data("hpile_liquefied_sand_si.dat"),
         {"load case 1", "  6.0000E+03", "kN", "  1.2000E+01", "  1.4410E+03"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Expect_Buckled(Run_Vod(c.input), c.block);
    }
}

// The verdict under the notional shear is that of the same case given that shear as its
// own: the same buckling load of the same converged solution, or, where none converges, the
// failure itself (the tube's head deflection reaches the deflection limit: error 9).
TEST(NotionalShear, VerdictIsThatOfTheCaseGivenTheNotionalShear) {
    Expect_Buckled(Run_Vod(Straight_Pipe("1\n1 1 900.0 0.0 450000.0 1\n")),
                   {"load case 1", "  4.5000E+05", "lbs", "", "  3.9584E+05"});
    Expect_Buckled(Run_Vod(Replaced(Pile_Data("hpile_liquefied_sand_si.dat"), "1 1 0.0 0.0 6000.0 1",
                                    "1 1 12.0 0.0 6000.0 1")),
                   {"load case 1", "  6.0000E+03", "kN", "", "  1.4410E+03"});
    // Strength I with 0.46 of the 5 kN wind load: 2.3 kN.
    const Vod_Run tube = Run_Vod(Replaced(Tube_Strength_I(), "1 1.25 1.75 0 0 0 0", "1 1.25 1.75 0 0 0.46 0"));
    EXPECT_EQ(tube.status, 209);
    const Lines limit = {
        "**** Runtime Error No. 9 ****",
        "",
        "An error in the analysis was detected by the program. ",
        "",
        "Problem:  The computed deflection is larger than the specified excess deflection limit.",
        "",
        "          The computed deflection of the pile head is  -7.0977E+00 m",
        "          The specified excess deflection limit is      2.5400E+00 m",
        "          This error may be due to overloading the pile or bad input data.",
        "",
        "Solution: Please check input values for pile loading and soil properties for accuracy ",
        "          and/or increase the diameter and/or length of the pile if necessary."};
    EXPECT_EQ(Lines_From(tube.report, limit.front(), limit.size()), limit);
}

// A case not refused keeps its own solution and every output of it, and so does a case
// whose head shear is 0.2 % of its thrust: the pipe under 300 kips with no shear, then with
// 600 lb, gives the report and run-message file it gave before the notional shear (kept
// with the input file, its path and clock lines masked); the second case's solution is in
// balance.
TEST(NotionalShear, CaseNotRefusedKeepsEveryOutput) {
    const Vod_Run run = Run_Vod(Straight_Pipe("2\n1 1 0.0 0.0 300000.0 1\n2 1 600.0 0.0 300000.0 1\n"));
    EXPECT_EQ(run.status, 0);
    EXPECT_LE(Head_Imbalance(), 1e-6);
    auto masked = [](const Lines& lines) {
        Lines out;
        std::string previous;
        for (const std::string& line : Without_Run_Times(Without_Date_Time(lines))) {
            out.push_back(previous.rfind("Path to file locations", 0) == 0 ? "<path>" : line);
            previous = line;
        }
        return out;
    };
    const std::string kept = std::string(QUARN_TEST_DATA) + "/pile/pipe_water_soft_clay_300kips_us";
    EXPECT_EQ(masked(run.report), Read_Lines(kept + ".out"));
    EXPECT_EQ(masked(run.messages), Read_Lines(kept + ".msg"));
}

}  // namespace
}  // namespace quarn_test
