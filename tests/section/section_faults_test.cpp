// Faults of the section analysis that it mends: stale prestress, bars outside the section,
// thrust lists, user curves, empty tables, values that make the laws divide by zero, the
// neutral-axis search and the curve lookup.

#include <cmath>
#include <cstdio>
#include <limits>

#include <gtest/gtest.h>

#include "engine/codes.h"
#include "engine/model.h"
#include "input/thrust_list.h"
#include "section/neutral_axis.h"
#include "section/section_work.h"
#include "section_run.h"

using namespace quarn;

namespace quarn_test {
namespace {

// The moment-curvature tables of section s under thrust t.
struct Curve {
    std::vector<double> moment, ei, curvature;
    bool operator==(const Curve&) const = default;
};
Curve Curve_Of(int s, int t) {
    Curve c;
    for (int k = 1; k <= MPhi_Tables.n_MPhiPoints(s, t); ++k) {
        c.moment.push_back(MPhi_Tables.MPhi_Moment(s, t, k));
        c.ei.push_back(MPhi_Tables.MPhi_EI(s, t, k));
        c.curvature.push_back(MPhi_Tables.MPhi_Curvature(s, t, k));
    }
    return c;
}

TEST(SectionFaults, ReinforcedSectionAfterPrestressedOneIsNotShifted) {
    Start_Section_Run(k_USCS, k_AnalysisEIOnly);
    Set_Thrusts({0.0, 50.0});
    Drilled_Shaft(1, 30.0, 8, 11.5);
    ASSERT_TRUE(Analyse_Sections());
    Finish_Section_Run();
    const Curve alone = Curve_Of(1, 2);
    Start_Section_Run(k_USCS, k_AnalysisEIOnly);
    Set_Thrusts({0.0, 50.0});
    Square_Prestressed_Pile(1);
    Drilled_Shaft(2, 30.0, 8, 11.5);
    ASSERT_TRUE(Analyse_Sections());
    Finish_Section_Run();
    EXPECT_EQ(Section_Work.PrestressStrainConcrete, 0.0);
    EXPECT_EQ(Curve_Of(2, 2), alone);
}

TEST(SectionFaults, BarOutsideTheSectionStopsWithInputError74) {
    Start_Section_Run(k_USCS, k_AnalysisEIOnly);
    Set_Thrusts({0.0});
    Rectangular_Section(1, 12.0, 24.0, {{0.0, -9.5}, {0.0, 11.6}});
    EXPECT_FALSE(Analyse_Sections());
    const Section_Output out = Finish_Section_Run();
    EXPECT_EQ(Run_State.i_ErrorFlag, 174);
    const Lines block = {"**** Input Data Error No. 74 ****", "",
                         "Problem:  Bar 2 of pile section 1 lies outside the concrete of the section.",
                         "Solution: Check the positions, the cover and the offset of the bars or strands.", "", "",
                         "Quarn ended prematurely due to input error number INP00074"};
    EXPECT_EQ(Block(out.report, block[0], block.size()), block);
    EXPECT_EQ(Block(out.messages, block[0], 4), Lines(block.begin(), block.begin() + 4));
}

TEST(SectionFaults, StrandsOutsideOctagonAreRefused) {
    Start_Section_Run(k_USCS, k_AnalysisEIOnly);
    Set_Thrusts({0.0});
    Section_Record& r = Square_Prestressed_Pile(1);
    r.i_PileSectionType = 9;  // octagon of width 14: its side x + y = 9.9 cuts a strand at (5, 5)
    r.BarX(5) = r.BarY(5) = 5.0;
    EXPECT_FALSE(Analyse_Sections());
    Finish_Section_Run();
    EXPECT_EQ(Run_State.i_ErrorFlag, 174);
}

// A bar or strand over the void of a hollow pile or the steel core of a cased shaft lies
// outside the concrete: the slices would take its area off concrete that is not there.
TEST(SectionFaults, BarsOverAVoidOrCoreAreRefused) {
    const struct {
        const char* problem;
        void (*make)();
    } cases[] = {
        // Octagon of width 14 with a void of 9.2: strand 2 at (0, -4.75), radius 0.25, reaches
        // 4.5 from the centre, inside the void's radius 4.6.
        {"Problem:  Strand 2 of pile section 1 lies outside the concrete of the section.",
         [] {
             Section_Record& r = Square_Prestressed_Pile(1);
             r.i_PileSectionType = 10;
             r.VoidDiameter = 9.2;
         }},
        // Core of 12 in: bar 1 of 1 in moved to (5, 0) overlaps it.
        {"Problem:  Bar 1 of pile section 1 lies outside the concrete of the section.",
         [] {
             Section_Record& r = Drilled_Shaft(1, 36.0, 8, 13.5);
             r.i_PileSectionType = 3;
             r.CasingThickness = 0.5;
             r.CasingFy = 36000.0;
             r.CasingE = 29e6;
             r.CoreDiameter = 12.0;
             r.CoreThickness = 0.5;
             r.CoreFy = 50000.0;
             r.CoreE = 29e6;
             r.b_FillCoreWithConcrete = true;
             r.BarX(1) = 5.0;
         }},
    };
    for (const auto& c : cases) {
        Start_Section_Run(k_USCS, k_AnalysisEIOnly);
        Set_Thrusts({0.0});
        c.make();
        EXPECT_FALSE(Analyse_Sections()) << c.problem;
        const Section_Output out = Finish_Section_Run();
        EXPECT_EQ(Run_State.i_ErrorFlag, 174) << c.problem;
        const Lines block = {"**** Input Data Error No. 74 ****", "", c.problem,
                             "Solution: Check the positions, the cover and the offset of the bars or strands."};
        EXPECT_EQ(Block(out.report, block[0], block.size()), block);
    }
}

// A thrust beyond the weak section's capacity is still analysed for the strong one; the
// weak one names it, with its capacity, and counts warning -359 once.
TEST(SectionFaults, EverySectionFiltersTheWholeThrustList) {
    Start_Section_Run(k_USCS, k_AnalysisEIOnly);
    Set_Thrusts({0.0, 1500.0});
    Drilled_Shaft(1, 18.0, 6, 6.5);   // capacity about 1200 kips
    Drilled_Shaft(2, 36.0, 12, 14.5); // capacity about 4000 kips
    ASSERT_TRUE(Analyse_Sections());
    const Section_Output out = Finish_Section_Run();
    EXPECT_GT(MPhi_Tables.n_MPhiPoints(1, 1), 0);
    EXPECT_EQ(MPhi_Tables.n_MPhiPoints(1, 2), 0);
    EXPECT_GT(MPhi_Tables.n_MPhiPoints(2, 1), 0);
    EXPECT_GT(MPhi_Tables.n_MPhiPoints(2, 2), 0);
    EXPECT_EQ(MPhi_Tables.n_Thrusts, 2);
    EXPECT_EQ(MPhi_Tables.ThrustList(2), 1500.0);
    char capacity[32];
    std::snprintf(capacity, sizeof capacity, "%15.3f", Pile_Sections.SectionRecord(1).AxialCapacity / 1000.0);
    const Lines skipped = {"**** Warning ****", "",
                           "An axial thrust load reaches the axial structural capacity of pile section 1 in compression:",
                           "          Axial thrust load                  =        1500.000 kips",
                           "          Nominal axial compressive capacity = " + std::string(capacity) + " kips",
                           "No moment-curvature table is computed for this axial thrust load."};
    EXPECT_EQ(Block(out.report, skipped[0], skipped.size()), skipped);
    EXPECT_EQ(Block(out.messages, skipped[0], skipped.size()), skipped);
    EXPECT_EQ(Warning_Log.WarnCount(359), 1);
    ASSERT_FALSE(out.plot.empty());
    EXPECT_EQ(out.plot[0], Plot_Line("    1", "Line 3d : Number of axial thrusts for EI-only computations"));
}

// The moment curves' thrusts serve their own section only: the shaft beside it has its tables
// at the run's thrusts, 0 to 20 kips, and a curve at 5000 kips, beyond the shaft's axial
// capacity of 2761 kips, concerns the shaft in nothing.
TEST(SectionFaults, UserCurveThrustsServeTheirOwnSectionOnly) {
    Start_Section_Run(k_USCS, k_AnalysisNonlinearEI);
    Set_Thrusts({0.0, 10.0, 20.0});
    Drilled_Shaft(1, 30.0, 8, 11.5);
    Section_Record& r = New_Section(2, 13);
    r.n_UserMEI_Thrusts = 2;
    for (int j = 1; j <= 2; ++j) {
        r.UserMEI_Thrust(j) = j == 1 ? 100000.0 : 5000000.0;
        r.n_UserMEI_Points(j) = 2;
        r.UserMEI_Moment(1, j) = 1e6;
        r.UserMEI_EI(1, j) = 1e10;
        r.UserMEI_Moment(2, j) = 2e6;
        r.UserMEI_EI(2, j) = 5e9;
    }
    ASSERT_TRUE(Analyse_Sections());
    Finish_Section_Run();
    EXPECT_EQ(MPhi_Tables.n_Thrusts, 3);
    EXPECT_EQ(MPhi_Tables.ThrustList(3), 20.0);
    for (int t = 1; t <= 3; ++t) EXPECT_GT(MPhi_Tables.n_MPhiPoints(1, t), 0) << t;
    EXPECT_EQ(fn_Section_Thrust_Count(2), 2);
    EXPECT_EQ(fn_Section_Thrust(2, 2), 5000.0);
    EXPECT_EQ(MPhi_Tables.n_MPhiPoints(2, 1), 149 / 2 * 2 + 1);
}

TEST(SectionFaults, UserCurveErrors) {
    struct Case {
        const char* name;
        void (*set)(Section_Record&);
        int code;
    };
    const Case cases[] = {
        {"no curve", [](Section_Record& r) { r.n_UserMEI_Thrusts = 0; }, 179},
        {"descending thrusts", [](Section_Record& r) { r.UserMEI_Thrust(2) = r.UserMEI_Thrust(1); }, 178},
        {"no points", [](Section_Record& r) { r.n_UserMEI_Points(2) = 0; }, 179},
        {"one point of zero moment", [](Section_Record& r) { r.n_UserMEI_Points(1) = 1, r.UserMEI_Moment(1, 1) = 0.0; }, 179},
        {"zero stiffness", [](Section_Record& r) { r.UserMEI_EI(2, 1) = 0.0; }, 179},
    };
    for (const Case& c : cases) {
        Start_Section_Run(k_USCS, k_AnalysisEIOnly);
        Section_Record& r = New_Section(1, 13);
        r.n_UserMEI_Thrusts = 2;
        for (int j = 1; j <= 2; ++j) {
            r.UserMEI_Thrust(j) = 1000.0 * j;
            r.n_UserMEI_Points(j) = 2;
            r.UserMEI_Moment(1, j) = 1e6, r.UserMEI_EI(1, j) = 1e10;
            r.UserMEI_Moment(2, j) = 2e6, r.UserMEI_EI(2, j) = 5e9;
        }
        c.set(r);
        EXPECT_FALSE(Analyse_Sections()) << c.name;
        Finish_Section_Run();
        EXPECT_EQ(Run_State.i_ErrorFlag, c.code) << c.name;
    }
}

// A run with section tables but no thrust stops, a bending-only run as a pile analysis;
// the solution names where that kind of run takes its thrusts from.
TEST(SectionFaults, RunWithoutThrustStops) {
    const struct {
        int analysis_type;
        Lines text;
    } cases[] = {{k_AnalysisNonlinearEI,
                  {"Problem:  The input data file has no LOADING block, or its LOADING block gives no",
                   "          load case, so the pile analysis has no load case to solve.",
                   "Solution: Give a LOADING block with the number of load cases (1 to 100) and the",
                   "          line of each load case."}},
                 {k_AnalysisEIOnly,
                  {"Problem:  No axial thrust is given for the bending stiffness of the pile sections.",
                   "Solution: Give at least one axial thrust in the AXIAL THRUST LOADS block."}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.analysis_type);
        Start_Section_Run(k_USCS, c.analysis_type);
        Drilled_Shaft(1, 30.0, 8, 11.5);
        EXPECT_FALSE(Analyse_Sections());
        const Section_Output out = Finish_Section_Run();
        EXPECT_EQ(Run_State.i_ErrorFlag, 190);
        Lines block = {"**** Input Data Error No. 90 ****", ""};
        block.insert(block.end(), c.text.begin(), c.text.end());
        EXPECT_EQ(Block(out.report, block[0], block.size()), block);
        EXPECT_EQ(Block(out.messages, block[0], block.size()), block);
    }
}

// Values the laws divide by, and parts that do not fit, stop at the driver's entry.
TEST(SectionFaults, ValuesThatWouldDivideByZero) {
    struct Case {
        const char* problem;
        void (*set)();
        int code;
    };
    const Case cases[] = {
        {"Problem:  The compressive strength of concrete of pile section 1 is zero or negative.",
         [] { Drilled_Shaft(1, 30.0, 8, 11.5).ConcreteFc = 0.0; }, 173},
        {"Problem:  The diameter of pile section 1 is zero or negative.", [] { Drilled_Shaft(1, -30.0, 0, 0.0); }, 173},
        {"Problem:  The area of bar 3 of pile section 1 is zero or negative.",
         [] { Drilled_Shaft(1, 30.0, 8, 11.5).BarArea(3) = 0.0; }, 173},
        {"Problem:  The wall thickness of the pipe of pile section 1 is zero or negative.",
         [] { Steel_Pipe(1, 24.0, 0.0, 36000.0, 29e6); }, 173},
        {"Problem:  The wall thickness of the pipe of pile section 1 is not less than half its diameter.",
         [] { Steel_Pipe(1, 24.0, 12.0, 36000.0, 29e6); }, 176},
        {"Problem:  The yield stress of the pipe of pile section 1 is zero or negative.",
         [] { Steel_Pipe(1, 24.0, 0.5, 0.0, 29e6); }, 173},
        {"Problem:  The moment of inertia at the top of pile section 1 is zero or negative.",
         [] { New_Section(1, 11).El_Modulus = 29e6; }, 173},
        {"Problem:  The plastic moment capacity of pile section 1 is zero or negative.",
         [] {
             Section_Record& r = New_Section(1, 12);
             r.El_Modulus = 29e6, r.El_InertiaTop = 1000.0, r.i_ElasticShape = 4;
         },
         180},
        {"Problem:  Pile section 1 has the section type 14, whose bending properties cannot be computed.",
         [] { New_Section(1, 14); }, 191},
        {"Problem:  The strand type of pile section 1 is 6; strand types are 0 to 5.",
         [] { Square_Prestressed_Pile(1).i_StrandType = 6; }, 192},
        {"Problem:  The corner chamfer of pile section 1 is not less than half the pile width.",
         [] { Square_Prestressed_Pile(1).CornerChamfer = 7.0; }, 176},
        // Width 14, chamfer 6: the chamfer faces lie (14 - 6) / sqrt(2) = 5.66 from the centre,
        // inside the void's radius 5.75; four strands on the flats at 6.5 clear both.
        {"Problem:  The void of pile section 1 does not fit inside the section.",
         [] {
             Section_Record& r = Square_Prestressed_Pile(1);
             r.i_PileSectionType = 8;
             r.CornerChamfer = 6.0;
             r.VoidDiameter = 11.5;
             r.n_Strands = 4;
             const double xs[4] = {0.0, 6.5, 0.0, -6.5}, ys[4] = {-6.5, 0.0, 6.5, 0.0};
             for (int i = 1; i <= 4; ++i) r.BarX(i) = xs[i - 1], r.BarY(i) = ys[i - 1];
         },
         176},
    };
    for (const Case& c : cases) {
        Start_Section_Run(k_USCS, k_AnalysisEIOnly);
        Set_Thrusts({0.0});
        c.set();
        EXPECT_FALSE(Analyse_Sections()) << c.problem;
        const Section_Output out = Finish_Section_Run();
        EXPECT_EQ(Run_State.i_ErrorFlag, c.code) << c.problem;
        EXPECT_EQ(Block(out.report, c.problem, 1), Lines{c.problem});
    }
}

TEST(SectionFaults, MoreBarsThanASectionHolds) {
    Start_Section_Run(k_USCS, k_AnalysisEIOnly);
    Set_Thrusts({0.0});
    Drilled_Shaft(1, 30.0, 8, 11.5).NumBars = 301;
    EXPECT_FALSE(Analyse_Sections());
    const Section_Output out = Finish_Section_Run();
    EXPECT_EQ(Run_State.i_ErrorFlag, 177);
    const Lines lines = {"  Error in Compute_Rebar_Slice_Areas - NumBars out of valid range = 301 (more than 300 bars)"};
    EXPECT_EQ(Block(out.report, lines[0], 1), lines);
    const Lines problem = {"Problem:  Pile section 1 has 301 bars; a section holds at most 300."};
    EXPECT_EQ(Block(out.report, problem[0], 1), problem);
}

// A thrust that is not a number never converges: runtime error 16.
TEST(SectionFaults, NotANumberInTheSearchIsRuntimeError16) {
    Start_Section_Run(k_USCS, k_AnalysisNonlinearEI);
    Set_Thrusts({std::numeric_limits<double>::quiet_NaN()});
    Drilled_Shaft(1, 30.0, 8, 11.5);
    EXPECT_FALSE(Analyse_Sections());
    const Section_Output out = Finish_Section_Run();
    EXPECT_EQ(Run_State.i_ErrorFlag, 216);
    const Lines block = {"**** Runtime Error No. 16 ****", "",
                         "The axial force of the section is not a number at a trial neutral-axis depth.",
                         "Convergence for location of neutral axis is not possible."};
    EXPECT_EQ(Block(out.report, block[0], block.size()), block);
}

// A thrust beyond what the section can carry leaves a residual that no depth removes; once
// every fibre has yielded the slope is flat and the steps are tiny, which is no convergence.
TEST(SectionFaults, SmallStepWithLargeResidualIsNoConvergence) {
    Start_Section_Run(k_USCS, k_AnalysisEIOnly);
    Set_Thrusts({0.0});
    Steel_Pipe(1, 24.0, 0.5, 50000.0, 29e6);
    ASSERT_TRUE(Analyse_Sections());
    Section_Work_Data& w = Section_Work;
    w.P_CurveThrust(1) = 2.0 * w.Cur_AxialCapacity;
    w.i_Thrust = w.i_Curv = 1;
    w.c_NA_Prev = 0.5 * w.D_Section;
    Find_Neutral_Axis(1);
    const Section_Output out = Finish_Section_Run();
    EXPECT_EQ(Run_State.i_ErrorFlag, 216);
    const Lines block = {"**** Runtime Error No. 16 ****", "", "Location of neutral axis was not found within 1,000 iterations.",
                         "Convergence for location of neutral axis is not possible."};
    EXPECT_EQ(Block(out.report, block[0], block.size()), block);
}

// Load case 1 carries the larger thrust, the second of the list: the error names the case.
TEST(SectionFaults, PipeAtItsAxialCapacityHasNoCurve) {
    Start_Section_Run(k_USCS, k_AnalysisNonlinearEI);
    const double capacity = 50.0 * (0.25 * M_PI * 24.0 * 24.0 - 0.25 * M_PI * 23.0 * 23.0);  // Fy A, as computed
    Load_Cases.n_LoadCases = 2;
    Load_Cases.LoadAxial(1) = capacity * 1000.0;  // lb
    Sort_Axial_Thrust_List();
    ASSERT_EQ(MPhi_Tables.ThrustList(2), capacity);
    Steel_Pipe(1, 24.0, 0.5, 50000.0, 29e6);
    EXPECT_FALSE(Analyse_Sections());
    const Section_Output out = Finish_Section_Run();
    EXPECT_EQ(Run_State.i_ErrorFlag, 224);
    const Lines block = {"**** Runtime Error No. 24 ****", "",
                         "Problem:  The axial thrust load for load case no. 1 exceeds the axial structural capacity in compression."};
    EXPECT_EQ(Block(out.report, block[0], block.size()), block);
}

TEST(SectionFaults, CurveLookupInterpolatesTheLastInterval) {
    Clear_Model();
    Curve_Table x{}, y{};
    const double xs[3] = {1.0, 2.0, 4.0}, ys[3] = {10.0, 20.0, 60.0};
    for (int i = 1; i <= 3; ++i) x(i, 1) = xs[i - 1], y(i, 1) = ys[i - 1];
    const struct {
        double at, value;
        int n;
    } cases[] = {{3.0, 40.0, 3}, {4.0, 60.0, 3}, {5.0, 60.0, 3}, {1.5, 15.0, 3}, {0.0, 0.0, 3}, {1.5, 15.0, 2}, {9.0, 10.0, 1}};
    for (const auto& c : cases) {
        double result = -1.0;
        Interp_Section_Curve(1, c.at, result, x, y, c.n);
        EXPECT_DOUBLE_EQ(result, c.value) << c.at << " " << c.n;
    }
    x(2, 1) = 1.0;  // equal abscissae
    double result = -1.0;
    Interp_Section_Curve(1, 1.0, result, x, y, 3);
    EXPECT_TRUE(std::isfinite(result));
}

}  // namespace
}  // namespace quarn_test
