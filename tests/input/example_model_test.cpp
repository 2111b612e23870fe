// The model after reading the example input files, field by field as a hand reading of
// the files gives them, and after the conversion to internal units.

#include <cmath>

#include <gtest/gtest.h>

#include "engine/model.h"
#include "input/unit_conversion.h"
#include "input_test_support.h"
#include "vod_run.h"

namespace quarn_test {
namespace {

using namespace quarn;

// One expected value of the model. Counts, codes and flags are cast to double so that a single
// list can hold them beside the real numbers.
struct Field {
    const char* name;
    double actual;
    double expected;
};

// The tolerance is relative for values above 1 and absolute below: 29000000 must agree within
// 0.029, 0.000491 within 1e-9. A mismatch is reported under the field's name and the remaining
// fields are still checked.
void Check_Fields(std::initializer_list<Field> fields) {
    for (const Field& f : fields)
        EXPECT_NEAR(f.actual, f.expected, 1e-9 * std::max(1.0, std::abs(f.expected))) << f.name;
}

// Returns a reference into the global model, not a copy, so a record fetched before a unit
// conversion shows the converted values afterwards.
const Section_Record& Section(int s) { return Pile_Sections.SectionRecord(s); }

TEST(ExampleModel, EveryBlockUSAsReadAndConverted) {
    // The file is read into global data. If that fails the test stops here, because the checks
    // below would compare whatever the globals held before.
    ASSERT_EQ(Read_Into_Model(Example_File("every_block_us.dat")), 0);
    const Run_Options_Data& o = Run_Options;
    const Soil_Profile_Data& soil = Soil_Profile;
    const Section_Record& s1 = Section(1);
    const Section_Record& s2 = Section(2);
    EXPECT_EQ(Run_Files.TitleLines(1).Trimmed(),
              "Every block of the input data file: cased drilled shaft in a layered profile");
    // The flags are joined into one condition, so a failure says that one of them is wrong but not
    // which.
    EXPECT_TRUE(o.b_CyclicLoading && o.b_UsePYModifiers && o.b_UseTipShear && o.b_DistLoadAllCases &&
                o.b_SoilMoveAllCases && o.b_ComputeKmatrix && o.b_ComputePushover && o.b_ComputePileBuckling &&
                o.b_Print_MPhi_Table);
    EXPECT_FALSE(o.b_UseLRFD || o.b_DistLoadPerCase || o.b_SoilMovePerCase || o.b_ComputeInteraction ||
                 o.b_PrintSummaryOnly || o.b_PrintNarrowReport);
    // Section 1 leaves the concrete tensile strength to the default, while section 2 gives its
    // own, checked below as 475. Section 2 also takes its bars from the section above, which is
    // why its bar count is expected to be 24 again.
    EXPECT_TRUE(s1.b_RebarInCircle && !s1.b_RebarSameAsAbove && s1.b_DefaultTensileStrength);
    EXPECT_TRUE(s2.b_RebarSameAsAbove && !s2.b_DefaultTensileStrength && s2.b_InputConcreteCurve);
    // The switch is kept per load case, so the two cases must differ.
    EXPECT_FALSE(Load_Cases.LoadTopYvsLength(1));
    EXPECT_TRUE(Load_Cases.LoadTopYvsLength(2));
    // Half the diameter less half a bar and the cover: (48 - 1.27) / 2 - 4 = 19.365.
    const double R = (48.0 - 1.27) / 2.0 - 4.0;  // radius of the bar circle of section 1 (in)
    // Lengths along the pile are still in feet here, section dimensions in inches. The tip is the
    // sum of the section lengths, 20 + 40 = 60. Each section has two summary entries, top and
    // bottom, so entries 3 and 4 are section 2 at 20 and 60. Layers likewise own two profile
    // points: point 5 is the top of layer 3, point 8 the bottom of layer 4. Slope angles are
    // already radians. The distance between bars 1 and 2 is the chord of a 1.27 arc, slightly
    // under 1.27.
    Check_Fields({
        {"IUNITS", double(o.IUNITS), 1}, {"i_Analysis_Type", double(o.i_Analysis_Type), 3},
        {"NumberOfCycles", o.NumberOfCycles, 100}, {"n_PileIncrements", double(o.n_PileIncrements), 120},
        {"IterationsLimit", double(o.IterationsLimit), 200}, {"MaxDeflectionLimit", o.MaxDeflectionLimit, 50},
        {"ConvergenceTolerance", o.ConvergenceTolerance, 0.00001}, {"b_Print_pyCurves", double(o.b_Print_pyCurves), 1},
        {"ReportPrintIncrement", double(o.ReportPrintIncrement), 5},
        {"n_Sections", double(Pile_Sections.n_Sections), 2},
        {"type 1", double(s1.i_PileSectionType), 2}, {"length 1", s1.SectionLength, 20},
        {"diameter 1", s1.PileDiameter, 48}, {"casing t", s1.CasingThickness, 0.5}, {"casing fy", s1.CasingFy, 36000},
        {"casing E", s1.CasingE, 29000000}, {"fc 1", s1.ConcreteFc, 4000}, {"aggregate 1", s1.MaxAggregateSize, 0.75},
        {"rebar fy", s1.RebarFy, 60000}, {"bundles", double(s1.n_BarBundles), 12},
        {"per bundle", double(s1.n_BarsPerBundle), 2}, {"NumBars 1", double(s1.NumBars), 24},
        {"bar diameter", s1.BarDiameter(24), 1.27}, {"bar area", s1.BarArea(24), 1.27}, {"cover 1", s1.RebarCover, 4},
        {"bar 1 radius", std::hypot(s1.BarX(1), s1.BarY(1)), R}, {"bar 24 radius", std::hypot(s1.BarX(24), s1.BarY(24)), R},
        {"bars 1, 2 apart", std::hypot(s1.BarX(2) - s1.BarX(1), s1.BarY(2) - s1.BarY(1)),
         2.0 * R * std::sin(1.27 / (2.0 * R))},
        {"bar 1 y", s1.BarY(1), -s1.BarY(2)},
        {"type 2", double(s2.i_PileSectionType), 1}, {"length 2", s2.SectionLength, 40}, {"fr 2", s2.ConcreteFr, 475},
        {"curve points", double(s2.n_ConcCurvePoints), 4}, {"curve strain 3", s2.ConcCurveStrain(3), 0.002},
        {"curve stress 3", s2.ConcCurveStress(3), 4000}, {"cover 2", s2.RebarCover, 3.5},
        {"NumBars 2", double(s2.NumBars), 24}, {"top 2", s2.XSectionTop, 20}, {"bottom 2", s2.XSectionBottom, 60},
        {"X_PileTip", Pile_Geometry.X_PileTip, 60}, {"NumSectionEnds", double(Pile_Geometry.NumSectionEnds), 4},
        {"summary depth 3", Pile_Geometry.SectionSummary(3, 1), 20},
        {"summary depth 4", Pile_Geometry.SectionSummary(4, 1), 60},
        {"summary width 4", Pile_Geometry.SectionSummary(4, 2), 48},
        {"layers", double(soil.i_Number_of_Layers), 4}, {"points", double(soil.n_ProfilePoints), 8},
        {"code 3", double(soil.i_SoilLayer_py_Type(3)), 10}, {"code 4", double(soil.i_SoilLayer_py_Type(4)), 17},
        {"gamma 1", soil.Gamma_ProfilePoint(1), 57.6}, {"c 2", soil.c_ProfilePoint(2), 1500},
        {"e50 2", soil.E50_ProfilePoint(2), 0.005}, {"k top 1", soil.kLayerTop(1), 500},
        {"phi 4", soil.Phi_ProfilePoint(4), 36}, {"k bottom 2", soil.kLayerBottom(2), 125},
        {"qu rock 6", soil.c_ProfilePoint(6), 1000}, {"rock modulus", soil.kLayerBottom(3), 60000},
        {"RQD 5", soil.RQD_ProfilePoint(5), 50}, {"krm 6", soil.krm_ProfilePoint(6), 0.0005},
        {"depth point 5", soil.X_ProfilePoint(5), 30}, {"unit weight depth 8", soil.X_UnitWeightPoint(8), 70},
        {"layer 4 bottom", soil.XLayerBottom(4), 70}, {"user points 7", double(User_py_Curves.n_UserPYPoints(7)), 3},
        {"user y 7,2", User_py_Curves.UserPY_y(7, 2), 0.5}, {"user p 8,3", User_py_Curves.UserPY_p(8, 3), 5000},
        {"user depth 7", User_py_Curves.UserPY_p(7, 0), 45}, {"user depth 8", User_py_Curves.UserPY_p(8, 0), 70},
        {"tip shear points", double(Tip_Shear_Curve.n_TipShearPts), 3},
        {"tip shear 3", Tip_Shear_Curve.TipShearValue2(3), 40000},
        {"ground slope", Pile_Geometry.GroundSlopeAngle, 5.0 * 3.141592653589793 / 180.0},
        {"effective slope", Pile_Geometry.EffectiveSlopeAngle, 3.0 * 3.141592653589793 / 180.0},
        {"p-y rows", double(py_Modifiers.n_pyModRows), 2}, {"p-y depth 2", py_Modifiers.X_pyMod(2), 70},
        {"p-mult 1", py_Modifiers.pMult_pyMod(1), 0.8},
        {"load cases", double(Load_Cases.n_LoadCases), 2}, {"type 2 case", double(Load_Cases.i_LoadType(2)), 2},
        {"shear 1", Load_Cases.LoadCond1(1), 50000}, {"axial 2", Load_Cases.LoadAxial(2), 200000},
        {"load points", double(Distributed_Loads.NumDistLoadPoints(0)), 2},
        {"load depth 2 (ft read, in stored)", Distributed_Loads.DistLoadDepth(2, 0), 120},
        {"load 1", Distributed_Loads.DistLoadValue(1, 0), 20},
        {"movement points", double(Soil_Movement.n_SoilMovementPoints(0)), 2},
        {"movement depth 2", Soil_Movement.X_SoilMovementProfile(2, 0), 20},
        {"movement 1", Soil_Movement.Y_SoilMovementProfile(1, 0), 1.0},
        {"printed depths", double(Printed_py_Depths.n_pyOutputDepths), 3},
        {"printed depth 1", Printed_py_Depths.PrintedPYRecord(1).Depth, 5},
        {"printed depth 3", Printed_py_Depths.PrintedPYRecord(3).Depth, 20},
        {"stiffness steps", double(Head_Stiffness_Control.n_StiffSteps), 10},
        {"pushover dist", double(Pushover_Control.i_PushoverDist), 1},
        {"pushover max", Pushover_Control.PushoverMaxY, 5}, {"pushover min", Pushover_Control.PushoverMinY, 0.1},
        {"pushover thrust", Pushover_Control.PushoverThrust, 200000},
        {"buckling trials", double(Buckling_Control.n_BucklingTrials), 10},
        {"buckling V", Buckling_Control.V_BucklingHead, 50000}, {"buckling P", Buckling_Control.P_BucklingMax, 4000000},
        {"thrusts", double(MPhi_Tables.n_Thrusts), 1}, {"thrust 1 (kips)", MPhi_Tables.ThrustList(1), 200},
    });

    // The converter does its work only while this flag is false, so it is cleared to make sure
    // that the next call converts.
    Run_State.b_UnitsConverted = false;
    Convert_Input_Units_US();
    // Depths grow by 12, so the tip goes from 60 ft to 720 in. Cohesion is divided by 144 (1500
    // becomes 10.417) and unit weight by 1728 (57.6 becomes 0.0333). Some values must stay as they
    // are: point 6 is rock, whose strength is already in psi although it shares the array with
    // cohesion, and the distributed load depth was turned into inches while reading, so converting
    // it here would give 1440 in place of 120.
    Check_Fields({
        {"X_PileTip", Pile_Geometry.X_PileTip, 720}, {"length 2", s2.SectionLength, 480},
        {"top 2", s2.XSectionTop, 240}, {"bottom 2", s2.XSectionBottom, 720},
        {"summary depth 3", Pile_Geometry.SectionSummary(3, 1), 240},
        {"summary depth 4", Pile_Geometry.SectionSummary(4, 1), 720},
        {"c 2 (psi)", soil.c_ProfilePoint(2), 1500.0 / 144.0}, {"gamma 1 (pci)", soil.Gamma_ProfilePoint(1), 57.6 / 1728.0},
        {"qu rock 6 stays psi", soil.c_ProfilePoint(6), 1000}, {"k top 1 stays pci", soil.kLayerTop(1), 500},
        {"depth point 5", soil.X_ProfilePoint(5), 360}, {"layer 4 bottom", soil.XLayerBottom(4), 840},
        {"unit weight depth 8", soil.X_UnitWeightPoint(8), 840}, {"user depth 7", User_py_Curves.UserPY_p(7, 0), 540},
        {"p-y depth 2", py_Modifiers.X_pyMod(2), 840}, {"movement depth 2", Soil_Movement.X_SoilMovementProfile(2, 0), 240},
        {"printed depth 3", Printed_py_Depths.PrintedPYRecord(3).Depth, 240},
        {"load depth 2 unchanged", Distributed_Loads.DistLoadDepth(2, 0), 120},
        {"section dimensions unchanged", s1.PileDiameter, 48},
    });
    // The first call has set the flag; a repeated conversion would turn 720 into 8640.
    Convert_Input_Units_US();  // a second call changes nothing
    EXPECT_DOUBLE_EQ(Pile_Geometry.X_PileTip, 720);
}

// Covers what the US example does not: load groups with factored combinations, a rectangular
// section with bars placed one by one, and a section with user-given bending curves.
TEST(ExampleModel, LRFDBarretteSIAsRead) {
    ASSERT_EQ(Read_Into_Model(Example_File("lrfd_barrette_si.dat")), 0);
    const Run_Options_Data& o = Run_Options;
    const Section_Record& s1 = Section(1);
    const Section_Record& s2 = Section(2);
    const LRFD_Combinations_Data& lc = LRFD_Combinations;
    EXPECT_TRUE(o.b_UseLRFD && o.b_PrintSummaryOnly && !o.b_Print_MPhi_Table);
    // The bending curves come as moment against curvature, so the stiffness is not read but
    // derived, as the list below checks.
    EXPECT_TRUE(s2.b_UserNonlinearBending && s2.b_MomentCurvatureInput && !s2.b_MomentEIInput);
    // Bar coordinates are taken from the file here, not from the circle layout.
    EXPECT_FALSE(s1.b_RebarInCircle);
    EXPECT_EQ(lc.ComboName(2).Trimmed(), "Service I");
    // Section dimensions are given in millimetres and stored in metres, so 900 becomes 0.9. For
    // the rectangular section PileDiameter holds the depth, 0.9, while the summary holds the
    // width, 0.6. Bending stiffness is moment over curvature, 300 / 0.002 = 150000. A shear
    // resistance factor given as 0 is replaced by 0.75. In LG_HMP the first index is the group and
    // the second picks shear, moment or axial load; in LG_DistLoad the order is point, group, then
    // depth or load.
    Check_Fields({
        {"IUNITS", double(o.IUNITS), 2}, {"MaxDeflectionLimit", o.MaxDeflectionLimit, 2.54},
        {"ConvergenceTolerance", o.ConvergenceTolerance, 2.54E-7},
        {"type 1", double(s1.i_PileSectionType), 0}, {"depth (mm read)", s1.SectionDepth, 0.9},
        {"width", s1.SectionWidth, 0.6}, {"PileDiameter = depth", s1.PileDiameter, 0.9},
        {"fc", s1.ConcreteFc, 30000}, {"aggregate", s1.MaxAggregateSize, 0.02}, {"bars", double(s1.NumBars), 10},
        {"rebar E", s1.RebarE, 200000000}, {"size code 1", double(s1.i_BarSizeCode(1)), 25},
        {"bar diameter 1", s1.BarDiameter(1), 0.025}, {"bar area 1", s1.BarArea(1), 0.000491},
        {"bar x 1", s1.BarX(1), -0.2125}, {"bar y 1", s1.BarY(1), 0.3625}, {"bar y 10", s1.BarY(10), -0.3625},
        {"type 2", double(s2.i_PileSectionType), 13}, {"diameter 2", s2.PileDiameter, 0.6},
        {"curves", double(s2.n_UserMEI_Thrusts), 2}, {"thrust 2", s2.UserMEI_Thrust(2), 3000},
        {"points 1", double(s2.n_UserMEI_Points(1)), 3}, {"moment 2,1", s2.UserMEI_Moment(2, 1), 300},
        {"curvature 2,1", s2.UserMEI_Curvature(2, 1), 0.002}, {"EI 2,1 = M / curvature", s2.UserMEI_EI(2, 1), 150000},
        {"top 2", s2.XSectionTop, 15}, {"bottom 2", s2.XSectionBottom, 25}, {"X_PileTip", Pile_Geometry.X_PileTip, 25},
        {"summary width 1", Pile_Geometry.SectionSummary(1, 2), 0.6},
        {"summary width 3", Pile_Geometry.SectionSummary(3, 2), 0.6},
        {"c 1", Soil_Profile.c_ProfilePoint(1), 20}, {"gamma 3", Soil_Profile.Gamma_ProfilePoint(3), 9},
        {"phi 3", Soil_Profile.Phi_ProfilePoint(3), 33}, {"k top 2", Soil_Profile.kLayerTop(2), 16000},
        {"groups", double(LRFD_Load_Groups.n_LoadGroups), 3}, {"type 3", double(LRFD_Load_Groups.LG_Type(3)), 5},
        {"moment 2", LRFD_Load_Groups.LG_HMP(2, 2), 50}, {"axial 1", LRFD_Load_Groups.LG_HMP(1, 3), 3000},
        {"group points 3", double(LRFD_Load_Groups.LG_nDistPts(3)), 2},
        {"group depth 3,2 (m)", LRFD_Load_Groups.LG_DistLoad(2, 3, 1), 5},
        {"group load 3,1", LRFD_Load_Groups.LG_DistLoad(1, 3, 2), 10},
        {"combinations", double(lc.n_Combos), 2}, {"LL factor 1", lc.ComboFactors(2, 1), 1.75},
        {"W factor 2", lc.ComboFactors(5, 2), 1.0}, {"moment factor 1", lc.ComboMRf(1), 0.9},
        {"shear factor 2 (0 given)", lc.ComboVRf(2), 0.75},
        {"thrusts", double(MPhi_Tables.n_Thrusts), 3}, {"thrust 1", MPhi_Tables.ThrustList(1), 0},
        {"thrust 2", MPhi_Tables.ThrustList(2), 800}, {"thrust 3", MPhi_Tables.ThrustList(3), 3000},
    });
    // Set by hand to mark the model as converted, so that both converters have to leave it alone.
    Run_State.b_UnitsConverted = true;
    Convert_Input_Units_SI();
    Convert_Input_Units_US();  // already in internal units: nothing happens
    // The US call is the one that would show here: scaling by 12 would move the tip from 25 to
    // 300.
    EXPECT_DOUBLE_EQ(Pile_Geometry.X_PileTip, 25);
    EXPECT_DOUBLE_EQ(s2.XSectionBottom, 25);
}

// Every example reads without error and runs to a normal end; the run-message file holds
// the progress lines of its blocks in file order.
TEST(ExampleModel, ExamplesRunNormally) {
    for (const char* name : {"shaft_elastic_us.dat", "shaft_rebar_si.dat", "prestressed_ei_only_us.dat",
                             "every_block_us.dat", "lrfd_barrette_si.dat", "rock_socket_si.dat"}) {
        // Adds the file name to a failure message, since the checks in the loop are the same for
        // each example.
        SCOPED_TRACE(name);
        const Vod_Run run = Run_Vod(Example_File(name));
        // A failed run does not end the loop, so the other examples are still tried.
        EXPECT_EQ(run.status, 0);
        // An empty result means that the closing message was not found in the run-message file.
        // The exit status is checked separately, so a run has to pass on both counts.
        EXPECT_FALSE(Lines_From(run.messages, "The analysis ended normally. ", 1).empty());
    }
    const Vod_Run run = Run_Vod(Example_File("every_block_us.dat"));
    // The expected block is continuous, from the opening line to the completion line, with the
    // blank second line included. The three section lines (section, concrete, rebar) appear once
    // per section, and section 2 has a rebar line even though it reuses the bars of section 1. A
    // progress line added, dropped or moved in the reader has to be matched here.
    const Lines progress = {"Input of data begun", "", "Reading title data", "Reading analysis options",
                            "Reading section properties for Section 1", "Reading concrete property data for Section 1",
                            "Reading rebar property data for Section 1", "Reading section properties for Section 2",
                            "Reading concrete property data for Section 2", "Reading rebar property data for Section 2",
                            "Reading soil layering data", "Reading tip shear data",
                            "Reading pile batter and ground slope angles", "Reading p-y multiplier data",
                            "Reading pile head loading data", "Reading soil movement data",
                            "Reading p-y output depths and optional y-values data", "Reading of input data completed"};
    // The first entry marks where to start and the list's own length says how many lines to take,
    // so extending the list needs no other change. Text before and after the block is not
    // compared.
    EXPECT_EQ(Lines_From(run.messages, progress[0], progress.size()), progress);
}

}  // namespace
}  // namespace quarn_test
