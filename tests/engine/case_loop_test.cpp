// The load case: its run-message log, the report lines of the last iterations, runtime
// errors 9, 10, 11, 28 and 54, the analysis of convergence performance, the closing plot
// records and the per-case node state.

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/case_loop.h"
#include "engine/cycle_watch.h"
#include "engine/errors_warnings.h"
#include "engine/fd_solver.h"
#include "engine/model.h"
#include "engine/mphi_tables.h"
#include "engine/pile_sections.h"
#include "engine/section_types.h"
#include "engine/node_results.h"
#include "support/channel_capture.h"
#include "support/elastic_pile.h"

namespace quarn_test {
namespace {

using namespace quarn;
using Lines = std::vector<std::string>;

// Head pushed to 0.01 in with no moment: a linear pile whose deflections are found in
// the first pass and repeated exactly after it.
Elastic_Pile Pushed_Head() {
    Elastic_Pile p;
    p.load_type = 4;
    p.cond1 = 0.01;
    p.cond2 = 0.0;
    return p;
}

// An iteration line of that pile; " Y(top) =" starts in column 17 ("Y(top) =" in the
// report after one more blank).
std::string Iteration(int it, const char* dy, const char* delta, const char* y_label = "Y(top) =") {
    std::string line = "Iteration " + std::to_string(it) + ",";
    line.resize(16, ' ');
    return line + y_label + "  1.0000E-02, dYmax =  " + dy + " at node 2, Delta dYmax =  " + delta;
}

Lines Tail(const Lines& lines, std::size_t n) { return Lines(lines.end() - static_cast<long>(n), lines.end()); }

// A cleared model in the given units with the tolerance and iteration limit of an error 10
// block.
void Set_Up_Convergence_Report(int units, double tolerance, int limit) {
    Clear_Model();
    Set_Unit_Labels(units);
    Run_Options.IUNITS = units;
    Run_Options.ConvergenceTolerance = tolerance;
    Run_Options.IterationsLimit = limit;
}

TEST(CaseLoop, LogsEveryIterationAndTheClosingLines) {
    Channel_Capture capture;
    Fill_Elastic_Pile_Model(Pushed_Head());
    Run_Load_Case(0);
    EXPECT_EQ(Run_State.i_ErrorFlag, 0);
    const Lines expected = {"Computing lateral response of pile for load number 1",
                            Iteration(1, "1.0000E-02", "1.0000E-02"),
                            Iteration(2, "0.0000E+00", "1.0000E-02"),
                            Iteration(3, "0.0000E+00", "0.0000E+00"),
                            Iteration(4, "0.0000E+00", "0.0000E+00"),
                            Iteration(5, "0.0000E+00", "0.0000E+00"),
                            Iteration(6, "0.0000E+00", "0.0000E+00"),
                            "",
                            "The convergence criteria have been met for load case 1",
                            "",
                            "Completed Analysis for Load Case 1",
                            ""};
    EXPECT_EQ(capture.Messages(), expected);
    const std::string pad(104 - 5, ' ');
    const Lines plot = capture.Plot();
    ASSERT_FALSE(plot.empty());
    EXPECT_EQ(plot.front(), "    0" + pad + "Line 6 : number of output p-y curves");
    EXPECT_EQ(plot.back(), "    0" + pad + "Line 11: Num. points on Ytop vs. Length curve for load case 1");
}

TEST(CaseLoop, CommaRunLogsWithDecimalComma) {
    Channel_Capture capture(Decimal_Mark::Comma);
    Fill_Elastic_Pile_Model(Pushed_Head());
    Run_Load_Case(0);
    EXPECT_EQ(capture.Messages()[1],
              "Iteration 1,    Y(top) =  1,0000E-02, dYmax =  1,0000E-02 at node 2, Delta dYmax =  1,0000E-02");
}

TEST(CaseLoop, LrfdCombinationClosesWithItsOwnPlotLabel) {
    Channel_Capture capture;
    Fill_Elastic_Pile_Model(Elastic_Pile{});
    Run_Options.b_UseLRFD = true;
    LRFD_Combinations.n_Combos = 1;
    LRFD_Combinations.ComboH(1) = 10000.0;
    Run_Load_Case(0);
    EXPECT_EQ(capture.Plot().back(),
              "    0" + std::string(99, ' ') + "Line 11: Num. points on Ytop vs. Length curve for LRFD load case 1");
    EXPECT_EQ(Solver_State.i_Type_BC, 1);
    EXPECT_DOUBLE_EQ(Solver_State.V_Head, 10000.0);
}

// Converging at the limit less two still leaves the heading and three lines in the report.
TEST(CaseLoop, LastIterationsOfTheLimitGoToTheReport) {
    Channel_Capture capture;
    Fill_Elastic_Pile_Model(Pushed_Head());
    Run_Options.IterationsLimit = 8;
    Run_Load_Case(0);
    EXPECT_EQ(Run_State.i_ErrorFlag, 0);
    const Lines expected = {"",
                            "",
                            "Analysis Case 1 has failed to converge within 8 iterations.",
                            "",
                            "The following lines are a few of the results from the last five iterations.",
                            "",
                            Iteration(4, "0.0000E+00", "0.0000E+00", " Y(top) ="),
                            Iteration(5, "0.0000E+00", "0.0000E+00", " Y(top) ="),
                            Iteration(6, "0.0000E+00", "0.0000E+00", " Y(top) =")};
    const Lines report = capture.Report();
    ASSERT_GE(report.size(), expected.size());
    EXPECT_EQ(Lines(report.begin(), report.begin() + static_cast<long>(expected.size())), expected);
}

TEST(CaseLoop, ChangeWithinToleranceConvergesOnlyAfterFiveIterations) {
    Channel_Capture capture;
    Fill_Elastic_Pile_Model(Pushed_Head());
    Set_Up_Case_Nodes(1);
    const Case_Outcome outcome = Iterate_Case_To_Convergence(1);
    EXPECT_EQ(outcome.result, Iteration_Result::Converged);
    EXPECT_EQ(outcome.iterations, 6);
}

const Lines k_NonConvergenceHead = {
    "",
    "",
    std::string(36, '-'),
    "  ****  Runtime Error No. 10  ****  ",
    std::string(36, '-'),
    "",
    "The analysis failed to converge within the limit of 30 iterations.",
    "",
    "Maximum change in nodal deflections                      =   0.0000E+00 in",
    "",
    "Maximum change in nodal deflections from prior iteration =   0.0000E+00 in",
    "",
    "Minimum change in nodal deflections in all interations   =   0.0000E+00 in",
    "",
    "Specified convergence tolerance on nodal deflections     =  -1.0000E+00 in",
    "",
    "",
    std::string(77, '-'),
    "         Analysis of Convergence Performance and Recommendations for         ",
    "         Modification of Iterations Limit and Convergence Tolerance          ",
    std::string(77, '-'),
    "",
    "The following recommendations are made on the basis of an analysis of ",
    "convergence performance for the last analysis. ",
    ""};

// A tolerance no change can meet: the estimate divides by a zero rate of change, which
// is reported as not computable instead of an integer made from infinity.
TEST(CaseLoop, IterationLimitReportsConvergenceAnalysis) {
    Channel_Capture capture;
    Fill_Elastic_Pile_Model(Pushed_Head());
    Run_Options.IterationsLimit = 30;
    Run_Options.ConvergenceTolerance = -1.0;
    Run_Load_Case(0);
    EXPECT_EQ(Run_State.i_ErrorFlag, 210);
    Lines expected = k_NonConvergenceHead;
    for (const char* l : {"The estimated number of iterations needed to obtain a solution cannot be computed.",
                          "for the current convergence limit values.", "",
                          "The current value for convergence tolerance is less than the recommended upper limit of ",
                          "0.0001 inches, so a solution is possible if the convergence tolerance is raised to a value ",
                          "greater than   0.0000E+00 in .", "",
                          "It is recommended that the convergence tolerance not be raised above 0.0001 inches.", "", "",
                          "", "Quarn ended prematurely due to runtime error number RUN00010"})
        expected.push_back(l);
    const Lines report = capture.Report();
    ASSERT_EQ(report.size(), 6 + 5 + expected.size());
    EXPECT_EQ(Tail(report, expected.size()), expected);
    EXPECT_EQ(capture.Messages().back(), Iteration(30, "0.0000E+00", "0.0000E+00"));
}

// The recommendations after an estimate, from the figures of the last iteration.
TEST(ConvergenceAnalysis, RecommendationsFollowTheEstimate) {
    struct Scenario {
        const char* name;
        int units;
        double tol, dy, delta;
        int limit;
        Lines tail;
    };
    const Scenario scenarios[] = {
        {"more iterations will do", k_USCS, 1e-5, 2e-5, 1e-7, 100,
         {"tolerance value is 200 iterations.", "",
          "A solution may be possible by increasing the maximum number of iterations to above this value.",
          "The current value for convergence tolerance is less than the recommended upper limit of ",
          "0.0001 inches, so a solution is possible if the convergence tolerance is raised to a value ",
          "greater than   2.0000E-05 in .", "",
          "It is recommended that the convergence tolerance not be raised above 0.0001 inches.", ""}},
        {"too many iterations, SI", k_SI, 1e-6, 3e-5, 1e-9, 100,
         {"tolerance value is 29100 iterations.", "",
          "The estimated number of iterations required to obtain a solution is greater than 1,000, so a ",
          "solution can only be obtained if the convergence tolerance is increased in value.", "",
          "The analysis of convergence performance found that it is not possible to obtain a ",
          "solution by changing the solution criteria for this problem. This indicates that  ",
          "the pile is loaded above its structural and/or geotechnical capacity."}},
        {"raise the limit to 1000", k_USCS, 0.001, 0.002, 0.0001, 100,
         {"tolerance value is 110 iterations.", "",
          "The analysis of convergence performance found that it is not likely that a ",
          "solution can be obtained by changing the solution criteria for this problem. ",
          "However, the maximum number of iterations is less than 1000, so a solution ",
          "may be obtained by raising the maximum number of iterations to 1000.", ""}},
        // A change of deflection that hardly changes any more (a solution swinging between
        // two states): 100 + (2^-10 - 2^-20) / 2^-50 = 2^40 - 2^30 + 100 iterations, a count
        // far beyond 1000 that still has its verdicts.
        {"stuck far from the tolerance", k_USCS, std::ldexp(1.0, -20), std::ldexp(1.0, -10), std::ldexp(1.0, -50),
         100,
         {"tolerance value is 1098437886052 iterations.", "",
          "The estimated number of iterations required to obtain a solution is greater than 1000, so a ",
          "solution can only be obtained if the convergence tolerance is increased in value.", "",
          "The analysis of convergence performance found that it is not possible to obtain a ",
          "solution by changing the solution criteria for this problem. This indicates that  ",
          "the pile is loaded above its structural and/or geotechnical capacity."}},
    };
    for (const Scenario& s : scenarios) {
        SCOPED_TRACE(s.name);
        Channel_Capture capture;
        Set_Up_Convergence_Report(s.units, s.tol, s.limit);
        Solver_State.dy_MaxChange = s.dy;
        Solver_State.dy_MaxChangeDelta = s.delta;
        Write_Non_Convergence_Report();
        EXPECT_EQ(Tail(capture.Report(), s.tail.size()), s.tail);
    }
}

// The advice of error 10 after a cycle (SI, tolerance 2.54E-7 m), where no node was marked
// as cycling, so the block speaks of secant values: averaged iterations that had not converged
// by the limit leave more iterations to their progress, with the figures of the last pass;
// plain passes that refused converged ones by more than the recommended upper limit of the
// tolerance leave no tolerance to offer.
TEST(CaseLoop, CycleAdviceFollowsTheLastPassAndTheRefusals) {
    struct Scenario {
        const char* name;
        int limit, cycle_pass, node, refused_pass;
        double dy, refusal_max;
        Lines tail;
    };
    const Scenario scenarios[] = {
        {"not converged by the limit", 44, 43, 60, 0, 2.8748e-7, 0.0,
         {"The iterations fell into a cycle at iteration 43: the deflections came back every 2",
          "iterations, not converging, as the secant values of some",
          "nodes turned back and forth. From there the new values of the nodes that cycle were",
          "averaged with those they used, and by iteration 44 the averaged iterations had not",
          "converged: the last changed the deflection at node 60 by 2.8748E-07 m, more than the",
          "convergence tolerance.",
          "More iterations help only while the averaged iterations still shrink their changes of",
          "deflection; else a solution may be possible with a larger convergence tolerance or",
          "another number of pile increments.",
          ""}},
        {"refusals above the tolerance limit", 100, 6, 2, 97, 7.7e-2, 1.98e-2,
         {"More iterations help only while the averaged iterations still shrink their changes of",
          "deflection. The plain iterations that checked converged averaged iterations changed the",
          "deflections by 1.9800E-02 m at most, above the recommended upper limit of the convergence",
          "tolerance, 2.5400E-06 m: a solution may be possible, with a lesser chance, with",
          "another number of pile increments.",
          ""}},
    };
    for (const Scenario& c : scenarios) {
        SCOPED_TRACE(c.name);
        Channel_Capture capture;
        Set_Up_Convergence_Report(k_SI, 2.54e-7, c.limit);
        Start_Cycle_Watch();
        Solver_State.i_CyclePass = c.cycle_pass;
        Solver_State.i_CyclePeriod = 2;
        Solver_State.dy_MaxChange = c.dy;
        Solver_State.i_dyMaxNode = c.node;
        Solver_State.i_RefusedPass = c.refused_pass;
        Solver_State.dy_RefusalMax = c.refusal_max;
        Write_Non_Convergence_Report();
        EXPECT_EQ(Tail(capture.Report(), c.tail.size()), c.tail);
    }
}

// A tip shear found to turn back once a cycle is found is averaged with the one the last
// pass used, at the share of the secant values (a half at first), and the block of error 10
// names the tip-shear curve as what turned back and forth.
TEST(CaseLoop, CyclingTipShearIsAveragedAndNamed) {
    Channel_Capture capture;
    Set_Up_Convergence_Report(k_USCS, 1e-5, 100);
    Start_Cycle_Watch();
    // The tip shear a pass used, then the one the curve gives for the next, averaged.
    const auto next_tip_shear = [](double used, double from_curve) {
        Solver_State.V_TipShear = used;
        Hold_Used_Secant_Values();
        Solver_State.V_TipShear = from_curve;
        Average_Cycling_Secant_Values();
        return Solver_State.V_TipShear;
    };
    EXPECT_EQ(next_tip_shear(1000.0, 3000.0), 3000.0);  // rising: no turn yet
    EXPECT_EQ(next_tip_shear(3000.0, 1000.0), 2000.0);  // turned back: the mean
    EXPECT_TRUE(What_Cycled().tip_shear);
    EXPECT_FALSE(What_Cycled().soil_moduli);

    Solver_State.i_CyclePass = 7;
    Solver_State.i_CyclePeriod = 2;
    Solver_State.dy_MaxChange = 6.7e-2;
    Solver_State.i_dyMaxNode = 101;
    Solver_State.i_RefusedPass = 98;
    Solver_State.dy_RefusalMax = 6.7e-2;
    Solver_State.b_RefusedByLastPass = true;
    Write_Non_Convergence_Report();
    const Lines tail = {
        "The iterations fell into a cycle at iteration 7: the deflections came back every 2",
        "iterations, not converging, as the tip shear of the tip-shear curve turned back and",
        "forth. From there the new tip shears were",
        "averaged with those they used. The averaged iteration 98 converged, but one plain",
        "iteration from its deflections, with the secant values they give, changed the deflection",
        "at node 101 by 6.7000E-02 in, more than the convergence tolerance: its deflections do not",
        "satisfy the tip-shear curve within it.",
        "More iterations help only while the averaged iterations still shrink their changes of",
        "deflection. The plain iterations that checked converged averaged iterations changed the",
        "deflections by 6.7000E-02 in at most, above the recommended upper limit of the convergence",
        "tolerance, 1.0000E-04 in: a solution may be possible, with a lesser chance, with",
        "another number of pile increments.",
        ""};
    EXPECT_EQ(Tail(capture.Report(), tail.size()), tail);
}

// The deflection limit counts only after ten iterations.
TEST(CaseLoop, HeadDeflectionBeyondLimitStopsAtIterationEleven) {
    Channel_Capture capture;
    Fill_Elastic_Pile_Model(Pushed_Head());
    Run_Options.ConvergenceTolerance = -1.0;
    Run_Options.MaxDeflectionLimit = 0.005;
    Run_Load_Case(0);
    EXPECT_EQ(Run_State.i_ErrorFlag, 209);
    const Lines report_block = {
        "", "", "**** Runtime Error No. 9 ****", "", "An error in the analysis was detected by the program. ", "",
        "Problem:  The computed deflection is larger than the specified excess deflection limit.", "",
        "          The computed deflection of the pile head is   1.0000E-02 in",
        "          The specified excess deflection limit is      5.0000E-03 in",
        "          This error may be due to overloading the pile or bad input data.", "",
        "Solution: Please check input values for pile loading and soil properties for accuracy ",
        "          and/or increase the diameter and/or length of the pile if necessary.", "", "", "",
        "Quarn ended prematurely due to runtime error number RUN00009"};
    EXPECT_EQ(capture.Report(), report_block);
    const Lines message_block = {
        Iteration(11, "0.0000E+00", "0.0000E+00"), "", "", "**** Runtime Error No. 9 ****", "",
        "An error in the analysis was detected by the program. ", "",
        "Problem:  The computed deflection is larger than the specified excess deflection limit.",
        "          The computed deflection of the pile head is   1.0000E-02 in",
        "          The specified excess deflection limit is      5.0000E-03 in", "",
        "          This error may be due to overloading the pile or bad input data.", "",
        "Solution: Please check input values for pile loading and soil properties for accuracy ", "",
        "          and/or increase the diameter and/or length of the pile if necessary.", ""};
    EXPECT_EQ(Tail(capture.Messages(), message_block.size()), message_block);
}

TEST(CaseLoop, NotANumberDeflectionStopsWithRuntimeError28) {
    Channel_Capture capture;
    Elastic_Pile p;
    p.increments = 5;
    p.cond1 = std::numeric_limits<double>::quiet_NaN();  // the head shear
    Fill_Elastic_Pile_Model(p);
    Run_Load_Case(0);
    EXPECT_EQ(Run_State.i_ErrorFlag, 228);
    EXPECT_EQ(capture.Report(), (Lines{"**** Runtime Error No. 28 ****", "",
                                       "An error has occured when computing pile-top deflection.",
                                       "Top deflection is Not-A-Number after iteration 1"}));
    Lines expected = {"Computing lateral response of pile for load number 1"};
    for (int i = 1; i <= 6; ++i)
        expected.push_back("Iteration 1, computed deflection Y is not-a-number at node " + std::to_string(i));
    EXPECT_EQ(capture.Messages(), expected);
}

// Under a given head deflection and slope, a soil modulus that is not a number below the head
// (from the second pass, the first taking the initial moduli) turns every deflection below it
// not-a-number while the head keeps its own: the largest change of deflection passes over
// them, and the case is runtime error 28, not converged.
TEST(CaseLoop, NotANumberBelowAFixedHeadStopsWithRuntimeError28) {
    Channel_Capture capture;
    Elastic_Pile p;
    p.increments = 5;
    p.load_type = 5;
    p.cond1 = 0.01;
    Fill_Elastic_Pile_Model(p);
    Soil_Profile.kElastic_ProfilePoint(2) = std::numeric_limits<double>::quiet_NaN();
    Run_Load_Case(0);
    EXPECT_EQ(Run_State.i_ErrorFlag, 228);
    EXPECT_EQ(Pile_Nodes.y_Node(1), 0.01);
    EXPECT_EQ(capture.Report(), (Lines{"**** Runtime Error No. 28 ****", "",
                                       "An error has occured when computing maximum change in deflections.",
                                       "Maximum change in deflection is Not-A-Number after iteration 2"}));
    const Lines messages = capture.Messages();
    const std::string node2 = "Iteration 2, computed deflection Y is not-a-number at node 2";
    EXPECT_NE(std::find(messages.begin(), messages.end(), node2), messages.end());
}

// The iteration only reports how the case ended; the block and the stop code come from
// Stop_On_Case_Outcome, so another analysis may take the outcome instead.
TEST(CaseOutcome, IterationWritesNoBlockOfItsOwnOutcome) {
    struct Case {
        const char* name;
        double tolerance, deflection_limit;
        int limit;
        Iteration_Result result;
        int iterations;
        int stop_code;
        const char* banner;
    } cases[] = {
        {"deflection limit", -1.0, 0.005, 30, Iteration_Result::Deflection_Limit, 11, 209, "**** Runtime Error No. 9 ****"},
        {"iteration limit", -1.0, 100.0, 30, Iteration_Result::Iteration_Limit, 30, 210, "  ****  Runtime Error No. 10  ****  "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Channel_Capture capture;
        Fill_Elastic_Pile_Model(Pushed_Head());
        Run_Options.ConvergenceTolerance = c.tolerance;
        Run_Options.MaxDeflectionLimit = c.deflection_limit;
        Run_Options.IterationsLimit = c.limit;
        Set_Up_Case_Nodes(1);
        const Case_Outcome outcome = Iterate_Case_To_Convergence(1);
        EXPECT_EQ(outcome.result, c.result);
        EXPECT_EQ(outcome.iterations, c.iterations);
        EXPECT_FALSE(Stopped());
        Stop_On_Case_Outcome(1, outcome);
        EXPECT_EQ(Run_State.i_ErrorFlag, c.stop_code);
        const Lines report = capture.Report();
        EXPECT_EQ(std::count(report.begin(), report.end(), c.banner), 1);  // written once, by the stop
    }
}

// The long linear pile pushed to y0 with no moment turns its head by the closed form's
// -beta y0: 0.49 rad at 50 in converges, 1.96 rad at 200 in is the slope-limit outcome
// naming the head, whose block the stop writes once. A head given a slope of 1 rad (no
// shear) has it back within rounding and converges.
TEST(CaseOutcome, SlopeBeyondOneRadianIsTheSlopeLimitOutcome) {
    const struct {
        int type;
        double cond1, cond2;
        Iteration_Result result;
    } cases[] = {
        {k_HeadDeflectionMoment, 50.0, 0.0, Iteration_Result::Converged},
        {k_HeadDeflectionMoment, 200.0, 0.0, Iteration_Result::Slope_Limit},
        {k_HeadShearSlope, 0.0, 1.0, Iteration_Result::Converged},
        {k_HeadShearSlope, 0.0, -1.0, Iteration_Result::Converged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.cond1) + " " + std::to_string(c.cond2));
        Channel_Capture capture;
        Elastic_Pile p;
        p.load_type = c.type;
        p.cond1 = c.cond1;
        p.cond2 = c.cond2;
        Fill_Elastic_Pile_Model(p);
        Run_Options.MaxDeflectionLimit = 1000.0;
        Set_Up_Case_Nodes(1);
        const Case_Outcome outcome = Iterate_Case_To_Convergence(1);
        EXPECT_EQ(outcome.result, c.result);
        if (outcome.result != Iteration_Result::Slope_Limit) continue;
        EXPECT_EQ(outcome.excess.node, 1);
        EXPECT_NEAR(outcome.excess.value, -p.Beta() * c.cond1, 0.01 * p.Beta() * c.cond1);
        EXPECT_EQ(outcome.excess.limit, 1.0);
        Stop_On_Case_Outcome(1, outcome);
        EXPECT_EQ(Run_State.i_ErrorFlag, 254);
        const Lines report = capture.Report();
        EXPECT_EQ(std::count(report.begin(), report.end(), "**** Runtime Error No. 54 ****"), 1);
    }
}

// A case set up from a head condition and thrust of its own, not the load case's: a
// deflection of 0.02 in with no moment on the linear pile gives twice the deflections of
// 0.01 in, and the load case keeps its values.
TEST(CaseOutcome, CaseSetUpTakesAnyHeadCondition) {
    Channel_Capture capture;
    Fill_Elastic_Pile_Model(Pushed_Head());
    Set_Up_Case_Nodes(1);
    ASSERT_EQ(Iterate_Case_To_Convergence(1).result, Iteration_Result::Converged);
    const double y_mid_case = Pile_Nodes.y_Node(20);
    Set_Up_Case(1, Head_Condition{k_HeadDeflectionMoment, 0.02, 0.0}, 0.0);
    ASSERT_EQ(Iterate_Case_To_Convergence(1).result, Iteration_Result::Converged);
    EXPECT_DOUBLE_EQ(Pile_Nodes.y_Node(1), 0.02);
    EXPECT_NEAR(Pile_Nodes.y_Node(20), 2.0 * y_mid_case, 1e-12);
    EXPECT_EQ(Load_Cases.LoadCond1(1), 0.01);
}

// The solver's core writes nothing of the model: the shared deflections stay as they were
// and the deflections it returns are those a pass then stores.
TEST(CaseOutcome, SolverCoreReturnsDeflectionsWithoutStoringThem) {
    Channel_Capture capture;
    Fill_Elastic_Pile_Model(Pushed_Head());
    Set_Up_Case_Nodes(1);
    Pile_Deflections y{};
    ASSERT_EQ(Solve_Pile(Pile_Nodes, Solver_State, y).outcome, Solve_Outcome::Solved);
    for (int j = 1; j <= Pile_Nodes.n_Nodes; ++j) EXPECT_EQ(Pile_Nodes.y_Node(j), 0.0);
    EXPECT_DOUBLE_EQ(y.y(1), 0.01);
    ASSERT_EQ(Solve_Pile_FD_Equations(1).outcome, Solve_Outcome::Solved);
    for (int j = 1; j <= Pile_Nodes.n_Nodes + 1; ++j) EXPECT_EQ(Pile_Nodes.y_Node(j), y.y(j)) << "node " << j;
    EXPECT_EQ(Solver_State.y_Imaginary1, y.y_above1);
}

// The moment at each node that the loads below it put there equals the node's own moment,
// its stiffness times its second difference: a fixed head (type 2) under a head shear and
// a thrust of 200 kips, in balance node by node.
TEST(CaseOutcome, MomentFromTheLoadsBelowEqualsTheNodeMoment) {
    Channel_Capture capture;
    Elastic_Pile p;
    p.load_type = 2;
    p.axial = 200000.0;
    Fill_Elastic_Pile_Model(p);
    Set_Up_Case_Nodes(1);
    ASSERT_EQ(Iterate_Case_To_Convergence(1).result, Iteration_Result::Converged);
    double largest = 0.0;
    for (int j = 1; j <= Pile_Nodes.n_Nodes; ++j) {
        Compute_Node_Results(j);
        largest = std::max(largest, std::fabs(Pile_Nodes.Node_Moment(j)));
    }
    ASSERT_GT(largest, 0.0);
    double worst = 0.0;
    for (int j = 1; j <= Pile_Nodes.n_Nodes; ++j) worst = std::max(worst, std::fabs(fn_Moment_From_Loads(j) - Pile_Nodes.Node_Moment(j)));
    EXPECT_LE(worst, 1e-9 * largest) << worst / largest;
}

// The head system of two rows, solved by elimination without pivoting with both pivots tested:
// a regular system gives its solution; a first pivot of 0, or a second that the elimination
// leaves at 0 (rows in proportion), fails on that row, its pivot given, x as it was.
TEST(GaussSolver, TestsBothPivots) {
    const struct {
        double a11, a12, a21, a22;
        int row;
        double pivot;
    } rows[] = {
        {2.0, 1.0, 1.0, 3.0, 0, 2.5},  // x = (0.2, 0.6) for b = (1, 2): 2 (0.2) + 0.6 = 1, 0.2 + 3 (0.6) = 2
        {0.0, 2.0, 0.0, 1.0, 1, 0.0},
        {1.0, 2.0, 3.0, 6.0, 2, 0.0},
        {1.0, 0.0, 0.0, 0.0, 2, 0.0},  // a given head deflection with nothing to hold the pile's turning
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        Head_System sys{};
        sys.a(1, 1) = r.a11;
        sys.a(1, 2) = r.a12;
        sys.a(2, 1) = r.a21;
        sys.a(2, 2) = r.a22;
        sys.b(1) = 1.0;
        sys.b(2) = 2.0;
        sys.x.Fill(7.0);
        EXPECT_EQ(Gauss_Solver(sys), r.row);
        if (r.row == 0) {
            EXPECT_DOUBLE_EQ(sys.pivot2, r.pivot);
            EXPECT_DOUBLE_EQ(sys.x(1), 0.2);
            EXPECT_DOUBLE_EQ(sys.x(2), 0.6);
        } else {
            if (r.row == 2) {
                EXPECT_EQ(sys.pivot2, r.pivot);
            }
            EXPECT_EQ(sys.x(1), 7.0);
            EXPECT_EQ(sys.x(2), 7.0);
        }
    }
}

// A head system that failed with soil below the head: the block names the row and its pivot,
// gives the advice for a pile whose soil has given way, and shows the system of two rows in
// the head deflection and chord as it was formed, x as the previous pass left it.
TEST(GaussSolver, SmallPivotBlockShowsTheHeadSystem) {
    Channel_Capture capture;
    Clear_Model();
    Solve_Failure f{};
    f.pivot_row = 1;
    f.soil_below_head = true;
    f.head.a(1, 2) = 2.0;
    f.head.a(2, 2) = 1.0;
    f.head.b.Fill(1.0);
    f.head.x.Fill(7.0);
    Stop_On_Failed_Pass(f);
    EXPECT_EQ(Run_State.i_ErrorFlag, 211);
    const Lines block = {"", "", "**** Runtime Error No. 11 ****", "",
                         "Problem:  Solution failed due to small pivot value in Gauss solver.",
                         "          Node number = 1", "          Pivot value =  0.00000E+00", "",
                         "Solution: This error usually occurs when a lateral bearing capacity failure occurs. ",
                         "          Reduce the load on the pile and repeat the analysis.",
                         "          You may also consider increasing pile diameter or pile length.", "", "",
                         "[A] matrix ", "",
                         "A[1,1] =   0.0000E+00     A[1,2] =   2.0000E+00     ",
                         "A[2,1] =   0.0000E+00     A[2,2] =   1.0000E+00     ", "", "", "",
                         "{b} vector ", "", "b{1} =   1.0000E+00", "b{2} =   1.0000E+00", "", "", "",
                         "{x} vector ", "", "x{1} =   7.0000E+00", "x{2} =   7.0000E+00", "", "", "",
                         "Quarn ended prematurely due to runtime error number RUN00011"};
    const Lines report = capture.Report();
    ASSERT_GE(report.size(), block.size());
    EXPECT_EQ(Lines(report.begin(), report.begin() + static_cast<long>(block.size())), block);
    EXPECT_EQ(capture.Messages()[4], "Problem:  Solution failed due to small pivot value.");
}

// Nodes above the ground start at modulus 0, at and below it at 50000; nothing of the
// soil movement of an earlier case or run remains.
TEST(CaseSetUp, StartsEveryCaseFromRest) {
    Channel_Capture capture;
    Elastic_Pile p;
    p.ground = 81.6;  // node 11
    Fill_Elastic_Pile_Model(p);
    Soil_Movement.y_SoilMovement.Fill(3.0);
    Pile_Nodes.y_Node.Fill(2.0);
    Run_Options.b_SoilMovePerCase = true;  // but case 1 has no profile
    Record_Warning(-318);
    Set_Up_Case_Nodes(1);
    for (int i = 1; i <= Pile_Nodes.n_Nodes; ++i) {
        EXPECT_EQ(Pile_Nodes.Es_Node(i), i < 11 ? 0.0 : 50000.0) << "node " << i;
        EXPECT_EQ(Pile_Nodes.y_Node(i), 0.0);
        EXPECT_EQ(Soil_Movement.y_SoilMovement(i), 0.0);
    }
    EXPECT_EQ(Warning_Log.WarnCount(318), 0);
    EXPECT_EQ(Pile_Nodes.X_Node(Pile_Nodes.n_Nodes), p.length);
    EXPECT_EQ(Soil_Profile.i_TopNodeInLayer(1), 11);
}

TEST(CaseSetUp, SoilMovementOfOneCaseDoesNotReachTheNext) {
    Channel_Capture capture;
    Fill_Elastic_Pile_Model(Elastic_Pile{});
    Run_Options.b_SoilMovePerCase = true;
    Soil_Movement.n_SoilMovementPoints(1) = 2;
    Soil_Movement.X_SoilMovementProfile(2, 1) = 816.0;
    Soil_Movement.Y_SoilMovementProfile(1, 1) = 1.0;
    Soil_Movement.Y_SoilMovementProfile(2, 1) = 1.0;
    Load_Cases.n_LoadCases = 2;
    Load_Cases.i_LoadType(2) = 1;
    Set_Up_Case_Nodes(1);
    EXPECT_EQ(Soil_Movement.y_SoilMovement(50), 1.0);
    Set_Up_Case_Nodes(2);
    EXPECT_EQ(Soil_Movement.y_SoilMovement(50), 0.0);
}

// Each section brackets a thrust in its own tables: a section computed from its geometry in
// the run's list (kips), one given by moment curves in its curves' thrusts (lb, here 5 and 50
// kips): table 1 at and below the smallest, the last at and above the largest.
TEST(CaseSetUp, ThrustBracketFindsTheSectionsTableBelowTheThrust) {
    Clear_Model();
    Run_Options.IUNITS = k_USCS;
    Pile_Sections.n_Sections = 2;
    EXPECT_EQ(fn_Thrust_Bracket(1, 5.0), 0);
    MPhi_Tables.n_Thrusts = 3;
    MPhi_Tables.ThrustList(1) = 10.0;
    MPhi_Tables.ThrustList(2) = 20.0;
    MPhi_Tables.ThrustList(3) = 30.0;
    Section_Record& curves = Pile_Sections.SectionRecord(2);
    curves.i_PileSectionType = k_SectionUserBending;
    curves.n_UserMEI_Thrusts = 2;
    curves.UserMEI_Thrust(1) = 5000.0;
    curves.UserMEI_Thrust(2) = 50000.0;
    struct Row {
        double p;
        int computed, given;
    };
    for (const Row& r : {Row{0.0, 1, 1}, Row{5.0, 1, 1}, Row{10.0, 1, 1}, Row{19.9, 1, 1}, Row{20.0, 2, 1},
                         Row{30.0, 3, 1}, Row{49.9, 3, 1}, Row{50.0, 3, 2}, Row{99.0, 3, 2}}) {
        EXPECT_EQ(fn_Thrust_Bracket(1, r.p), r.computed) << "thrust " << r.p;
        EXPECT_EQ(fn_Thrust_Bracket(2, r.p), r.given) << "thrust " << r.p;
    }
    EXPECT_EQ(fn_Section_Thrust_Count(1), 3);
    EXPECT_EQ(fn_Section_Thrust_Count(2), 2);
    EXPECT_DOUBLE_EQ(fn_Section_Thrust(2, 2), 50.0);
}

}  // namespace
}  // namespace quarn_test
