// The solver's end rows with each node's own stiffness, against an independent dense
// solution of the difference equations written out with every imaginary node as an
// unknown: the deflections, the balance of the head shear with the soil, the distributed
// load and the tip, and the critical thrust, on piles whose end nodes differ in stiffness
// (a taper, a short stiff or soft top section, a short thin tip section, node 2 softened)
// under every head condition.

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/fd_solver.h"
#include "engine/model.h"
#include "engine/pile_nodes.h"
#include "engine/solver_state.h"
#include "support/buckling_load.h"
#include "support/head_balance.h"
#include "support/test_data.h"
#include "vod_run.h"

namespace quarn_test {
namespace {

using namespace quarn;

// A pile of 100 spacings, 30 m long, in kN and m.
constexpr int k_Increments = 100;
constexpr double k_Length = 30.0;
constexpr double k_Stiffness = 2.0e5;  // EI of the plain pile (kN-m2)

// The stiffness profiles: the plain pile's times the factor of each node.
struct Profile {
    const char* name;
    double (*factor)(int j, int n);
};
const Profile k_Profiles[] = {
    // Diameter halved from head to tip: EI as its fourth power, as a timber pile.
    {"taper", [](int j, int n) { return std::pow(1.0 - 0.5 * (j - 1) / (n - 1.0), 4); }},
    {"short stiff top section", [](int j, int) { return j == 1 ? 1.8 : 1.0; }},
    {"short soft top section", [](int j, int) { return j == 1 ? 0.45 : 1.0; }},
    {"short thin tip section", [](int j, int n) { return j == n ? 0.3 : 1.0; }},
    {"node 2 softened", [](int j, int) { return j == 2 ? 0.15 : 1.0; }},
};

constexpr int k_HeadConditions[] = {k_HeadShearMoment, k_HeadShearSlope, k_HeadShearRestraint,
                                    k_HeadDeflectionMoment, k_HeadDeflectionSlope};

// The pile of profile p under head condition type: its upper 6 m free of soil, a soil
// modulus growing with depth below, a distributed load along the free part, a tip shear.
void Lay_Pile(const Profile& p, int type, double thrust) {
    Clear_Model();
    Pile_Nodes_Data& nd = Pile_Nodes;
    nd.n_Nodes = k_Increments + 1;
    nd.h_NodeSpacing = k_Length / k_Increments;
    for (int j = 1; j <= nd.n_Nodes; ++j) {
        const double x = (j - 1) * nd.h_NodeSpacing;
        nd.X_Node(j) = x;
        nd.EI_Node(j) = k_Stiffness * p.factor(j, nd.n_Nodes);
        nd.Es_Node(j) = x < 6.0 ? 0.0 : 2000.0 + 400.0 * (x - 6.0);
        nd.q_DistLoad_Node(j) = x < 6.0 ? 1.5 : 0.0;
    }
    Solver_State_Data& s = Solver_State;
    s.i_Type_BC = type;
    s.Q_Axial = thrust;
    s.V_TipShear = 0.8;
    s.V_Head = 50.0;
    s.M_Head = type == k_HeadDeflectionMoment ? -20.0 : 30.0;
    s.S_Head = -0.002;
    s.Kr_Head = 4.0e4;
    s.Y_Head = 0.02;
    s.b_Node2OwnStiffness = true;  // node 2 keeps the stiffness laid here
}

// The difference equations of the laid pile in the unknowns y(-1) .. y(n+2), written out
// from M(j) h^2 = R(j)(y(j-1) - 2 y(j) + y(j+1)), each node's own R, the imaginary nodes
// taking the stiffness of the end they extend: the rows of nodes 1 to n, two head rows from
// the head condition, and at the tip zero moment and the tip shear.
struct Dense_System {
    int size;
    std::vector<std::vector<double>> a;
    std::vector<double> b;
};

Dense_System Build_Dense(double thrust) {
    const Pile_Nodes_Data& nd = Pile_Nodes;
    const Solver_State_Data& s = Solver_State;
    const int n = nd.n_Nodes;
    const double h = nd.h_NodeSpacing, qh2 = thrust * h * h;
    Dense_System d{n + 4, {}, {}};
    d.a.assign(d.size, std::vector<double>(d.size, 0.0));
    d.b.assign(d.size, 0.0);
    auto col = [](int j) { return j + 1; };  // y(-1) is unknown 0
    auto r = [&](int j) { return nd.EI_Node(std::min(std::max(j, 1), n)); };
    // Adds weight x M(j) h^2 to row.
    auto moment = [&](std::vector<double>& row, int j, double weight) {
        row[col(j - 1)] += weight * r(j);
        row[col(j)] -= 2.0 * weight * r(j);
        row[col(j + 1)] += weight * r(j);
    };
    int row = 0;
    for (int j = 1; j <= n; ++j, ++row) {
        moment(d.a[row], j - 1, 1.0);
        moment(d.a[row], j, -2.0);
        moment(d.a[row], j + 1, 1.0);
        d.a[row][col(j - 1)] += qh2;
        d.a[row][col(j)] += -2.0 * qh2 + nd.Es_Node(j) * h * h * h * h;
        d.a[row][col(j + 1)] += qh2;
        d.b[row] = nd.q_DistLoad_Node(j) * h * h * h * h;
    }
    // Shear at node j: M(j+1) - M(j-1) + Q h^2 (y(j+1) - y(j-1)) = 2 V h^3.
    auto shear = [&](int j, double v) {
        moment(d.a[row], j + 1, 1.0);
        moment(d.a[row], j - 1, -1.0);
        d.a[row][col(j + 1)] += qh2;
        d.a[row][col(j - 1)] -= qh2;
        d.b[row] = 2.0 * v * h * h * h;
        ++row;
    };
    auto moment_given = [&](double m) {
        moment(d.a[row], 1, 1.0);
        d.b[row] = m * h * h;
        ++row;
    };
    auto slope_given = [&](double slope) {
        d.a[row][col(2)] = 1.0;
        d.a[row][col(0)] = -1.0;
        d.b[row] = 2.0 * h * slope;
        ++row;
    };
    auto deflection_given = [&](double y) {
        d.a[row][col(1)] = 1.0;
        d.b[row] = y;
        ++row;
    };
    switch (s.i_Type_BC) {
        case k_HeadShearMoment: shear(1, s.V_Head); moment_given(s.M_Head); break;
        case k_HeadShearSlope: shear(1, s.V_Head); slope_given(s.S_Head); break;
        case k_HeadShearRestraint:
            shear(1, s.V_Head);
            moment(d.a[row], 1, 1.0);  // M(1) = Kr (y(2) - y(0)) / 2h
            d.a[row][col(2)] -= s.Kr_Head * h / 2.0;
            d.a[row][col(0)] += s.Kr_Head * h / 2.0;
            ++row;
            break;
        case k_HeadDeflectionMoment: deflection_given(s.Y_Head); moment_given(s.M_Head); break;
        default: deflection_given(s.Y_Head); slope_given(s.S_Head); break;
    }
    moment(d.a[row], n, 1.0);  // zero moment at the tip
    ++row;
    shear(n, s.V_TipShear);
    return d;
}

// Gaussian elimination with partial pivoting: the solution, and the sign of the determinant.
std::pair<std::vector<double>, int> Solve_Dense(Dense_System d) {
    const int m = d.size;
    int sign = 1;
    for (int k = 0; k < m; ++k) {
        int p = k;
        for (int i = k + 1; i < m; ++i)
            if (std::fabs(d.a[i][k]) > std::fabs(d.a[p][k])) p = i;
        if (p != k) {
            std::swap(d.a[p], d.a[k]);
            std::swap(d.b[p], d.b[k]);
            sign = -sign;
        }
        if (d.a[k][k] < 0.0) sign = -sign;
        for (int i = k + 1; i < m; ++i) {
            const double f = d.a[i][k] / d.a[k][k];
            for (int j = k; j < m; ++j) d.a[i][j] -= f * d.a[k][j];
            d.b[i] -= f * d.b[k];
        }
    }
    std::vector<double> x(m);
    for (int i = m - 1; i >= 0; --i) {
        double sum = d.b[i];
        for (int j = i + 1; j < m; ++j) sum -= d.a[i][j] * x[j];
        x[i] = sum / d.a[i][i];
    }
    return {x, sign};
}

// The critical thrust of the dense system: its determinant's first change of sign from no
// thrust, stepped by 2 % and bisected to 1E-7. (kN)
double Dense_Critical_Thrust() {
    const int unloaded = Solve_Dense(Build_Dense(0.0)).second;
    return Smallest_Thrust_Past([&](double q) { return Solve_Dense(Build_Dense(q)).second != unloaded; }, 1.0, 1.02,
                                1e-7);
}

// Solves the laid pile into the model's deflections and imaginary nodes.
void Solve_Laid_Pile() {
    Pile_Deflections y{};
    ASSERT_EQ(Solve_Pile(Pile_Nodes, Solver_State, y).outcome, Solve_Outcome::Solved);
    for (int j = 1; j <= Pile_Nodes.n_Nodes + 1; ++j) Pile_Nodes.y_Node(j) = y.y(j);
    for (int j = 0; j <= Pile_Nodes.n_Nodes; ++j) Pile_Nodes.d2y_Node(j) = y.d2y(j);
    Solver_State.y_Imaginary1 = y.y_above1;
}

// Every profile under every head condition, with no thrust and with 90 % of its critical
// thrust: the solver's deflections are those of the dense system, and the head shear,
// given or computed from the moments on either side of the head, is what the pile carries
// below it.
TEST(EndRows, DeflectionsAndHeadShearBalanceOnUnequalEndStiffnesses) {
    for (const Profile& p : k_Profiles) {
        for (const int type : k_HeadConditions) {
            Lay_Pile(p, type, 0.0);
            const double critical = Dense_Critical_Thrust();
            for (const double thrust : {0.0, 0.9 * critical}) {
                SCOPED_TRACE(std::string(p.name) + ", head type " + std::to_string(type) + ", thrust " +
                             std::to_string(thrust));
                Lay_Pile(p, type, thrust);
                const std::vector<double> x = Solve_Dense(Build_Dense(thrust)).first;
                Solve_Laid_Pile();
                const int n = Pile_Nodes.n_Nodes;
                double scale = 0.0;
                for (const double y : x) scale = std::max(scale, std::fabs(y));
                EXPECT_NEAR(Solver_State.y_Imaginary1, x[1], 1e-7 * scale);
                for (int j = 1; j <= n + 1; ++j) EXPECT_NEAR(Pile_Nodes.y_Node(j), x[j + 1], 1e-7 * scale) << j;

                const double head_shear = Head_Shear();
                if (type <= k_HeadShearRestraint) {
                    EXPECT_NEAR(head_shear, Solver_State.V_Head, 1e-9 * 50.0);
                }
                const double carried = Carried_Below_Head();
                EXPECT_NEAR(head_shear, carried, 1e-6 * std::max(std::fabs(head_shear), std::fabs(carried)));
            }
        }
    }
}

// The thrust that the buckling verdict refuses is the critical thrust of the dense system,
// for every profile and head condition.
TEST(EndRows, RefusedThrustIsTheCriticalThrustOfTheDifferenceEquations) {
    for (const Profile& p : k_Profiles) {
        for (const int type : k_HeadConditions) {
            SCOPED_TRACE(std::string(p.name) + ", head type " + std::to_string(type));
            Lay_Pile(p, type, 0.0);
            const double critical = Dense_Critical_Thrust();
            // the smallest thrust refused, stepped and bisected as the dense system's
            EXPECT_NEAR(Buckling_Load_Of_Model(1.0, 1.02, 1e-7) / critical, 1.0, 1e-5) << critical;
            EXPECT_FALSE(fn_Pile_Buckled(Pile_Nodes, Solver_State, 0.99 * critical));
            EXPECT_TRUE(fn_Pile_Buckled(Pile_Nodes, Solver_State, 1.01 * critical));
        }
    }
}

// Elastic pipes whose end stiffnesses differ: a top section of 25 mm wall over 10 mm, fixed
// head, 100 kN, whose head deflected against its shear (-1.98 mm against +2.86 mm at 400
// increments); a tip section of 6 mm wall under 20 mm, fixed head, 10 kN, 0.68 of its
// buckling load, whose largest moment was 331 kN-m against 28 kN-m; and a tapered pipe whose
// old rows warned of an imbalance (5501). At 100 increments each ends normally in balance,
// its head deflection and largest moment within 3 % of 400 increments (the top section's
// 2 %, the others' 0.1 %).
TEST(EndRowsThroughVod, ShortEndSectionsDeflectWithTheShearAsAFinerMesh) {
    for (const char* file : {"pile/short_top_section_pipe_si.dat", "pile/thin_tip_section_pipe_si.dat",
                             "section/tapered_elastic_pipe_si.dat"}) {
        SCOPED_TRACE(file);
        const std::string input = Test_Data(file);
        ASSERT_EQ(Run_Vod(Replaced(input, "NumberPileIncrements\n100", "NumberPileIncrements\n400")).status, 0);
        const Head_And_Moment fine = Solved_Head_And_Moment();
        ASSERT_EQ(Run_Vod(input).status, 0);
        EXPECT_LE(Head_Imbalance(), 1e-6);
        const Head_And_Moment coarse = Solved_Head_And_Moment();
        EXPECT_GT(coarse.y, 0.0);
        EXPECT_NEAR(coarse.y / fine.y, 1.0, 0.03);
        EXPECT_NEAR(coarse.m / fine.m, 1.0, 0.03);
    }
}

// Column col (1-based, blank-separated) of the first row of the report's table that follows
// the line beginning with heading.
double First_Row_Value(const std::vector<std::string>& report, const std::string& heading, int col) {
    auto line = std::find_if(report.begin(), report.end(), [&](const std::string& l) { return l.rfind(heading, 0) == 0; });
    line = std::find_if(line, report.end(), [](const std::string& l) { return l.rfind("  -----------", 0) == 0; });
    if (line == report.end() || ++line == report.end()) return std::nan("");
    std::istringstream in(*line);
    double v = std::nan("");
    for (int i = 0; i < col; ++i) in >> v;
    return v;
}

// The pile-head stiffness matrix of an elastic pile is symmetric, as reciprocity demands:
// the head moment per unit head deflection (K[3,2]) equals the head shear per unit head
// rotation (K[2,3]), both from the fixed-head condition whose shear the node results take
// from the moments on either side of the head. Its one-sided difference missed by 0.9 %.
TEST(EndRowsThroughVod, PileHeadStiffnessMatrixIsSymmetric) {
    for (const char* file : {"elastic_pile_us.dat", "elastic_pile_si.dat"}) {
        SCOPED_TRACE(file);
        const Vod_Run run = Run_Vod(Test_Data(std::string("optional/") + file));
        ASSERT_LE(run.status, 0);
        const double k32 = First_Row_Value(run.report, "  K[2,2] = abs(Shear Reaction/Top y)", 6);
        const double k23 = First_Row_Value(run.report, "  K[2,3] = abs(Shear Force/Top Rotation)", 5);
        ASSERT_GT(k32, 0.0);
        EXPECT_NEAR(k23 / k32, 1.0, 1e-6);
    }
}

}  // namespace
}  // namespace quarn_test
