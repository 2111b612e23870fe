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

#include "engine/fd_solver.h"
#include "engine/model.h"
#include "engine/pile_nodes.h"
#include "engine/solver_state.h"
#include "vod_run.h"

namespace quarn_test {
namespace {

using namespace quarn;
using Lines = std::vector<std::string>;

constexpr double k_Pi = 3.14159265358979323846;

std::string Pile_Data(const std::string& name) { return Read_File(std::string(QUARN_TEST_DATA) + "/pile/" + name); }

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

// The error 56 block of case 1 under thrust (the report's and the run-message file's).
Lines Buckled_Block(const std::string& thrust, const std::string& unit) {
    return {"**** Runtime Error No. 56 ****",
            "",
            "Problem:  The pile buckles under the axial thrust of load case 1.",
            "          The axial thrust is " + thrust + " " + unit + ", above the buckling load",
            "          of the pile with the bending stiffness and soil moduli of its solution. The pile",
            "          is not stable under it: its deflections, even those against the load, are no answer.",
            "Solution: Use a stiffer pile section or a longer embedment, or a smaller axial thrust.",
            "          The pile buckling analysis (PILE BUCKLING ANALYSIS DATA) finds the buckling load.",
            ""};
}

void Expect_Buckled(const Vod_Run& run, const std::string& thrust, const std::string& unit) {
    EXPECT_EQ(run.status, 256);
    Lines report = Buckled_Block(thrust, unit);
    report.insert(report.end(), {"", "Quarn ended prematurely due to runtime error number RUN00056", "",
                                 "The analysis ended due to runtime error No. 56."});
    EXPECT_EQ(Lines_From(run.report, report.front(), report.size()), report);
    Lines messages = Buckled_Block(thrust, unit);
    messages.push_back("The analysis ended due to runtime error No. 56.");
    EXPECT_EQ(Lines_From(run.messages, messages.front(), messages.size()), messages);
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
// normally. The 24 in pipe in sand does the same above about 1.25E7 lb.
TEST(BucklingUnderThrust, PilePastItsBucklingLoadIsRuntimeError56) {
    const Vod_Run below = Run_Vod(Water_Pipe("2000.0"));
    EXPECT_EQ(below.status, 0);
    EXPECT_EQ(Head_Deflection_And_Moment(below.report).front(),
              "Pile-head deflection             =     0.14195689 meters");
    const Vod_Run nearer = Run_Vod(Water_Pipe("2500.0"));
    EXPECT_EQ(nearer.status, 0);
    EXPECT_GT(Head_Deflection(nearer), 2.0 * Head_Deflection(below));
    for (const char* thrust : {"3000.0", "5000.0"}) {
        SCOPED_TRACE(thrust);
        Expect_Buckled(Run_Vod(Water_Pipe(thrust)), std::string("  ") + thrust[0] + ".0000E+03", "kN");
    }
    const Vod_Run sand_below = Run_Vod(Sand_Pipe("5000000.0"));
    EXPECT_EQ(sand_below.status, 0);
    EXPECT_GT(Head_Deflection(sand_below), 0.0);
    Expect_Buckled(Run_Vod(Sand_Pipe("30000000.0")), "  3.0000E+07", "lbs");
}

// A tapered elastic pile whose stiffness differs between its head's two nodes, at 97.5 %
// of its buckling load by beam elements (3.833E6 lb): its head deflects with the shear, and
// more than at 3E6 lb.
TEST(BucklingUnderThrust, TaperedHeadNearItsBucklingLoadDeflectsWithTheShear) {
    const std::string input = Pile_Data("tapered_head_thrust_us.dat");
    const Vod_Run below = Run_Vod(Replaced(input, "0.0 3739017.577308169 1", "0.0 3000000.0 1"));
    EXPECT_EQ(below.status, -302);
    EXPECT_GT(Head_Deflection(below), 0.0);
    const Vod_Run near = Run_Vod(input);
    EXPECT_EQ(near.status, -302);
    EXPECT_GT(Head_Deflection(near), Head_Deflection(below));
}

// The elastic pipe in an elastic subgrade with the thrust of its case. (kN)
Vod_Run Subgrade_Pipe(double thrust) {
    std::ostringstream t;
    t.precision(10);
    t << thrust;
    return Run_Vod(Replaced(Pile_Data("elastic_subgrade_pipe_si.dat"), "1 1 10.0 0.0 1000.0 1",
                            "1 1 10.0 0.0 " + t.str() + " 1"));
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
// the deflection limit (error 9).
TEST(BucklingUnderThrust, RefusedThrustIsTheCriticalThrustOfTheMesh) {
    double normal = 1000.0, refused = 4000.0;
    ASSERT_EQ(Subgrade_Pipe(normal).status, 0);
    ASSERT_EQ(Subgrade_Pipe(refused).status, 256);
    while (refused - normal > 1e-4 * refused) {
        const double mid = 0.5 * (normal + refused);
        (Subgrade_Pipe(mid).status == 256 ? refused : normal) = mid;
    }
    const double q[3] = {0.90 * normal, 0.95 * normal, 0.99 * normal};
    for (const double thrust : q) ASSERT_EQ(Subgrade_Pipe(thrust).status, 0) << thrust;
    const double critical = Critical_Thrust_From_Deflections(q);
    EXPECT_NEAR(refused / critical, 1.0, 0.01) << refused << " kN refused, " << critical << " kN critical";
}

}  // namespace
}  // namespace quarn_test
