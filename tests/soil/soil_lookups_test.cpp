// Soil values at a depth: strength with its interface rules and errors, the friction
// angle family, and the averages from the ground surface down.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model.h"
#include "engine/report_primitives.h"
#include "lookup_fixture.h"
#include "soil/soil_lookups.h"
#include "soil_profile_builder.h"
#include "support/channel_capture.h"
#include "vod_run.h"

namespace quarn_test {
namespace {

using namespace quarn;

// Criterion codes that Fill_Soil_Layers stores as each layer's type. The strength at an interface
// depends on the pair of codes above and below it, so a changed code changes which rule a row
// exercises.
constexpr int k_SoftClay = 1, k_Sand = 6, k_WeakRock = 10, k_Piedmont = 12, k_CementedSilt = 15, k_ElasticSG = 16,
              k_UserCurves = 17, k_FrozenSoil = 18;

// The lookups read the global model and also write to it: the error flag in Run_State and the
// layer position in Current_py_Params. A check of either must therefore follow the lookup it
// belongs to, before the next call overwrites it.
class SoilLookup : public Lookup_Test {};

TEST_F(SoilLookup, StrengthAtAnInterfaceFollowsTheSoilClasses) {
    // Each layer has one strength over its whole thickness, upper or lower, so the value expected
    // at the interface shows which side was taken or how the two were combined.
    struct Row {
        const char* name;
        int above, below;
        double upper, lower, expected;
    };
    // A cohesive layer beats a cohesionless one, two sands give 0 even with 3 and 4 entered, and
    // two clays give the mean (10 + 20) / 2 = 15. Clay with rock is not the plain mean 505: the
    // clay counts twice, (2 x 10 + 1000) / 2 = 510, in either order. Next to Piedmont soil the
    // neighbour's value is expected, so the 9 is not taken.
    const Row rows[] = {
        {"clay over sand", k_SoftClay, k_Sand, 10.0, 0.0, 10.0},
        {"sand over clay", k_Sand, k_SoftClay, 0.0, 12.0, 12.0},
        {"sand over sand", k_Sand, k_Sand, 3.0, 4.0, 0.0},
        {"clay over clay", k_SoftClay, k_SoftClay, 10.0, 20.0, 15.0},
        {"clay over rock", k_SoftClay, k_WeakRock, 10.0, 1000.0, 510.0},
        {"rock over clay", k_WeakRock, k_SoftClay, 1000.0, 10.0, 510.0},
        {"elastic subgrade over clay", k_ElasticSG, k_SoftClay, 0.0, 9.0, 9.0},
        {"clay over Piedmont soil", k_SoftClay, k_Piedmont, 3.0, 9.0, 3.0},
        {"Piedmont soil over clay", k_Piedmont, k_SoftClay, 9.0, 3.0, 3.0},
        {"Piedmont soil over sand", k_Piedmont, k_Sand, 9.0, 0.0, 0.0},
        // User-input curves and an elastic subgrade have no strength of their own: a
        // cohesionless layer, a cemented silt without cohesion too, keeps its value.
        {"sand over user curves", k_Sand, k_UserCurves, 3.0, 7.0, 3.0},
        {"user curves over sand", k_UserCurves, k_Sand, 7.0, 3.0, 3.0},
        {"sand over elastic subgrade", k_Sand, k_ElasticSG, 3.0, 7.0, 3.0},
        {"elastic subgrade over sand", k_ElasticSG, k_Sand, 7.0, 3.0, 3.0},
        {"user curves over silt without cohesion", k_UserCurves, k_CementedSilt, 7.0, 0.0, 0.0},
        {"silt without cohesion over elastic subgrade", k_CementedSilt, k_ElasticSG, 0.0, 7.0, 0.0},
        {"user curves over silt with cohesion", k_UserCurves, k_CementedSilt, 7.0, 2.0, 2.0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Soil points 2 and 3 both lie at 120, one with the upper layer's value and one with the
        // lower's; this doubled depth is the interface.
        Fill_Soil_Layers({{r.above, 0.0, 120.0, r.upper, r.upper}, {r.below, 120.0, 240.0, r.lower, r.lower}});
        EXPECT_DOUBLE_EQ(fn_c(120.0), r.expected);
        // fn_c leaves b_AtNode set when the depth falls on an interface. The lookup at 60 must
        // clear it again, or the flag of the previous depth would carry over.
        EXPECT_TRUE(Current_py_Params.b_AtNode);
        // Inside a layer the interface rule must not act: sand over sand reads its own 3 here,
        // though it gives 0 at 120.
        EXPECT_DOUBLE_EQ(fn_c(60.0), r.upper);
        EXPECT_FALSE(Current_py_Params.b_AtNode);
        EXPECT_EQ(Run_State.i_ErrorFlag, 0);
    }
}

TEST_F(SoilLookup, StrengthAtTheTipOnAnInterfaceIsTheUpperValue) {
    Fill_Soil_Layers({{k_Sand, 0.0, 120.0, 3.0, 3.0}, {k_Piedmont, 120.0, 240.0, 9.0, 9.0}});
    // With the tip exactly on the interface the lower layer plays no part: the result is the
    // sand's 3, neither the 9 below nor the mean 6.
    Pile_Geometry.X_PileTip = 120.0;
    EXPECT_DOUBLE_EQ(fn_c(120.0), 3.0);
    EXPECT_EQ(Run_State.i_ErrorFlag, 0);
}

// Frozen soil, which the reader refuses, has no strength rule: the block prints the depth
// in the run's units, inches and feet or metres (the strength lookup of massive rock
// its depth in inches or metres).
TEST(SoilLookupErrors, FrozenSoilInterfaceHasNoStrengthRule) {
    // The same interface in both unit systems. In US units fn_c prints 120 in also as 120 / 12 =
    // 10 ft, while the rock lookup prints one depth in exponent form.
    const struct {
        int units;
        double depth;  // in; m
        const char* depth_line;
        const char* rock_depth_line;
    } cases[] = {{k_USCS, 120.0, "X depth value for f(c) = 120.00 inches =  10.00 ft", " X value for f(qu) = 1.2000000E+02 in"},
                 {k_SI, 3.0, "X depth value for f(c) =   3.00 m", " X value for f(qu) = 3.0000000E+00 m"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.depth_line);
        // These cases run without the fixture, so each one clears the model and sets units and
        // labels itself; otherwise the second case would start from the first one's state.
        Clear_Model();
        Run_Options.IUNITS = c.units;
        Set_Unit_Labels(c.units);
        // The tip is put far below the interface, so the rule for a tip on an interface, which
        // takes the upper value, cannot hide the error.
        Pile_Geometry.X_PileTip = 10.0 * c.depth;
        Channel_Capture capture;
        Fill_Soil_Layers({{k_SoftClay, 0.0, c.depth, 3.0, 3.0}, {k_FrozenSoil, c.depth, 2.0 * c.depth, 9.0, 9.0}});
        EXPECT_DOUBLE_EQ(fn_c(c.depth), 0.0);
        // The flag is the printed number plus 200 for a runtime error, here 30. Input errors in
        // the tests below add 100, so No. 5 sets 105.
        EXPECT_EQ(Run_State.i_ErrorFlag, 230);
        const std::vector<std::string> block = {" ***** Runtime Error No. 30 *****",
                                                "",
                                                "Error in fn_c, please report by email to the Quarn support team",
                                                "",
                                                c.depth_line,
                                                "Soil types: 1 = cohesive, 2 = cohesionless, 3 = rock, 4 = user input p-y curve)",
                                                "Soil type above        = 1 = SoftClay  ",
                                                "Soil type below        = 0 = Frz Soil  "};
        // Both lookups raise the same code, so the flag is reset to prove that the second 230
        // comes from the rock strength lookup and was not left by fn_c.
        Run_State.i_ErrorFlag = 0;
        EXPECT_DOUBLE_EQ(fn_HB_qu_at_Depth_X(c.depth), 0.0);
        EXPECT_EQ(Run_State.i_ErrorFlag, 230);
        // The report is read once, after both lookups, and must hold the output of each.
        const std::vector<std::string> report = capture.Report();
        EXPECT_EQ(Lines_From(report, block[0], block.size()), block);
        EXPECT_EQ(Lines_From(report, c.rock_depth_line, 1), std::vector<std::string>{c.rock_depth_line});
    }
}

TEST_F(SoilLookup, StrengthBelowTheDeepestPointWithinToleranceOnly) {
    Fill_Soil_Layers({{k_SoftClay, 0.0, 120.0, 3.0, 5.0}});
    EXPECT_DOUBLE_EQ(fn_c(120.0), 5.0);
    // Within the tolerance the bottom value is returned as it stands. Extending the slope of 2
    // over 120 in would add about 1.7e-8, which EXPECT_DOUBLE_EQ would reject.
    EXPECT_DOUBLE_EQ(fn_c(120.0 + 1e-6), 5.0);
    EXPECT_EQ(Run_State.i_ErrorFlag, 0);
    // The tolerance ends between 1e-6 and 2e-6 in. Past it the lookup returns 0 and sets the flag,
    // so a caller can tell this 0 from a real zero strength only by the flag.
    EXPECT_DOUBLE_EQ(fn_c(120.0 + 2e-6), 0.0);
    EXPECT_EQ(Run_State.i_ErrorFlag, 105);
    // Both depths print as 120.0000 in because an excess of 2e-6 is lost in four decimals.
    const std::vector<std::string> expected = {
        "**** Input Data Error No. 5 ****", "",
        "An error was detected that is related to an incompatibility between ",
        "the input data defining pile embedment depth and values of shear ", "strength of soil versus depth.", "",
        "Problem:  The value for a pile station depth is 120.0000 in",
        "          This depth is below the deepest extent of the input curve for ",
        "          shear strength of soil versus depth at 120.0000 in", "",
        "Solution: Please revise the input data by either extending the ",
        "          maximum depth for shear strength of soil or shorten the ",
        "          pile to be entirely within the defined soil layers.", ""};
    // The whole message list is compared, so this also proves that the two lookups within the
    // tolerance wrote nothing.
    EXPECT_EQ(capture_.Messages(), expected);
}

// The depths in the blocks of the strength errors follow the run's decimal mark, in the
// report and the run-message file alike: below the deepest point, and between two soil
// points of a layer whose bottom lies above its top.
TEST(SoilLookupMarks, StrengthErrorDepthsInTheRunsDecimalMark) {
    struct Row {
        Decimal_Mark mark;
        const char *depth, *deepest, *increment;
    };
    const Row rows[] = {
        {Decimal_Mark::Point, "250.5000 in", "240.0000 in", "30.500 in"},
        {Decimal_Mark::Comma, "250,5000 in", "240,0000 in", "30,500 in"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.depth);
        Clear_Model();
        Set_Unit_Labels(k_USCS);
        Run_Options.IUNITS = k_USCS;
        Pile_Geometry.X_PileTip = 1000.0;
        // The decimal mark is given to the capture, and a new one is made for each row, so the
        // blocks of one mark are compared apart from those of the other.
        Channel_Capture capture(r.mark);
        Fill_Soil_Layers({{k_SoftClay, 0.0, 240.0, 3.0, 5.0}});
        EXPECT_DOUBLE_EQ(fn_c(250.5), 0.0);
        EXPECT_EQ(Run_State.i_ErrorFlag, 105);
        // Cleared so that the second lookup is judged by its own error, and not by the 105 of the
        // first.
        Run_State.i_ErrorFlag = 0;
        // The first layer's points lie at 120 and 60, an increment of 60 - 120 = -60. The depth
        // 30.5 is above both, and the lookup must stop with error 60 instead of interpolating over
        // that increment.
        Fill_Soil_Layers({{k_SoftClay, 120.0, 60.0, 3.0, 5.0}, {k_SoftClay, 60.0, 240.0, 5.0, 5.0}});
        EXPECT_DOUBLE_EQ(fn_c(30.5), 0.0);
        EXPECT_EQ(Run_State.i_ErrorFlag, 160);
        const std::vector<std::string> below = {
            "**** Input Data Error No. 5 ****", "",
            "An error was detected that is related to an incompatibility between ",
            "the input data defining pile embedment depth and values of shear ", "strength of soil versus depth.", "",
            std::string("Problem:  The value for a pile station depth is ") + r.depth,
            "          This depth is below the deepest extent of the input curve for ",
            std::string("          shear strength of soil versus depth at ") + r.deepest, "",
            "Solution: Please revise the input data by either extending the ",
            "          maximum depth for shear strength of soil or shorten the ",
            "          pile to be entirely within the defined soil layers.", ""};
        const std::vector<std::string> increment = {
            "**** Input Data Error No. 60 ****", "",
            "An error was found in the strength of soil input data when interpolating ",
            "to obtain values of cohesion or uniaxial compressive strength.", "",
            "Problem:  The depth increment between the upper and lower soil depths in a ",
            std::string("          layer is zero. The depth of computation is ") + r.increment, "",
            "Solution: Examine the program output file to find the depth in question",
            "          and correct the soil layer depth values. ", ""};
        // The message file holds the two blocks back to back in the order of the calls, without
        // the closing lines that the report adds.
        std::vector<std::string> expected = below;
        expected.insert(expected.end(), increment.begin(), increment.end());
        EXPECT_EQ(capture.Messages(), expected);
        // The report closes each block with the line of its fatal error.
        std::vector<std::string> report = below;
        report.insert(report.end(), {"", "", "Quarn ended prematurely due to input error number INP00005"});
        report.insert(report.end(), increment.begin(), increment.end());
        report.insert(report.end(), {"", "", "Quarn ended prematurely due to input error number INP00060"});
        EXPECT_EQ(capture.Report(), report);
    }
}

// The friction angle family takes the non-zero side of an interface, or the mean, also at a
// depth on it only up to rounding; so is a depth on the deepest point up to rounding read
// there, and one beyond it by more is input error 4.
TEST_F(SoilLookup, FrictionAngleAtInterfacesAndBelowTheTable) {
    // The points lie at 0, 120, 120 and 240. The layers carry no strength, since this test fills
    // the other columns directly: index 2 is the clay's bottom, 3 and 4 are the sand's top and
    // bottom.
    Fill_Soil_Layers({{k_SoftClay, 0.0, 120.0}, {k_Sand, 120.0, 240.0}});
    Arr1<double, k_MaxSoilPoints>& phi = Soil_Profile.Phi_ProfilePoint;
    phi(3) = 30.0;
    phi(4) = 40.0;
    // The clay's angle is still 0 here, so the interface takes the sand's 30 and not the mean 15.
    // At 180, halfway down the sand, interpolation gives 30 + 10 x 60 / 120 = 35.
    EXPECT_DOUBLE_EQ(fn_Phi_at_Depth_X(120.0), 30.0);
    EXPECT_DOUBLE_EQ(fn_Phi_at_Depth_X(180.0), 35.0);
    phi(2) = 20.0;
    // One representable step to either side of 120 must still count as the interface and give (20
    // + 30) / 2 = 25. Read as a point within one layer, it would give nearly 20 just above and 30
    // just below.
    for (double x : {120.0, std::nextafter(120.0, 0.0), std::nextafter(120.0, 240.0)})
        EXPECT_DOUBLE_EQ(fn_Phi_at_Depth_X(x), 25.0) << x - 120.0;
    Soil_Profile.E50_ProfilePoint(4) = 0.01;
    EXPECT_DOUBLE_EQ(fn_E50_at_Depth_X(240.0), 0.01);
    // Beyond the table these two lookups return 0 without raising an error, as the flag check
    // below confirms; only the friction angle lookup reports the depth.
    EXPECT_DOUBLE_EQ(fn_E50_at_Depth_X(241.0), 0.0);
    EXPECT_DOUBLE_EQ(fn_J_at_Depth_X(241.0), 0.0);
    EXPECT_DOUBLE_EQ(fn_Phi_at_Depth_X(240.0 + 1e-9), 40.0);
    EXPECT_EQ(Run_State.i_ErrorFlag, 0);
    EXPECT_DOUBLE_EQ(fn_Phi_at_Depth_X(240.0 + 1e-5), 0.0);
    EXPECT_EQ(Run_State.i_ErrorFlag, 104);
    // The depth 240.00001 in prints in feet, 240 / 12 = 20.000. The same line ends with a full
    // stop in the report but not in the message file.
    EXPECT_EQ(capture_.Messages()[7], "Problem:  The value for a pile station depth is 20.000 feet");
    EXPECT_EQ(capture_.Report()[7], "Problem:  The value for a pile station depth is 20.000 feet.");
}

TEST_F(SoilLookup, AveragesFromTheGroundSurface) {
    // The builder takes the first layer's top as the ground surface, so the averages start at 12
    // in and divide by the depth below it, not by the depth below the head.
    Fill_Soil_Layers({{k_SoftClay, 12.0, 120.0, 2.0, 6.0}, {k_SoftClay, 120.0, 240.0, 6.0, 6.0}});
    Arr1<double, k_MaxSoilPoints>& gamma = Soil_Profile.Gamma_ProfilePoint;
    gamma(1) = 0.0;
    gamma(2) = 0.04;
    gamma(3) = 0.04;
    gamma(4) = 0.04;
    EXPECT_DOUBLE_EQ(fn_Avg_Eff_Unit_Weight(12.0), 0.04);  // at the surface: the first positive one
    EXPECT_DOUBLE_EQ(fn_Avg_Eff_Unit_Weight(5.0), 0.0);    // above the ground
    // At 66 in the strength is 2 + 4 x 54 / 108 = 4, so the mean from the surface down is (2 + 4)
    // / 2 = 3. At the surface itself there is no depth to divide by, and the value there, 2, is
    // expected.
    EXPECT_DOUBLE_EQ(fn_Avg_Shear_Strength(66.0), 3.0);
    EXPECT_DOUBLE_EQ(fn_Avg_Shear_Strength(12.0), 2.0);
    // The first layer contributes its mean (2 + 6) / 2 = 4 over 108 in, the second 6 over 120 in,
    // divided by 240 - 12 = 228 in.
    EXPECT_NEAR(fn_Avg_Shear_Strength(240.0), (4.0 * 108.0 + 6.0 * 120.0) / 228.0, 1e-12);
    EXPECT_EQ(Run_State.i_ErrorFlag, 0);
    // Past the table: the sum over the table divided by the depth below the ground, 238 in.
    EXPECT_NEAR(fn_Avg_Eff_Unit_Weight(250.0), (0.02 * 108.0 + 0.04 * 120.0) / 238.0, 1e-15);
    EXPECT_EQ(Run_State.i_ErrorFlag, 115);
    const std::vector<std::string> messages = {
        "", "**** Input Data Error No. 15 ****", "",
        "An error was encountered due to an incompatibility between the data ",
        "defining pile penetration depth and effective unit weights versus depth. ", "",
        "Problem:  The value for a pile nodal depth is 20.8333 feet.",
        "          This depth is below the deepest extent of the input data for",
        "          effective unit weight versus depth.", "",
        "Solution: Please revise the input data by either extending the maximum",
        "          depth for effective unit weight or shorten the length of pile",
        "          to be within the range of defined soil layers.", ""};
    EXPECT_EQ(capture_.Messages(), messages);
}

TEST_F(SoilLookup, LoessConeResistanceOfALayerWithoutThickness) {
    // Top and bottom coincide at 120, so interpolation would divide by a zero thickness; the value
    // of the top point, 300, is expected instead.
    Fill_Soil_Layers({{14, 120.0, 120.0}});
    Soil_Profile.qc_ProfilePoint(1) = 300.0;
    Soil_Profile.qc_ProfilePoint(2) = 500.0;
    EXPECT_DOUBLE_EQ(fn_Loess_qc_at_Depth_X(1, k_USCS, 120.0), 300.0);
    // Only the soil point moves, while XLayerBottom stays at 120. The result 300 + 200 x 60 / 120
    // = 400 therefore shows that the lookup interpolates between the point depths.
    Soil_Profile.X_ProfilePoint(2) = 240.0;
    EXPECT_DOUBLE_EQ(fn_Loess_qc_at_Depth_X(1, k_USCS, 180.0), 400.0);
    // The lookup also records the index of the layer's bottom point, which is 2 for the first
    // layer because each layer has two points.
    EXPECT_EQ(Current_py_Params.i_CurLayerBottomPoint, 2);
}

}  // namespace
}  // namespace quarn_test
