// The pile analysis through VOD on input files: the closed form of a long beam on an
// elastic foundation for the five head conditions and equilibrium, in US and SI runs; a
// uniform distributed load; the run-message log of a case; the deflection limit of a case
// that converges.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/load_case_results.h"
#include "engine/model.h"
#include "engine/node_results.h"
#include "support/test_data.h"
#include "vod_run.h"

namespace quarn_test {
namespace {

using namespace quarn;
using Lines = std::vector<std::string>;

// The pile of long_elastic_pile_*.dat in the units of its run.
struct Long_Pile {
    double length, diameter, modulus, subgrade, unit_length;  // unit_length: in or m per in

    double EI() const { return modulus * std::numbers::pi * std::pow(diameter, 4) / 64.0; }
    double Es() const { return subgrade * diameter; }
    double Beta() const { return std::pow(Es() / (4.0 * EI()), 0.25); }
};

const Long_Pile k_US = {816.0, 24.0, 4.0e6, 100.0, 1.0};
const Long_Pile k_SI = {20.7264, 0.6096, 27579029.172672, 27144.713752631, 0.0254};

// Head condition and values of one load case line: "n type cond1 cond2 axial study".
struct Case_Line {
    int type;
    double cond1, cond2;
};

Case_Line Parse_Case(const std::string& line) {
    char* p = nullptr;
    std::strtol(line.c_str(), &p, 10);
    Case_Line c;
    c.type = static_cast<int>(std::strtol(p, &p, 10));
    c.cond1 = std::strtod(p, &p);
    c.cond2 = std::strtod(p, &p);
    return c;
}

// Closed form y = e^(-bx)(C1 cos bx + C2 sin bx) of a semi-infinite beam on an elastic
// foundation: M = -2 b^2 EI C2, V = 2 b^3 EI (C1 + C2), slope = b (C2 - C1).
struct Closed_Form {
    double beta, ei, c1, c2;

