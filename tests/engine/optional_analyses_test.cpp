// The optional analyses on an elastic pile in an elastic subgrade (beta L about 10) against
// the closed forms of a beam on an elastic foundation with k = Es per unit length:
// pile-head stiffnesses, the free-head pushover, the free-head buckling load sqrt(k EI)
// and the head deflection of the finite free beam at every trial length.

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/analysis_step.h"
#include "engine/buckling_control.h"
#include "engine/case_loop.h"
#include "engine/head_stiffness_control.h"
#include "engine/load_case_results.h"
#include "engine/model.h"
#include "engine/node_results.h"
#include "engine/optional_analyses.h"
#include "engine/pile_length_study.h"
#include "engine/pushover_control.h"
#include "engine/report_primitives.h"
#include "engine/study_results.h"
#include "support/channel_capture.h"
#include "support/elastic_pile.h"

namespace quarn_test {
namespace {

using namespace quarn;

// An elastic pile with beta L = 10: 1020 in long, 24 in across, in a 100 pci subgrade.
Elastic_Pile Long_Pile() {
    Elastic_Pile p;
    p.length = 1020.0;
    return p;
}

// The stiffness analysis asked for in n steps of mode 1 or 2 up to a head deflection of
// 0.2 in and the given head rotation.
void Ask_For_Stiffness(int mode, int steps, double rotation) {
    Run_Options.b_ComputeKmatrix = true;
    Head_Stiffness_Control.i_StiffMode = mode;
    Head_Stiffness_Control.n_StiffSteps = steps;
    Head_Stiffness_Control.KmatrixDeflection = 0.2;
    Head_Stiffness_Control.KmatrixRotation = rotation;
}

// Method 2 (given deflection and rotation) and method 1 (the head response of load case 1,
// here a negative deflection): every step within 1 % of the closed form.
TEST(HeadStiffness, ElasticPileMatchesTheClosedFormAtEveryStep) {
    for (int mode : {2, 1}) {
        SCOPED_TRACE(mode);
        const Elastic_Pile p = Long_Pile();
        Fill_Elastic_Pile_Model(p);
        Channel_Capture capture;
        Ask_For_Stiffness(mode, 4, 0.001);
        Head_Stiffness_Control.KmatrixValue3 = 0;
        Load_Case_Results.LC_Summary(1, 1) = -0.2;
        Load_Case_Results.LC_Summary(1, 2) = 0.001;
        const double sign = mode == 1 ? -1.0 : 1.0;
        Run_Pile_Head_Stiffness_Analysis();
        ASSERT_EQ(Run_State.i_ErrorFlag, 0);
        const double kb = p.Es(), b = p.Beta();
        const double k22 = kb / b, k32 = kb / (2 * b * b), k33 = kb / (2 * b * b * b);
        const Load_Case_Results_Data& r = Load_Case_Results;
        for (int s = 1; s <= 4; ++s) {
            ASSERT_TRUE(r.b_KM_StepSolved(s) && r.b_KM_StepSolved(4 + s)) << "step " << s;
            EXPECT_NEAR(std::fabs(r.KM_CaseResults(s, 4) / r.KM_CaseResults(s, 1)), k22, 0.01 * k22) << "K22 " << s;
            EXPECT_NEAR(std::fabs(r.KM_CaseResults(s, 3) / r.KM_CaseResults(s, 1)), k32, 0.01 * k32) << "K32 " << s;
            EXPECT_NEAR(std::fabs(r.KM_CaseResults(4 + s, 4) / r.KM_CaseResults(4 + s, 2)), k32, 0.01 * k32) << s;
            EXPECT_NEAR(std::fabs(r.KM_CaseResults(4 + s, 3) / r.KM_CaseResults(4 + s, 2)), k33, 0.01 * k33) << s;
        }
        // Logarithmic steps of X = 0.2 over n = 4: X/4, then X/4 + 3X/4 log(j)/log(4).
        const double expected[4] = {0.05, 0.05 + 0.15 * std::log10(2.0) / std::log10(4.0),
                                    0.05 + 0.15 * std::log10(3.0) / std::log10(4.0), 0.2};
        for (int s = 1; s <= 4; ++s)
            EXPECT_NEAR(r.KM_CaseResults(s, 1), sign * expected[s - 1], 1e-12) << "deflection " << s;
    }
}

// Modes 1 and 2 without a head deflection or rotation would divide by zero: the mode is
// refused with its warning and no step is solved.
TEST(HeadStiffness, ZeroRotationRefusesTheMode) {
    Fill_Elastic_Pile_Model(Long_Pile());
    Channel_Capture capture;
    Ask_For_Stiffness(2, 3, 0.0);
    Load_Case_Results.KM_CaseResults(2, 1) = 7.0;  // left by an earlier analysis
    Run_Pile_Head_Stiffness_Analysis();
    EXPECT_TRUE(Head_Stiffness_Control.b_StiffModeRefused);
    EXPECT_EQ(Warning_Log.WarnCount(358), 1);
    EXPECT_EQ(Load_Case_Results.KM_CaseResults(2, 1), 0.0);
    for (int s = 1; s <= 6; ++s) EXPECT_FALSE(Load_Case_Results.b_KM_StepSolved(s));
    EXPECT_TRUE(capture.Messages().empty());
}

// A step that passes the deflection limit (after iteration 5, the tolerance never being met)
// leaves it and the later steps unsolved, each with a warning; the run goes on.
TEST(HeadStiffness, StepBeyondTheDeflectionLimitLeavesTheRestUnsolved) {
    Fill_Elastic_Pile_Model(Long_Pile());
    Channel_Capture capture;
    Run_Options.MaxDeflectionLimit = 0.05;
    Run_Options.ConvergenceTolerance = -1.0;
    Ask_For_Stiffness(2, 2, 0.001);
    Head_Stiffness_Control.KmatrixValue3 = 1;
    Run_Pile_Head_Stiffness_Analysis();
    EXPECT_EQ(Run_State.i_ErrorFlag, 0);
    for (int s = 1; s <= 4; ++s) EXPECT_FALSE(Load_Case_Results.b_KM_StepSolved(s)) << s;
    EXPECT_EQ(Warning_Log.WarnCount(357), 4);
    const std::vector<std::string> report = capture.Report();
    const std::vector<std::string> expected = {
        "", "", "", "A computational error occurred when computing the pile-head stiffness matrix", "",
        "Loading step = 1", "Iteration Count = 6", "", "Shear Force =            0.10", "Moment      =            0.00", ""};
    EXPECT_EQ(report, expected);
}

// A step that never converges runs out of iterations: "Iteration Count = " shows the limit
// plus one, and runtime error 45 ends the run.
TEST(HeadStiffness, StepOutOfIterationsIsRuntimeError45) {
    Fill_Elastic_Pile_Model(Long_Pile());
    Channel_Capture capture;
    Run_Options.IterationsLimit = 30;
    Run_Options.ConvergenceTolerance = -1.0;
    Ask_For_Stiffness(2, 1, 0.001);
    Run_Pile_Head_Stiffness_Analysis();
    EXPECT_EQ(Run_State.i_ErrorFlag, 245);
    const std::vector<std::string> report = capture.Report();
    const std::vector<std::string> expected = {
        "", "", "", "A computational error occurred when computing the pile-head stiffness matrix", "",
        "Loading step = 1", "Iteration Count = 31", "",
        "The analysis has reached the iterations limit. Please increase the maximum iterations allowed and repeat "
        "the analysis.",
        "", "", "Quarn ended prematurely due to runtime error number RUN00045"};
    EXPECT_EQ(report, expected);
}

// The free-head pushover asked for in n steps of arithmetic deflections from min_y to max_y.
void Ask_For_Free_Head_Pushover(int steps, double min_y, double max_y) {
    Run_Options.b_ComputePushover = true;
    Pushover_Control.i_PushoverHead = 0;
    Pushover_Control.i_PushoverDist = 1;
    Pushover_Control.n_PushoverSteps = steps;
    Pushover_Control.PushoverMinY = min_y;
    Pushover_Control.PushoverMaxY = max_y;
}

TEST(Pushover, FreeHeadShearOverDeflectionIsTheClosedForm) {
    const Elastic_Pile p = Long_Pile();
    Fill_Elastic_Pile_Model(p);
    Channel_Capture capture;
    Ask_For_Free_Head_Pushover(5, 0.1, 0.5);
    Run_Pushover_Analysis();
    ASSERT_EQ(Run_State.i_ErrorFlag, 0);
    ASSERT_EQ(Study_Results.n_FreeHeadSteps, 5);
    const double expected = p.Es() / (2.0 * p.Beta());
    const double first = Study_Results.PushoverResults(1, 5) / Study_Results.PushoverResults(1, 1);
    EXPECT_NEAR(first, expected, 0.01 * expected);
    for (int s = 1; s <= 5; ++s) {
        EXPECT_NEAR(Study_Results.PushoverResults(s, 1), 0.1 * s, 1e-12);
        EXPECT_NEAR(Study_Results.PushoverResults(s, 5) / Study_Results.PushoverResults(s, 1), first, 0.005 * first);
    }
}

// A fixed-head step under a thrust gives the head shear of the equal fixed-head load case.
TEST(Pushover, FixedHeadStepWithThrustMatchesTheEqualLoadCase) {
    Elastic_Pile p = Long_Pile();
    p.load_type = 5;
    p.cond1 = 0.3;
    p.cond2 = 0.0;
    p.axial = 2.0e6;
    Fill_Elastic_Pile_Model(p);
    Channel_Capture capture;
    Set_Up_Case_Nodes(1);
    ASSERT_EQ(Iterate_Case_To_Convergence(1).result, Iteration_Result::Converged);
    Compute_Node_Results(1);
    const double case_shear = Load_Case_Results.Cur_Shear;
    Load_Cases.LoadCond2(2) = 0.01;  // a neighbouring entry's slope must not enter the step
    Run_State.i_LoadCase = 2;
    Run_Options.b_ComputePushover = true;
    Pushover_Control_Data& c = Pushover_Control;
    c.i_PushoverHead = 1;
    c.i_PushoverDist = 2;
    c.n_PushoverSteps = 1;
    c.PushoverUserY(1) = 0.3;
    c.PushoverThrust = 2.0e6;
    Run_Pushover_Analysis();
    ASSERT_EQ(Study_Results.n_FixedHeadSteps, 1);
    EXPECT_NEAR(Study_Results.PushoverResults(1, 5), case_shear, 1e-6 * std::fabs(case_shear));
}

// A step without convergence ends the analysis with runtime error 48 (stop code 248 and
// no closing line), before any report.
TEST(Pushover, StepOutOfIterationsIsRuntimeError48) {
    Fill_Elastic_Pile_Model(Long_Pile());
    Channel_Capture capture;
    Run_Options.IterationsLimit = 30;
    Run_Options.ConvergenceTolerance = -1.0;
    Ask_For_Free_Head_Pushover(2, 0.1, 0.2);
    Run_Pushover_Analysis();
    EXPECT_EQ(Run_State.i_ErrorFlag, 248);
    EXPECT_EQ(Study_Results.n_FreeHeadSteps, 0);
    const std::vector<std::string> expected = {
        "", "", "", "**** Runtime Error No. 248 ****", "",
        "The limit on iterations has been reached in computing pile pushover analysis. ",
        "Please increase the maximum number of iterations to 1000 in the Program Options ",
        "and Settings and repeat the analysis.", ""};
    EXPECT_EQ(capture.Report(), expected);
}

// A head value that is not a number (the shear of the stiffness step, the deflection of the
// pushover step): the first pass of the first step gives a head deflection that is not a number, and each analysis writes its runtime error 28 block and
// stops with code 228 (no closing line).
TEST(OptionalAnalyses, NotANumberIsRuntimeError28) {
    struct Case {
        const char* name;
        void (*run)();
        std::vector<std::string> block;
    };
    const Case cases[] = {
        {"stiffness", Run_Pile_Head_Stiffness_Analysis,
         {"**** Runtime Error No. 28 ****", "", "An error has occured in computing pile-head stiffness matrix.",
          "Either top deflection or the maximum change in deflection is not-a-number ",
          "after iteration 1 in the pile-head stiffness computations."}},
        {"pushover", Run_Pushover_Analysis,
         {"", "", "**** Runtime Error No. 28 ****", "", "An error has occured during pushover analysis.",
          "Either top deflection or maximum change in deflection is not-a-number ",
          "after iteration 1 for pushover analysis.", "", "The pushover analysis step is 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fill_Elastic_Pile_Model(Long_Pile());
        Channel_Capture capture;
        Run_Options.b_ComputeKmatrix = Run_Options.b_ComputePushover = true;
        Head_Stiffness_Control.i_StiffMode = 0;  // first step under a head shear
        Head_Stiffness_Control.n_StiffSteps = 1;
        Head_Stiffness_Control.KmatrixShear = std::nan("");
        Head_Stiffness_Control.KmatrixMoment = 100000.0;
        Pushover_Control.i_PushoverDist = 2;
        Pushover_Control.n_PushoverSteps = 1;
        Pushover_Control.PushoverUserY(1) = std::nan("");
        c.run();
        EXPECT_EQ(Run_State.i_ErrorFlag, 228);
        EXPECT_EQ(capture.Report(), c.block);
    }
}

TEST(Buckling, FreeHeadCapacityIsTheSquareRootOfKTimesEI) {
    const Elastic_Pile p = Long_Pile();
    Fill_Elastic_Pile_Model(p);
    Channel_Capture capture;
    const double critical = std::sqrt(p.Es() * p.EI());
    Run_Options.b_ComputePileBuckling = true;
    Buckling_Control_Data& b = Buckling_Control;
    b.i_BucklingHeadType = 0;
    b.n_BucklingTrials = 11;
    b.V_BucklingHead = 10000.0;
    b.P_BucklingMax = 0.6 * critical;
    Run_Buckling_Analysis();
    ASSERT_EQ(Run_State.i_ErrorFlag, 0);
    EXPECT_NEAR(1.0 / Study_Results.BucklingFitSlope, critical, 0.03 * critical);
    for (int i = 1; i <= 11; ++i) EXPECT_NEAR(Study_Results.P_BucklingTrial(i), 0.06 * critical * (i - 1), 1e-6 * critical);
}

// Every trial length from L0 down to 10 % of it: the finite free beam, tending to the
// rigid pile's 4 H / (k L) for the shortest.
TEST(PileLengthStudy, HeadDeflectionIsTheFiniteFreeBeamAtEveryLength) {
    const Elastic_Pile p = Long_Pile();
    Fill_Elastic_Pile_Model(p);
    Channel_Capture capture;
    Load_Cases.LoadTopYvsLength(1) = true;
    Run_Pile_Length_Study(1);
    ASSERT_EQ(Run_State.i_ErrorFlag, 0);
    const Study_Results_Data& r = Study_Results;
    ASSERT_EQ(r.n_LengthStudyPoints(1), 19);
    for (int i = 1; i <= 19; ++i) {
        const double length = (1.0 - 0.05 * (i - 1)) * p.length;
        EXPECT_NEAR(r.X_LengthStudy(i), length, 1e-9 * p.length);
        const double y0 = Free_Beam_Head_Deflection(p.Beta(), p.Es(), p.cond1, length);
        EXPECT_NEAR(r.Y_LengthStudy(i), y0, 0.01 * y0) << "length " << length;
    }
    const double rigid = 4.0 * p.cond1 / (p.Es() * r.X_LengthStudy(19));
    EXPECT_NEAR(r.Y_LengthStudy(19), rigid, 0.02 * rigid);
    EXPECT_EQ(Pile_Geometry.X_PileTip, p.length);
    EXPECT_EQ(Pile_Nodes.h_NodeSpacing, p.length / p.increments);
}

// The two head-value lines of the buckling and pile-length reports for every head type, in
// US units with a decimal point and in SI units with a decimal comma.
TEST(OptionalAnalyses, HeadValueLinesOfEveryHeadType) {
    struct Case {
        Head_Condition head;
        std::array<std::string, 2> us, si;
    };
    const Case cases[] = {
        {{1, 50000.0, -250000.0},
         {"Shear      =          50000. lbs", "Moment     =        -250000. in-lbs"},
         {"Shear      =          50000, kN", "Moment     =        -250000, m-kN"}},
        {{2, 50000.0, 0.0025},
         {"Shear      =          50000. lbs", "Slope      =         0.00250"},
         {"Shear      =          50000, kN", "Slope      =         0,00250"}},
        {{3, 50000.0, 1.5e9},
         {"Shear      =          50000. lbs", "Rot. Rest. =   1.5000000E+09 in-lbs/Radian"},
         {"Shear      =          50000, kN", "Rot. Rest. =   1,5000000E+09 m-kN/Radian"}},
        {{4, 0.25, 1000.0},
         {"Deflection =         0.25000 in", "Moment     =           1000. in-lbs"},
         {"Deflection =         0,25000 m", "Moment     =           1000, m-kN"}},
        {{5, -0.25, 0.0},
         {"Deflection =        -0.25000 in", "Slope      =         0.00000"},
         {"Deflection =        -0,25000 m", "Slope      =         0,00000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.head.type);
        {
            Channel_Capture capture;
            Set_Unit_Labels(k_USCS);
            EXPECT_EQ(Head_Value_Lines(c.head), c.us);
        }
        Channel_Capture capture(Decimal_Mark::Comma);
        Set_Unit_Labels(k_SI);
        EXPECT_EQ(Head_Value_Lines(c.head), c.si);
    }
}

}  // namespace
}  // namespace quarn_test
