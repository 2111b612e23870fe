// The pile solution against the closed form of a long beam on an elastic foundation,
// equilibrium of the converged solution, uniform distributed load and tip shear.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/case_loop.h"
#include "engine/fd_solver.h"
#include "engine/load_case_results.h"
#include "engine/model.h"
#include "engine/node_results.h"
#include "support/channel_capture.h"
#include "support/elastic_pile.h"

namespace quarn_test {
namespace {

using namespace quarn;

// Conversion of the US problem to SI (exact factors).
constexpr double k_M = 0.0254;                   // m per in
constexpr double k_KN = 4.4482216152605e-3;      // kN per lb
constexpr double k_KPa = k_KN / (k_M * k_M);     // kPa per psi
constexpr double k_KNm3 = k_KN / (k_M * k_M * k_M);  // kN/m3 per pci

// Closed form of a semi-infinite beam on an elastic foundation, y = e^(-bx)(C1 cos bx +
// C2 sin bx), with its head values from the head condition.
struct Beam_On_Foundation {
    double beta, ei, c1, c2;

    double Y(double x) const {
        const double u = beta * x;
        return std::exp(-u) * (c1 * std::cos(u) + c2 * std::sin(u));
    }
    double Slope(double x) const {
        const double u = beta * x;
        return beta * std::exp(-u) * ((c2 - c1) * std::cos(u) - (c1 + c2) * std::sin(u));
    }
    double Moment(double x) const {
        const double u = beta * x;
        return 2.0 * beta * beta * ei * std::exp(-u) * (c1 * std::sin(u) - c2 * std::cos(u));
    }
    double Head_Shear() const { return 2.0 * beta * beta * beta * ei * (c1 + c2); }
    // Size of the two terms of the head shear, which may nearly cancel.
    double Shear_Scale() const { return 2.0 * beta * beta * beta * ei * (std::fabs(c1) + std::fabs(c2)); }
};

Beam_On_Foundation Closed_Form(const Elastic_Pile& p) {
    const double b = p.Beta(), ei = p.EI();
    const double b2 = 2.0 * b * b * ei, b3 = 2.0 * b * b * b * ei;  // M = -b2 C2, V = b3 (C1 + C2)
    const double v = p.cond1, second = p.cond2;
    switch (p.load_type) {
        case 1: return {b, ei, v / b3 + second / b2, -second / b2};
        case 2: {  // slope b (C2 - C1) = S
            const double c1 = (v / b3 - second / b) / 2.0;
            return {b, ei, c1, c1 + second / b};
        }
        case 3: {  // M = Kr x slope
            const double c1 = v / b3 * (2.0 * b * ei + second) / (2.0 * b * ei + 2.0 * second);
            return {b, ei, c1, second * c1 / (2.0 * b * ei + second)};
        }
        case 4: return {b, ei, v, -second / b2};
        default: return {b, ei, v, second / b + v};
    }
}

Elastic_Pile In_SI(Elastic_Pile p) {
    const double force = k_KN, length = k_M;
    p.units = k_SI;
    p.length *= length;
    p.diameter *= length;
    p.modulus *= k_KPa;
    p.subgrade *= k_KNm3;
    const bool given_deflection = p.load_type >= 4;
    p.cond1 *= given_deflection ? length : force;
    if (p.load_type == 1 || p.load_type == 4) p.cond2 *= force * length;   // moment
    if (p.load_type == 3) p.cond2 *= force * length;                       // rotational stiffness
    return p;
}

// Sets up and solves load case 1 of the model; the iterations used.
int Solve_Case(const Elastic_Pile& p) {
    Fill_Elastic_Pile_Model(p);
    Set_Up_Case_Nodes(1);
    return Converged_Iterations(1);
}

struct Node_Values {
    std::vector<double> moment, shear, slope;
};

Node_Values Node_Results_Of_Solution() {
    Node_Values v;
    for (int i = 1; i <= Pile_Nodes.n_Nodes; ++i) {
        Compute_Node_Results(i);
        v.moment.push_back(Load_Case_Results.Cur_Moment);
        v.shear.push_back(Load_Case_Results.Cur_Shear);
        v.slope.push_back(Load_Case_Results.Cur_Slope);
    }
    return v;
}

// beta L = 8 for the US pile: 24 in diameter, E = 4e6 psi, k = 100 pci, 68 ft long.
struct Head_Case {
    const char* name;
    int type;
    double cond1, cond2;
};

const Head_Case k_HeadCases[] = {
    {"free head, shear", 1, 10000.0, 0.0},
    {"free head, moment only", 1, 0.0, 1.0e6},
    {"fixed head", 2, 10000.0, 0.0},
    {"rotational restraint", 3, 10000.0, 2.0e9},
    {"deflection and moment", 4, 0.05, 5.0e5},
    {"deflection and slope", 5, 0.05, 0.0},
};

Elastic_Pile Pile_For(const Head_Case& hc) {
    Elastic_Pile p;
    p.load_type = hc.type;
    p.cond1 = hc.cond1;
    p.cond2 = hc.cond2;
    return p;
}

class PileSolution : public testing::Test {
  protected:
    Channel_Capture capture_;
};

TEST_F(PileSolution, LongPileIsLongEnoughForTheClosedForm) {
    const Elastic_Pile p;
    EXPECT_NEAR(p.Beta() * p.length, 8.0, 0.05);
}

// Deflections at every node within 1% of the head deflection, head values within 1%.
TEST_F(PileSolution, AgreesWithBeamOnElasticFoundationForEveryHeadCondition) {
    for (const Head_Case& hc : k_HeadCases) {
        for (int units : {k_USCS, k_SI}) {
            SCOPED_TRACE(std::string(hc.name) + (units == k_SI ? " (SI)" : " (US)"));
            const Elastic_Pile p = units == k_SI ? In_SI(Pile_For(hc)) : Pile_For(hc);
            ASSERT_GT(Solve_Case(p), 5);
            const Beam_On_Foundation cf = Closed_Form(p);
            const double y0 = cf.Y(0.0);
            EXPECT_NEAR(Pile_Nodes.y_Node(1), y0, 0.01 * std::fabs(y0));
            for (int i = 1; i <= Pile_Nodes.n_Nodes; ++i)
                EXPECT_NEAR(Pile_Nodes.y_Node(i), cf.Y(Pile_Nodes.X_Node(i)), 0.01 * std::fabs(y0)) << "node " << i;
            const Node_Values v = Node_Results_Of_Solution();
            Compute_Node_Results(1);
            const double m_scale = std::max(std::fabs(cf.Moment(0.0)), cf.Shear_Scale() / p.Beta());
            EXPECT_NEAR(v.moment[0], cf.Moment(0.0), 0.01 * m_scale);
            EXPECT_NEAR(Load_Case_Results.Head_Slope, cf.Slope(0.0), 0.01 * std::fabs(y0) * p.Beta());
            EXPECT_NEAR(v.shear[0], cf.Head_Shear(), 0.01 * cf.Shear_Scale());
        }
    }
}

TEST_F(PileSolution, FreeHeadGivesTheKnownHeadValuesAndMaximumMoment) {
    const Elastic_Pile p = Pile_For(k_HeadCases[0]);
    Solve_Case(p);
    const double b = p.Beta(), h = p.cond1, kb = p.Es();
    EXPECT_NEAR(Pile_Nodes.y_Node(1), 2.0 * h * b / kb, 0.01 * 2.0 * h * b / kb);
    const Node_Values v = Node_Results_Of_Solution();
    Compute_Node_Results(1);
    EXPECT_NEAR(Load_Case_Results.Head_Slope, -2.0 * h * b * b / kb, 0.01 * 2.0 * h * b * b / kb);
    const auto max_at = std::max_element(v.moment.begin(), v.moment.end());
    EXPECT_NEAR(*max_at, 0.3224 * h / b, 0.01 * 0.3224 * h / b);
    const double x_max = Pile_Nodes.X_Node(1 + static_cast<int>(max_at - v.moment.begin()));
    EXPECT_NEAR(x_max, std::numbers::pi / (4.0 * b), Pile_Nodes.h_NodeSpacing);
}

TEST_F(PileSolution, FixedHeadDeflectsHalfAsMuchWithHeadMomentHOverTwoBeta) {
    for (int type : {2, 5}) {
        Elastic_Pile p;
        p.load_type = type;
        p.cond1 = type == 2 ? 10000.0 : 10000.0 * p.Beta() / p.Es();  // type 5: the deflection of that shear
        p.cond2 = 0.0;
        Solve_Case(p);
        const double b = p.Beta();
        EXPECT_NEAR(Pile_Nodes.y_Node(1), 10000.0 * b / p.Es(), 0.01 * 10000.0 * b / p.Es());
        Compute_Node_Results(1);
        EXPECT_NEAR(std::fabs(Load_Case_Results.Cur_Moment), 10000.0 / (2.0 * b), 0.01 * 10000.0 / (2.0 * b));
        EXPECT_LT(Load_Case_Results.Cur_Moment, 0.0);
    }
}

TEST_F(PileSolution, RotationalRestraintLiesBetweenFreeAndFixedHead) {
    double y[3];
    const double restraints[3] = {0.0, 2.0e9, 1.0e14};
    for (int k = 0; k < 3; ++k) {
        Elastic_Pile p;
        p.load_type = 3;
        p.cond2 = restraints[k];
        Solve_Case(p);
        y[k] = Pile_Nodes.y_Node(1);
    }
    const Elastic_Pile p;
    EXPECT_NEAR(y[0], 2.0 * p.cond1 * p.Beta() / p.Es(), 0.01 * y[0]);
    EXPECT_NEAR(y[2], p.cond1 * p.Beta() / p.Es(), 0.01 * y[2]);
    EXPECT_LT(y[1], y[0]);
    EXPECT_GT(y[1], y[2]);
}

TEST_F(PileSolution, SIRunOfTheSameProblemGivesTheSameDeflections) {
    for (const Head_Case& hc : k_HeadCases) {
        SCOPED_TRACE(hc.name);
        Solve_Case(Pile_For(hc));
        std::vector<double> us;
        for (int i = 1; i <= Pile_Nodes.n_Nodes; ++i) us.push_back(Pile_Nodes.y_Node(i));
        Solve_Case(In_SI(Pile_For(hc)));
        for (int i = 1; i <= Pile_Nodes.n_Nodes; ++i)
            EXPECT_NEAR(Pile_Nodes.y_Node(i) / k_M, us[i - 1], 1e-7 * std::fabs(us[0]));
    }
}

// Trapezoid integrals of the soil reaction Es y and of its first moment about the head.
struct Soil_Reaction {
    double force = 0.0, moment = 0.0;
};

Soil_Reaction Integrate_Soil_Reaction() {
    Soil_Reaction r;
    const int n = Pile_Nodes.n_Nodes;
    const double h = Pile_Nodes.h_NodeSpacing;
    for (int i = 1; i <= n; ++i) {
        const double w = (i == 1 || i == n) ? h / 2.0 : h;
        const double p = Pile_Nodes.Es_Node(i) * Pile_Nodes.y_Node(i);
        r.force += w * p;
        r.moment += w * p * Pile_Nodes.X_Node(i);
    }
    return r;
}

// The soil reaction balances head shear less tip shear; its first moment balances the
// head moment: the integral of x p equals -(M_head + L V_tip).
TEST_F(PileSolution, ConvergedSolutionIsInEquilibrium) {
    for (const Head_Case& hc : k_HeadCases) {
        for (int units : {k_USCS, k_SI}) {
            SCOPED_TRACE(std::string(hc.name) + (units == k_SI ? " (SI)" : " (US)"));
            const Elastic_Pile p = units == k_SI ? In_SI(Pile_For(hc)) : Pile_For(hc);
            Solve_Case(p);
            Compute_Node_Results(1);
            const double v_head = Load_Case_Results.Cur_Shear, m_head = Load_Case_Results.Cur_Moment;
            const Soil_Reaction r = Integrate_Soil_Reaction();
            const double v_scale = Closed_Form(p).Shear_Scale();
            // type 5 takes its head shear from a one-sided difference of the moment
            const double tolerance = hc.type == 5 ? 0.01 : 1e-6;
            EXPECT_NEAR(r.force, v_head - Solver_State.V_TipShear, tolerance * v_scale);
            const double m_scale = v_scale / p.Beta();
            EXPECT_NEAR(r.moment, -(m_head + p.length * Solver_State.V_TipShear), 0.01 * m_scale);
        }
    }
}

// A uniform load w on a free pile in elastic subgrade deflects it by w / Es everywhere,
// the head and tip nodes included, also where n x (L / n) is not exactly L.
TEST_F(PileSolution, UniformDistributedLoadGivesUniformDeflection) {
    struct Uniform_Case {
        int units;
        double length, w;
    };
    for (const Uniform_Case& u : {Uniform_Case{k_USCS, 110.0, 25.0}, Uniform_Case{k_SI, 3.6, 4.0}}) {
        SCOPED_TRACE(u.units == k_SI ? "SI" : "US");
        Elastic_Pile p;
        p.units = u.units;
        p.length = u.length;
        p.diameter = u.units == k_SI ? 0.6 : 24.0;
        p.subgrade = u.units == k_SI ? 27000.0 : 100.0;
        p.cond1 = 0.0;
        Fill_Elastic_Pile_Model(p);
        ASSERT_NE(100 * (p.length / 100), p.length);
        Run_Options.b_DistLoadAllCases = true;
        Distributed_Loads.NumDistLoadPoints(0) = 2;
        Distributed_Loads.DistLoadDepth(1, 0) = 0.0;
        Distributed_Loads.DistLoadDepth(2, 0) = p.length;
        Distributed_Loads.DistLoadValue(1, 0) = u.w;
        Distributed_Loads.DistLoadValue(2, 0) = u.w;
        Set_Up_Case_Nodes(1);
        ASSERT_GT(Converged_Iterations(1), 0);
        for (int i = 1; i <= Pile_Nodes.n_Nodes; ++i)
            EXPECT_NEAR(Pile_Nodes.y_Node(i), u.w / p.Es(), 1e-9 * u.w / p.Es()) << "node " << i;
    }
}

// A short pile pushed at its head turns about a point above its tip, so its tip moves;
// the tip shear curve resists the tip deflection and makes it smaller.
TEST_F(PileSolution, TipShearResistsTipDeflection) {
    for (double shear : {10000.0, -10000.0}) {
        Elastic_Pile p;
        p.length = 120.0;
        p.cond1 = shear;
        Solve_Case(p);
        const double yt_free = Pile_Nodes.y_Node(Pile_Nodes.n_Nodes);
        Fill_Elastic_Pile_Model(p);
        Run_Options.b_UseTipShear = true;
        Tip_Shear_Curve.n_TipShearPts = 3;
        const double d[3] = {0.0, 0.05, 1.0}, v[3] = {0.0, 2000.0, 3000.0};
        for (int k = 1; k <= 3; ++k) {
            Tip_Shear_Curve.TipShearValue1(k) = d[k - 1];
            Tip_Shear_Curve.TipShearValue2(k) = v[k - 1];
        }
        Set_Up_Case_Nodes(1);
        ASSERT_GT(Converged_Iterations(1), 0);
        const double yt = Pile_Nodes.y_Node(Pile_Nodes.n_Nodes);
        const double vt = Solver_State.V_TipShear;
        EXPECT_GT(vt * yt, 0.0);
        ASSERT_LT(std::fabs(yt), 0.05);
        EXPECT_NEAR(vt, 2000.0 * yt / 0.05, 1e-3 * std::fabs(vt));
        const Soil_Reaction r = Integrate_Soil_Reaction();
        EXPECT_NEAR(r.force, shear - vt, 1e-6 * std::fabs(shear));
        EXPECT_LT(std::fabs(yt), std::fabs(yt_free));
        EXPECT_GT(yt * yt_free, 0.0);
    }
}

// Soil moving by s over the whole pile carries a free, unloaded pile along: y = s at
// every node. A given head deflection of type 5 is measured from the soil movement at
// the head, that of type 4 from the original position.
TEST_F(PileSolution, SoilMovementCarriesThePile) {
    const double s = 0.02;
    struct Head {
        int type;
        double cond1, head_deflection;
    };
    for (const Head& hd : {Head{1, 0.0, s}, Head{5, 0.01, 0.01 + s}, Head{4, 0.01, 0.01}}) {
        SCOPED_TRACE(hd.type);
        Elastic_Pile p;
        p.load_type = hd.type;
        p.cond1 = hd.cond1;
        Fill_Elastic_Pile_Model(p);
        Run_Options.b_SoilMoveAllCases = true;
        Soil_Movement.n_SoilMovementPoints(0) = 2;
        Soil_Movement.X_SoilMovementProfile(2, 0) = p.length;
        Soil_Movement.Y_SoilMovementProfile(1, 0) = s;
        Soil_Movement.Y_SoilMovementProfile(2, 0) = s;
        Set_Up_Case_Nodes(1);
        ASSERT_GT(Converged_Iterations(1), 0);
        EXPECT_NEAR(Pile_Nodes.y_Node(1), hd.head_deflection, 1e-9);
        if (hd.type == 1) {
            for (int i = 1; i <= Pile_Nodes.n_Nodes; ++i) EXPECT_NEAR(Pile_Nodes.y_Node(i), s, 1e-9 * s) << "node " << i;
        }
    }
}

TEST(TipShear, CurveIsReadByDeflectionMagnitudeAndResistsItsSign) {
    Clear_Model();
    Run_Options.b_UseTipShear = true;
    Tip_Shear_Curve.n_TipShearPts = 3;
    const double d[3] = {0.1, 0.2, 0.4}, v[3] = {100.0, 150.0, 200.0};
    for (int k = 1; k <= 3; ++k) {
        Tip_Shear_Curve.TipShearValue1(k) = d[k - 1];
        Tip_Shear_Curve.TipShearValue2(k) = v[k - 1];
    }
    struct Row {
        double yt, shear;
    };
    for (const Row& r : {Row{0.0, 50.0}, Row{0.15, 125.0}, Row{-0.3, -175.0}, Row{0.4, 200.0}, Row{5.0, 200.0},
                         Row{-5.0, -200.0}}) {
        EXPECT_DOUBLE_EQ(fn_Tip_Shear(r.yt), r.shear) << "tip deflection " << r.yt;
    }
    Tip_Shear_Curve.n_TipShearPts = 1;  // one point: straight from the origin, then constant
    EXPECT_DOUBLE_EQ(fn_Tip_Shear(-0.05), -50.0);
    EXPECT_DOUBLE_EQ(fn_Tip_Shear(-0.05), -50.0);
    EXPECT_DOUBLE_EQ(fn_Tip_Shear(0.3), 100.0);
    Tip_Shear_Curve.n_TipShearPts = 0;
    EXPECT_DOUBLE_EQ(fn_Tip_Shear(0.3), 0.0);
    Run_Options.b_UseTipShear = false;
    Tip_Shear_Curve.n_TipShearPts = 3;
    EXPECT_DOUBLE_EQ(fn_Tip_Shear(0.3), 0.0);
}

}  // namespace
}  // namespace quarn_test
