// An iteration that falls into a cycle through VOD: a steel pipe in soft clay whose deep
// node's deflection straddles the end of its p-y curve's small-deflection line, where the
// secant modulus jumps, cycles under the plain iteration at 100 and 200 increments, with and
// without section tables. Averaged at the nodes that cycle, it ends normally, in equilibrium,
// with deflections that one more plain pass leaves within the tolerance. Cycles that do not
// settle end with error 10, whose block gives the plain pass that refused the last solution,
// what cycled and what can still help.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/case_loop.h"
#include "engine/cycle_watch.h"
#include "engine/fd_solver.h"
#include "engine/model.h"
#include "soil/py_curves.h"
#include "support/head_balance.h"
#include "support/test_data.h"
#include "vod_run.h"

namespace quarn_test {
namespace {

using namespace quarn;
using Lines = std::vector<std::string>;

constexpr double k_HeadShear = 64.8;  // kN

std::string Cycling_Pipe() { return Pile_Data("restrained_pipe_soft_clay_si.dat"); }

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
// moduli, bending stiffness and tip shear as the curves and tables give them for its
// deflections.
double Plain_Pass_Change() {
    Compute_PY_Curves(k_IterationPyPass);
    if (Uses_Section_Tables()) Update_Node_EI_For_Case_Thrust();
    Solver_State.V_TipShear = fn_Tip_Shear(Pile_Nodes.y_Node(Pile_Nodes.n_Nodes));
    EXPECT_EQ(Solve_Pile_FD_Equations(2).outcome, Solve_Outcome::Solved);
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

// The first report line that begins with label, or an empty line when there is none.
std::string Line_Of(const Vod_Run& run, const std::string& label) {
    for (const std::string& line : run.report)
        if (line.starts_with(label)) return line;
    return {};
}

// A pass that converges at the iteration limit is checked by its plain pass like any other:
// with the limit at the iteration where the unlimited run converged, the run ends the same,
// in balance.
TEST(IterationCycleThroughVod, PassConvergedAtTheLimitIsCheckedToo) {
    const Vod_Run unlimited = Run_Vod(Cycling_Pipe());
    ASSERT_EQ(unlimited.status, 0);
    const std::string iterations = Line_Of(unlimited, "Number of iterations             =");
    ASSERT_FALSE(iterations.empty());
    const std::string limit = std::to_string(static_cast<int>(std::stod(iterations.substr(34))));
    const Vod_Run limited = Run_Vod(Replaced(Cycling_Pipe(), "IterationsLimit\n1000\n", "IterationsLimit\n" + limit + "\n"));
    ASSERT_EQ(limited.status, 0);
    EXPECT_LE(Head_Imbalance(), 1e-6);
    EXPECT_EQ(Line_Of(limited, "Number of iterations             ="), iterations);
    EXPECT_EQ(Head_Deflection_And_Moment(limited.report), Head_Deflection_And_Moment(unlimited.report));
}

// The block of runtime error 10 from its banner to the end of its advice.
Lines Error_10_Block(const Vod_Run& run, std::size_t lines) {
    return Lines_From(run.report, "  ****  Runtime Error No. 10  ****  ", lines);
}

// The figure that ends line, between "by" and its unit, raised by one in its last digit:
// "deflections by 3.9156E-05 in at most: ..." gives "3.9157E-05".
std::string Raised_Offer(const std::string& line) {
    const std::size_t from = line.find("by ") + 3;
    std::string figure = line.substr(from, line.find(' ', from) - from);
    std::size_t last = figure.find('E') - 1;
    while (figure[last] == '9') figure[last--] = '0';
    ++figure[last];
    return figure;
}

// A free-head steel pipe standing 25 ft in water over soft clay, under 20 lb of shear: its
// averaged iterations converge, but the plain pass from each changes the deflections by more
// than the tolerance. The block gives the figures of the plain pass that refused the last
// solution, its node, and the largest change of those plain passes: a tolerance raised just
// above it, as the block offers, lets the run end normally, in equilibrium, with the head
// deflection of a far tighter tolerance (just above the smallest such change the run refused
// again); so does another number of increments here.
// No figure of the block lies at or below the tolerance: the smallest change of the passes
// that could converge, not of the first five.
TEST(IterationCycleThroughVod, RefusedSolutionGivesThePlainPassFiguresAndWhatHelps) {
    const std::string pipe = Pile_Data("pipe_head_25ft_above_soft_clay_20lb_us.dat");
    const Vod_Run run = Run_Vod(pipe);
    EXPECT_EQ(run.status, 210);
    const Lines block = {
        "  ****  Runtime Error No. 10  ****  ",
        "------------------------------------",
        "",
        "The analysis failed to converge within the limit of 100 iterations.",
        "",
        "Maximum change in nodal deflections                      =   3.1095E-05 in",
        "",
        "Maximum change in nodal deflections from prior iteration =   3.1095E-05 in",
        "",
        "Minimum change in nodal deflections in all interations   =   1.1574E-05 in",
        "",
        "Specified convergence tolerance on nodal deflections     =   1.0000E-05 in",
        "",
        "",
        "-----------------------------------------------------------------------------",
        "         Analysis of Convergence Performance and Recommendations for         ",
        "         Modification of Iterations Limit and Convergence Tolerance          ",
        "-----------------------------------------------------------------------------",
        "",
        "The following recommendations are made on the basis of an analysis of ",
        "convergence performance for the last analysis. ",
        "",
        "The iterations fell into a cycle at iteration 31: the deflections came back every 6",
        "iterations, not converging, as the secant soil moduli of some",
        "nodes turned back and forth. From there the new values of the nodes that cycle were",
        "averaged with those they used. The averaged iteration 100 converged, but one plain",
        "iteration from its deflections, with the secant values they give, changed the deflection",
        "at node 2 by 3.1095E-05 in, more than the convergence tolerance: its deflections do not",
        "satisfy the p-y curves of every node within it.",
        "More iterations help only while the averaged iterations still shrink their changes of",
        "deflection. The plain iterations that checked converged averaged iterations changed the",
        "deflections by 3.9156E-05 in at most: a solution may be possible with a convergence",
        "tolerance just above that change or, with a lesser chance, with another number of pile",
        "increments.",
        ""};
    const Lines printed = Error_10_Block(run, block.size());
    EXPECT_EQ(printed, block);
    ASSERT_EQ(printed.size(), block.size());

    const auto with_tolerance = [&](const std::string& tolerance) {
        return Replaced(pipe, "Loading STATIC\n", "Loading STATIC\nConvergenceTolerance\n" + tolerance + "\n");
    };
    const Vod_Run below_offer = Run_Vod(with_tolerance("1.6637E-05"));
    EXPECT_EQ(below_offer.status, 210);
    const struct {
        const char* name;
        std::string input;
    } k_Remedies[] = {
        {"the offered tolerance, raised in its last digit", with_tolerance(Raised_Offer(printed[31]))},
        {"tolerance 2E-5 in", with_tolerance("2.0E-5")},
        {"99 increments", Replaced(pipe, "NumberPileIncrements\n100\n", "NumberPileIncrements\n99\n")},
        {"101 increments", Replaced(pipe, "NumberPileIncrements\n100\n", "NumberPileIncrements\n101\n")},
    };
    for (const auto& r : k_Remedies) {
        SCOPED_TRACE(r.name);
        const Vod_Run solved = Run_Vod(r.input);
        EXPECT_EQ(solved.status, 0);
        const Carried c = Carried_Terms();
        EXPECT_NEAR(c.sum, 20.0, 1e-6 * std::max(c.magnitude, 20.0));
    }

    // The looser tolerance as offered gives the answer of a far tighter one.
    ASSERT_EQ(Run_Vod(with_tolerance("1.0E-6")).status, 0);
    const double tight = Pile_Nodes.y_Node(1);
    ASSERT_EQ(Run_Vod(with_tolerance(Raised_Offer(printed[31]))).status, 0);
    EXPECT_NEAR(Pile_Nodes.y_Node(1), tight, 1e-3 * tight);
}

// A short tapered pipe in sand on a stiff tip-shear curve: the tip shear of each pass comes
// from the tip deflection of the one before, and the tip turns back and forth every pass
// under the plain iteration. Averaged once the cycle is found, the tip shear settles: the run
// ends normally, in balance with the tip shear counted, on the tip-shear curve (one plain
// pass changes no deflection by more than the tolerance, and the tip shear lies on the curve
// within the tolerance's reach), and a mesh twice as fine deflects the head alike.
TEST(IterationCycleThroughVod, CyclingTipShearIsAveragedToAnEndOnItsCurve) {
    const std::string pipe = Pile_Data("tapered_pipe_tip_shear_sand_us.dat");
    constexpr double k_PipeHeadShear = 5000.0;  // lb
    const Vod_Run run = Run_Vod(pipe);
    ASSERT_EQ(run.status, 0);
    EXPECT_TRUE(Cycle_Found());
    EXPECT_TRUE(What_Cycled().tip_shear);
    EXPECT_GT(Solver_State.V_TipShear, 0.01 * k_PipeHeadShear);  // the tip carries its share
    const Carried c = Carried_Terms();
    EXPECT_NEAR(c.sum, k_PipeHeadShear, 1e-6 * std::max(c.magnitude, k_PipeHeadShear));
    EXPECT_LE(Head_Imbalance(), 1e-6);
    const double head = Pile_Nodes.y_Node(1), tip = Pile_Nodes.y_Node(Pile_Nodes.n_Nodes);
    // On the curve's first segment, within what a change of the tolerance moves along it, as
    // the tip shear of any converged pass, taken from the deflection of the pass before.
    constexpr double k_TipSlope = 4500.0 / 0.006;  // lb/in, the first point of the curve
    ASSERT_LT(std::fabs(tip), 0.006);
    EXPECT_NEAR(Solver_State.V_TipShear, k_TipSlope * tip, k_TipSlope * Run_Options.ConvergenceTolerance);
    EXPECT_LE(Plain_Pass_Change(), Run_Options.ConvergenceTolerance);

    const Vod_Run finer = Run_Vod(Replaced(pipe, "NumberPileIncrements\n100\n", "NumberPileIncrements\n200\n"));
    ASSERT_EQ(finer.status, 0);
    EXPECT_NEAR(Pile_Nodes.y_Node(1), head, 0.002 * head);
}

// An HP310x110 of type 12 about its weak axis, 12 m in an elastic subgrade, under 50 kN of
// shear and 14,600 kN of thrust, with section tables: its elastic solution passes the plastic
// moment (in balance, elastic), so the bending stiffness of the nodes beyond it cycles and no
// tolerance can help. The block gives the figures of the refusing plain pass, names the node
// of the largest moment and its plastic moment, and gives no tolerance as a remedy.
TEST(IterationCycleThroughVod, StiffnessCyclingAtTheCapacityNamesTheNode) {
    const std::string hpile = Pile_Data("hpile_weak_axis_subgrade_si.dat");
    constexpr double k_PlasticMoment = 263.4;  // kN-m
    const Vod_Run elastic = Run_Vod(Replaced(hpile, "ComputeEIOnly NO\n", ""));
    ASSERT_EQ(elastic.status, 0);
    EXPECT_LE(Head_Imbalance(), 1e-6);
    EXPECT_GT(Largest_Node_Moment(), 1.5 * k_PlasticMoment);

    const Vod_Run run = Run_Vod(hpile);
    EXPECT_EQ(run.status, 210);
    const Lines block = {
        "The iterations fell into a cycle at iteration 6: the deflections came back every 2",
        "iterations, not converging, as the bending stiffness of some",
        "nodes turned back and forth. From there the new values of the nodes that cycle were",
        "averaged with those they used. The averaged iteration 99 converged, but one plain",
        "iteration from its deflections, with the secant values they give, changed the deflection",
        "at node 2 by 7.7092E-02 m, more than the convergence tolerance: its deflections do not",
        "satisfy the moment-curvature curves of every node within it.",
        "The bending stiffness cycles at node 11, 1.200 m below the pile head, whose moment has",
        "reached the moment capacity of its section, 2.6340E+02 kN-m: the pile may not carry the",
        "load. Use a stronger pile section or smaller loads.",
        ""};
    EXPECT_EQ(Lines_From(run.report, block.front(), block.size()), block);
    const Lines figures = {"  ****  Runtime Error No. 10  ****  ",
                           "------------------------------------",
                           "",
                           "The analysis failed to converge within the limit of 100 iterations.",
                           "",
                           "Maximum change in nodal deflections                      =   7.7092E-02 m",
                           "",
                           "Maximum change in nodal deflections from prior iteration =   7.7092E-02 m",
                           "",
                           "Minimum change in nodal deflections in all interations   =   2.9996E-07 m",
                           "",
                           "Specified convergence tolerance on nodal deflections     =   2.5400E-07 m"};
    EXPECT_EQ(Error_10_Block(run, figures.size()), figures);

    // On a mesh twice as fine the verdict and the node's depth hold.
    const Vod_Run finer = Run_Vod(Replaced(hpile, "NumberPileIncrements\n100\n", "NumberPileIncrements\n200\n"));
    EXPECT_EQ(finer.status, 210);
    const Lines at_capacity = {
        "The bending stiffness cycles at node 21, 1.200 m below the pile head, whose moment has",
        "reached the moment capacity of its section, 2.6340E+02 kN-m: the pile may not carry the",
        "load. Use a stronger pile section or smaller loads."};
    EXPECT_EQ(Lines_From(finer.report, at_capacity.front(), at_capacity.size()), at_capacity);
}

}  // namespace
}  // namespace quarn_test