    Closed_Form(const Long_Pile& p, const Case_Line& c) : beta(p.Beta()), ei(p.EI()) {
        const double b2 = 2.0 * beta * beta * ei, b3 = b2 * beta;
        switch (c.type) {
            case 1: c1 = c.cond1 / b3 + c.cond2 / b2; c2 = -c.cond2 / b2; break;
            case 2: c1 = (c.cond1 / b3 - c.cond2 / beta) / 2.0; c2 = c1 + c.cond2 / beta; break;
            case 3:
                c1 = c.cond1 / b3 * (2.0 * beta * ei + c.cond2) / (2.0 * beta * ei + 2.0 * c.cond2);
                c2 = c.cond2 * c1 / (2.0 * beta * ei + c.cond2);
                break;
            case 4: c1 = c.cond1; c2 = -c.cond2 / b2; break;
            default: c1 = c.cond1; c2 = c.cond2 / beta + c.cond1; break;
        }
    }
    double Y(double x) const {
        const double u = beta * x;
        return std::exp(-u) * (c1 * std::cos(u) + c2 * std::sin(u));
    }
    double Head_Moment() const { return -2.0 * beta * beta * ei * c2; }
    double Shear_Scale() const { return 2.0 * beta * beta * beta * ei * (std::fabs(c1) + std::fabs(c2)); }
};

// The load case lines of the file's LOADING block.
Lines Case_Lines(const std::string& input) {
    Lines lines;
    const std::size_t at = input.find("LOADING\n");
    std::size_t p = input.find('\n', input.find('\n', at) + 1) + 1;
    const int n = std::atoi(input.c_str() + input.find('\n', at) + 1);
    for (int k = 0; k < n; ++k) {
        const std::size_t e = input.find('\n', p);
        lines.push_back(input.substr(p, e - p));
        p = e + 1;
    }
    return lines;
}

// The file with its LOADING block cut down to one case.
std::string With_One_Case(const std::string& input, const std::string& case_line) {
    return input.substr(0, input.find("LOADING\n")) + "LOADING\n1\n" + case_line + "\nEND\n";
}

// The head deflection of the last iteration line before "The convergence criteria have
// been met for load case " c.
double Logged_Head_Deflection(const Lines& messages, int c) {
    const std::string met = "The convergence criteria have been met for load case " + std::to_string(c);
    for (std::size_t i = 2; i < messages.size(); ++i) {
        if (messages[i] != met) continue;
        const std::string& line = messages[i - 2];
        return std::strtod(line.c_str() + line.find("Y(top) =") + 8, nullptr);
    }
    ADD_FAILURE() << "case " << c << " did not converge";
    return 0.0;
}

struct Units_Run {
    const char* file;
    const Long_Pile* pile;
};

const Units_Run k_Runs[] = {{"long_elastic_pile_us.dat", &k_US}, {"long_elastic_pile_si.dat", &k_SI}};

// Every case of the file: its logged head deflection within 1% of the closed form.
TEST(PileThroughVod, EveryHeadConditionMatchesTheClosedFormInTheLog) {
    for (const Units_Run& r : k_Runs) {
        SCOPED_TRACE(r.file);
        const std::string input = Pile_Data(r.file);
        const Vod_Run run = Run_Vod(input);
        ASSERT_EQ(run.status, 0);
        EXPECT_EQ(run.messages[run.messages.size() - 4], "The analysis ended normally. ");
        const Lines cases = Case_Lines(input);
        ASSERT_EQ(cases.size(), 6u);
        for (std::size_t k = 0; k < cases.size(); ++k) {
            const double y0 = Closed_Form(*r.pile, Parse_Case(cases[k])).Y(0.0);
            EXPECT_NEAR(Logged_Head_Deflection(run.messages, static_cast<int>(k + 1)), y0, 0.01 * std::fabs(y0))
                << cases[k];
        }
    }
}

// Each case alone: deflections at every node within 1% of the head deflection, head
// moment and shear within 1%, and equilibrium of the soil reaction with the head.
TEST(PileThroughVod, EachHeadConditionAgreesAlongThePileAndIsInEquilibrium) {
    for (const Units_Run& r : k_Runs) {
        const std::string input = Pile_Data(r.file);
        for (const std::string& line : Case_Lines(input)) {
            SCOPED_TRACE(std::string(r.file) + ": " + line);
            ASSERT_EQ(Run_Vod(With_One_Case(input, line)).status, 0);
            const Closed_Form cf(*r.pile, Parse_Case(line));
            const double y0 = cf.Y(0.0);
            const int n = Pile_Nodes.n_Nodes;
            ASSERT_EQ(n, 101);
            for (int i = 1; i <= n; ++i)
                EXPECT_NEAR(Pile_Nodes.y_Node(i), cf.Y(Pile_Nodes.X_Node(i)), 0.01 * std::fabs(y0)) << "node " << i;
            Compute_Node_Results(1);
            const double v_head = Load_Case_Results.Cur_Shear, m_head = Load_Case_Results.Cur_Moment;
            const double v_scale = cf.Shear_Scale(), m_scale = v_scale / r.pile->Beta();
            EXPECT_NEAR(m_head, cf.Head_Moment(), 0.01 * m_scale);
            double force = 0.0, moment = 0.0;
            const double h = Pile_Nodes.h_NodeSpacing;
            for (int i = 1; i <= n; ++i) {
                const double p = Pile_Nodes.Es_Node(i) * Pile_Nodes.y_Node(i) * ((i == 1 || i == n) ? h / 2.0 : h);
                force += p;
                moment += p * Pile_Nodes.X_Node(i);
            }
            EXPECT_NEAR(force, v_head, 0.01 * v_scale);
            EXPECT_NEAR(moment, -m_head, 0.01 * m_scale);
        }
    }
}

// The same problem in SI gives the US deflections.
TEST(PileThroughVod, SIRunGivesTheDeflectionsOfTheUSRun) {
    const std::string us = Pile_Data("long_elastic_pile_us.dat"), si = Pile_Data("long_elastic_pile_si.dat");
    const Lines us_cases = Case_Lines(us), si_cases = Case_Lines(si);
    for (std::size_t k = 0; k < us_cases.size(); ++k) {
        SCOPED_TRACE(us_cases[k]);
        Run_Vod(With_One_Case(us, us_cases[k]));
        std::vector<double> y;
        for (int i = 1; i <= Pile_Nodes.n_Nodes; ++i) y.push_back(Pile_Nodes.y_Node(i));
        Run_Vod(With_One_Case(si, si_cases[k]));
        for (int i = 1; i <= Pile_Nodes.n_Nodes; ++i)
            EXPECT_NEAR(Pile_Nodes.y_Node(i) / 0.0254, y[static_cast<std::size_t>(i - 1)], 1e-6 * std::fabs(y[0]));
    }
}

// y = w / Es at every node, the head and the tip included.
TEST(PileThroughVod, UniformDistributedLoadDeflectsEveryNodeAlike) {
    struct Uniform {
        const char* file;
        double y;
    };
    for (const Uniform& u : {Uniform{"uniform_load_us.dat", 24.0 / 2400.0}, Uniform{"uniform_load_si.dat", 0.001}}) {
        SCOPED_TRACE(u.file);
        ASSERT_EQ(Run_Vod(Pile_Data(u.file)).status, 0);
        for (int i = 1; i <= Pile_Nodes.n_Nodes; ++i) EXPECT_NEAR(Pile_Nodes.y_Node(i), u.y, 1e-9 * u.y) << "node " << i;
    }
}

TEST(PileThroughVod, RunMessagesLogTheCase) {
    const std::string input = Pile_Data("long_elastic_pile_us.dat");
    const Vod_Run run = Run_Vod(With_One_Case(input, "1 4 0.01 0.0 0.0 1"));
    ASSERT_EQ(run.status, 0);
    auto iteration = [](int it, const char* dy, const char* delta) {
        return "Iteration " + std::to_string(it) + ",    Y(top) =  1.0000E-02, dYmax =  " + dy +
               " at node 2, Delta dYmax =  " + delta;
    };
    const Lines expected = {"Computing lateral response of pile for load number 1",
                            iteration(1, "1.0000E-02", "1.0000E-02"),
                            iteration(2, "0.0000E+00", "1.0000E-02"),
                            iteration(3, "0.0000E+00", "0.0000E+00"),
                            iteration(4, "0.0000E+00", "0.0000E+00"),
                            iteration(5, "0.0000E+00", "0.0000E+00"),
                            iteration(6, "0.0000E+00", "0.0000E+00"),
                            "",
                            "The convergence criteria have been met for load case 1",
                            "",
                            "Completed Analysis for Load Case 1",
                            "",
                            "Completed Analysis of All Pile Loading Cases"};
    EXPECT_EQ(Lines_From(run.messages, expected.front(), expected.size()), expected);
}

// The soil layer lines of long_elastic_pile_*.dat: elastic subgrade, k = 100 pci.
const std::string k_SubgradeLayer = "16 0.0 68.0\n60.0 100.0\n60.0 100.0\n";

// The US long pile with one case of head shear and a thrust of 1 kip, its soil layer and
// deflection limit replaced.
std::string Shear_Case(const std::string& layer, const std::string& shear = "10000.0",
                       const std::string& limit = "100.0") {
    const std::string input = Replaced(Replaced(Pile_Data("long_elastic_pile_us.dat"), k_SubgradeLayer, layer),
                                       "MaxDeflectionLimit\n100.0\n", "MaxDeflectionLimit\n" + limit + "\n");
    return With_One_Case(input, "1 1 " + shear + " 0.0 1000.0 1");
}

// The lines of the report's runtime error 9 block, the computed deflection left out.
Lines Deflection_Limit_Block(const Lines& report, const std::string& limit) {
    Lines block = Lines_From(report, "**** Runtime Error No. 9 ****", 12);
    if (block.size() > 6) block.erase(block.begin() + 6);
    EXPECT_EQ(block, (Lines{"**** Runtime Error No. 9 ****", "", "An error in the analysis was detected by the program. ", "",
                            "Problem:  The computed deflection is larger than the specified excess deflection limit.",
                            "", "          The specified excess deflection limit is      " + limit + " in",
                            "          This error may be due to overloading the pile or bad input data.", "",
                            "Solution: Please check input values for pile loading and soil properties for accuracy ",
                            "          and/or increase the diameter and/or length of the pile if necessary."}));
    return block;
}

// Two sections given by moment curves of constant stiffness at different thrusts run, each
// with its own: under one load case at 750 kN every node of section 1 (to 15 m) takes 1.75E6
// kN-m2, a quarter of the way from its curves at 0 and 1000 kN (1E6 and 2E6), and every node
// of section 2 4.4E6, a tenth of the way from its curves at 500 and 3000 kN (4E6 and 8E6).
TEST(PileThroughVod, SectionsGivenByCurvesAtDifferentThrustsTakeTheirOwn) {
    const Vod_Run run = Run_Vod(Pile_Data("two_curve_sections_at_own_thrusts_si.dat"));
    ASSERT_EQ(run.status, 0);
    for (int j = 1; j <= Pile_Nodes.n_Nodes; ++j) {
        const double expected = Pile_Nodes.X_Node(j) <= 15.0 ? 1.75e6 : 4.4e6;
        EXPECT_NEAR(Pile_Nodes.EI_Node(j), expected, 1e-9 * expected) << "node " << j;
    }
    std::vector<std::string> thrusts;
    for (const std::string& l : run.plot)
        if (l.find("Line 4b : ") != std::string::npos) thrusts.push_back(l.substr(15, 15) + l.substr(l.size() - 9));
    EXPECT_EQ(thrusts, std::vector<std::string>({"  0.0000000E+00Section 1", "  1.0000000E+03Section 1",
                                                 "  5.0000000E+02Section 2", "  3.0000000E+03Section 2"}));
}

// A case whose solution converges with the head at or beyond the deflection limit ends with
// runtime error 9, as one that passes the limit while iterating: a pile with almost no
// lateral support, and an overloaded one, each linear and so converging at once.
TEST(DeflectionLimit, ConvergedHeadBeyondTheLimitIsRuntimeError9) {
    struct Row {
        const char* name;
        std::string input;
    } rows[] = {
        {"elastic subgrade k = 0.001 pci", Shear_Case("16 0.0 68.0\n60.0 0.001\n60.0 0.001\n")},
        {"overloaded pile", Shear_Case(k_SubgradeLayer, "400000000.0")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Vod_Run run = Run_Vod(row.input);
        EXPECT_EQ(run.status, 209);
        Deflection_Limit_Block(run.report, "1.0000E+02");
        const Lines closing = {"Quarn ended prematurely due to runtime error number RUN00009"};
        EXPECT_EQ(Lines_From(run.report, closing.front(), 1), closing);
        EXPECT_GE(std::fabs(Pile_Nodes.y_Node(1)), 100.0);
    }
}

// A pile without any lateral support (no subgrade modulus, user curves without resistance)
// has no solution under a head shear, however small: nothing resists its translation, the
// first pivot of its head system, which is exactly 0 (runtime error 9 before, on a head
// deflection that rounding alone had given). Under a given head deflection and moment and no
// thrust, nothing resists its turning about the head: the second pivot, also exactly 0
// (runtime error 28 before, on a head deflection that is not a number). Runtime error 11;
// its block says that nothing resists the pile's movement and what helps, in place of the
// advice to reduce the load, and shows the head system of two rows in the head deflection
// and chord, whose first column, the translation's, is 0 under a head shear.
TEST(SmallPivot, PileWithoutLateralSupportIsRuntimeError11) {
    const std::string no_subgrade = "16 0.0 68.0\n60.0 0.0\n60.0 0.0\n";
    const std::string no_resistance = "17 0.0 68.0\n60.0 2\n0.0 0.0\n1.0 0.0\n60.0 2\n0.0 0.0\n1.0 0.0\n";
    const Lines shear_matrix = {"[A] matrix ", "", "A[1,1] =   0.0000E+00     A[1,2] =   5.5883E-19     ",
                                "A[2,1] =   0.0000E+00     A[2,2] =   1.0257E-04     ", ""};
    const struct {
        std::string layer, loading;
        const char* row;
        Lines matrix;
    } rows[] = {
        {no_subgrade, "1 1 10000.0 0.0 1000.0 1", "          Node number = 1", shear_matrix},
        {no_resistance, "1 1 10000.0 0.0 1000.0 1", "          Node number = 1", shear_matrix},
        {no_subgrade, "1 1 1.0 0.0 0.0 1", "          Node number = 1", {}},
        {no_subgrade, "1 4 0.05 0.0 0.0 1", "          Node number = 2",
         {"[A] matrix ", "", "A[1,1] =   1.0000E+00     A[1,2] =   0.0000E+00     ",
          "A[2,1] =   0.0000E+00     A[2,2] =   0.0000E+00     ", ""}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.loading);
        const Vod_Run run = Run_Vod(With_One_Case(Shear_Case(row.layer), row.loading));
        EXPECT_EQ(run.status, 211);
        const Lines block = {
            "**** Runtime Error No. 11 ****", "",
            "Problem:  Solution failed due to small pivot value in Gauss solver.", row.row,
            "          Pivot value =  0.00000E+00", "",
            "Solution: Nothing resists the pile's lateral movement: in the pass that failed no node below",
            "          the pile head had soil that resists its deflection, and the head condition leaves",
            "          the pile free to move. A smaller load does not help. Give the pile soil that",
            "          resists its movement, or a head condition that holds both its deflection and slope."};
        EXPECT_EQ(Lines_From(run.report, block.front(), block.size()), block);
        if (!row.matrix.empty()) {
            EXPECT_EQ(Lines_From(run.report, row.matrix.front(), row.matrix.size()), row.matrix);
        }
        const Lines closing = {"Quarn ended prematurely due to runtime error number RUN00011"};
        EXPECT_EQ(Lines_From(run.report, closing.front(), 1), closing);
    }
}

// The same pile under a head deflection of 1 in and a slope of 0.01 (type 5) and its thrust
// bends as its head and thrust make it, with nothing else carrying a force: it ends
// normally, its head shear 0 within the rounding of its thrust's share, its solved head
// slope the one given, and its tip where the beam-column without soil puts it: M = Q (y(L) -
// y), so y = y(L) - B sin(k (L - x)) with k^2 = Q / EI, and y(L) = y(0) + S tan(k L) / k.
TEST(SmallPivot, PileWithoutSoilUnderAGivenHeadEndsNormally) {
    const std::string input = With_One_Case(Shear_Case("16 0.0 68.0\n60.0 0.0\n60.0 0.0\n"), "1 5 1.0 0.01 1000.0 1");
    const Vod_Run run = Run_Vod(input);
    EXPECT_EQ(run.status, 0);
    EXPECT_DOUBLE_EQ(Pile_Nodes.y_Node(1), 1.0);
    Compute_Node_Results(1);
    EXPECT_NEAR(Load_Case_Results.Head_Slope, 0.01, 1e-12);
    const Pile_Nodes_Data& nd = Pile_Nodes;
    const int n = nd.n_Nodes;
    EXPECT_NEAR((nd.y_Node(2) - Solver_State.y_Imaginary1) / (2.0 * nd.h_NodeSpacing), 0.01, 1e-9);
    EXPECT_NEAR(Load_Case_Results.Cur_Shear, 0.0, 1e-6 * 1000.0 * 0.01);
    const double k = std::sqrt(1000.0 / nd.EI_Node(1)), length = nd.X_Node(n);
    const double tip = 1.0 + 0.01 * std::tan(k * length) / k;
    EXPECT_NEAR(nd.y_Node(n), tip, 1e-6 * tip);
    EXPECT_GT(std::fabs(tip - (1.0 + 0.01 * length)), 100.0 * 1e-6 * tip);  // the thrust's bending shows
}

// A limit just above the converged head deflection leaves the run as it was; one just below
// it stops the case.
TEST(DeflectionLimit, LimitJustAboveTheConvergedDeflectionChangesNothing) {
    const Vod_Run free = Run_Vod(Shear_Case(k_SubgradeLayer));
    ASSERT_EQ(free.status, 0);
    const double y0 = Logged_Head_Deflection(free.messages, 1);
    ASSERT_GT(y0, 0.0);
    const double head = Pile_Nodes.y_Node(1);
    char above[32], below[32];
    std::snprintf(above, sizeof above, "%.9g", head * (1.0 + 1e-6));
    std::snprintf(below, sizeof below, "%.9g", head * (1.0 - 1e-6));

    const Vod_Run just_above = Run_Vod(Shear_Case(k_SubgradeLayer, "10000.0", above));
    EXPECT_EQ(just_above.status, 0);
    EXPECT_EQ(Pile_Nodes.y_Node(1), head);
    EXPECT_EQ(Without_Run_Times(just_above.messages), Without_Run_Times(free.messages));

    const Vod_Run just_below = Run_Vod(Shear_Case(k_SubgradeLayer, "10000.0", below));
    EXPECT_EQ(just_below.status, 209);
}

}  // namespace
}  // namespace quarn_test
