// Layering correction: equivalent depths against a hand calculation of the resistance
// integrals, the shortcut for layers of the same soil, rock and the layers below it, the
// report table, and a march that finds no depth.

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model.h"
#include "engine/errors_warnings.h"
#include "engine/report_primitives.h"
#include "soil/layering_correction.h"
#include "soil/py_node_frame.h"
#include "soil_profile_builder.h"
#include "support/channel_capture.h"

namespace quarn_test {
namespace {

using namespace quarn;
using Lines = std::vector<std::string>;

constexpr int k_SoftClay = 1, k_Sand = 6, k_APISand = 7, k_WeakRock = 10;

// A 24 in pile 20 ft long with its head at the ground surface; the layers' unit weight
// 0.035 pci everywhere; unit system units (factors from US units: length, unit weight).
void Set_Up_Layers(const std::vector<Test_Layer>& layers, int units = k_USCS) {
    const double length = units == k_USCS ? 1.0 : 0.0254, unit_weight = units == k_USCS ? 1.0 : 6.894757293168 / 0.0254;
    Clear_Model();
    Set_Unit_Labels(units);
    Run_Options.IUNITS = units;
    Current_py_Params.J_Default = 0.5;
    std::vector<Test_Layer> scaled = layers;
    for (Test_Layer& l : scaled) {
        l.top *= length;
        l.bottom *= length;
    }
    Fill_Soil_Layers(scaled);
    for (int k = 1; k <= Soil_Profile.n_ProfilePoints; ++k) Soil_Profile.Gamma_ProfilePoint(k) = 0.035 * unit_weight;
    Pile_Geometry.X_PileTip = 240.0 * length;
    Pile_Geometry.NumSectionEnds = 2;
    Pile_Geometry.SectionSummary(2, 1) = 240.0 * length;
    Pile_Geometry.SectionSummary(1, 2) = Pile_Geometry.SectionSummary(2, 2) = 24.0 * length;
    Pile_Nodes.h_NodeSpacing = 2.4 * length;
}

// Reese sand of friction angle 35 degrees under 5 ft of soft clay of 3 psi (432 psf): the
// clay's integral is exact for its linear resistance, F1 = 17172 lb, and the sand reaches
// it at 55.2309 in (tests/soil/hand_curves.py), in US and SI units alike.
TEST(LayeringCorrection, SandUnderSoftClayTakesTheDepthOfEqualResistance) {
    for (int units : {k_USCS, k_SI}) {
        SCOPED_TRACE(units == k_USCS ? "US" : "SI");
        Channel_Capture capture;
        const double kpa = units == k_USCS ? 1.0 : 6.894757293168;
        Set_Up_Layers({{k_SoftClay, 0.0, 60.0, 3.0 * kpa, 3.0 * kpa}, {k_Sand, 60.0, 240.0}}, units);
        Soil_Profile.Phi_ProfilePoint(3) = Soil_Profile.Phi_ProfilePoint(4) = 35.0;
        Compute_Layering_Correction();
        const double lb = units == k_USCS ? 1.0 : 0.0044482216152605, length = units == k_USCS ? 1.0 : 0.0254;
        EXPECT_NEAR(Soil_Profile.Layer_F1(1), 17172.0 * lb, 1e-9 * 17172.0 * lb);
        EXPECT_NEAR(Soil_Profile.Layer_F0(2), 17172.0 * lb, 1e-9 * 17172.0 * lb);
        EXPECT_EQ(Soil_Profile.Layer_F1(2), 0.0);
        EXPECT_NEAR(Soil_Profile.Layer_Eq_Depth(2), 55.2309 * length, 5e-5 * 55.2309 * length);
        EXPECT_EQ(Run_State.i_ErrorFlag, 0);
    }
}

TEST(LayeringCorrection, ReportTableOfSandUnderSoftClay) {
    Channel_Capture capture;
    Set_Up_Layers({{k_SoftClay, 0.0, 60.0, 3.0, 3.0}, {k_Sand, 60.0, 240.0}});
    Soil_Profile.Phi_ProfilePoint(3) = Soil_Profile.Phi_ProfilePoint(4) = 35.0;
    Compute_Layering_Correction();
    const Lines expected = {
        "",
        std::string(80, '-'),
        "           Layering Correction Equivalent Depths of Soil & Rock Layers",
        std::string(80, '-'),
        "",
        "         Top of    Equivalent                                                ",
        "          Layer     Top Depth  Same Layer  Layer is        F0          F1    ",
        "Layer     Below       Below      Type As    Rock or     Integral    Integral ",
        " No.    Pile Head   Grnd Surf     Layer     is Below    for Layer   for Layer",
        "           ft          ft         Above    Rock Layer      lbs         lbs   ",
        "-----  ----------  ----------  ----------  ----------  ----------  ----------",
        "  1          0.00        0.00      N.A.        No            0.00      17172.",
        "  2        5.0000      4.6026      No          No          17172.      N.A.  ",
        "",
        "Notes: The F0 integral of Layer n+1 equals the sum of the F0 and F1 integrals ",
        "       for Layer n. Layering correction equivalent depths are computed only ",
        "       for soil types with both shallow-depth and deep-depth expressions for ",
        "       peak lateral load transfer. These soil types are soft and stiff clays, ",
        "       non-liquefied sands, and cemented c-phi soil. ",
        "",
        ""};
    EXPECT_EQ(capture.Report(), expected);
    EXPECT_EQ(capture.Messages(), (Lines{"Starting computations of layering depth corrections", ""}));
}

// A second layer of the first's soil continues its depth: its actual depth here.
TEST(LayeringCorrection, LayerOfTheSameSoilContinuesTheDepthAbove) {
    Channel_Capture capture;
    Set_Up_Layers({{k_SoftClay, 0.0, 60.0, 3.0, 3.0}, {k_SoftClay, 60.0, 240.0, 3.0, 5.0}});
    Compute_Layering_Correction();
    EXPECT_DOUBLE_EQ(Soil_Profile.Layer_Eq_Depth(2), 60.0);
    EXPECT_EQ(capture.Report()[12], "  2        5.0000      5.0000      Yes         No          17172.      N.A.  ");
}

// Below the first rock layer the layers keep their actual depths and no integrals.
TEST(LayeringCorrection, RockAndTheLayersBelowItKeepTheirActualDepths) {
    Channel_Capture capture;
    Set_Up_Layers({{k_SoftClay, 0.0, 60.0, 3.0, 3.0},
                   {k_WeakRock, 60.0, 120.0, 500.0, 500.0},
                   {k_Sand, 120.0, 240.0}});
    Soil_Profile.Phi_ProfilePoint(5) = Soil_Profile.Phi_ProfilePoint(6) = 35.0;
    Compute_Layering_Correction();
    EXPECT_DOUBLE_EQ(Soil_Profile.Layer_Eq_Depth(3), 120.0);
    EXPECT_EQ(Soil_Profile.Layer_F1(2), 0.0);
    const Lines report = capture.Report();
    EXPECT_EQ(report[12], "  2        5.0000      5.0000      No          Yes         N.A.          N.A.    ");
    EXPECT_EQ(report[13], "  3       10.0000     10.0000      No          Yes         N.A.          N.A.    ");
}

// Sand whose top is the pile tip, exactly or up to rounding either way, holds no node and
// keeps its actual depth.
TEST(LayeringCorrection, LayerFromThePileTipKeepsItsActualDepth) {
    for (double tip : {240.0, std::nextafter(240.0, 0.0), std::nextafter(240.0, 300.0)}) {
        SCOPED_TRACE(tip - 240.0);
        Channel_Capture capture;
        Set_Up_Layers({{k_SoftClay, 0.0, 240.0, 3.0, 3.0}, {k_Sand, 240.0, 300.0}});
        Soil_Profile.Phi_ProfilePoint(3) = Soil_Profile.Phi_ProfilePoint(4) = 35.0;
        Pile_Geometry.X_PileTip = tip;
        Compute_Layering_Correction();
        EXPECT_DOUBLE_EQ(Soil_Profile.Layer_Eq_Depth(2), 240.0);
    }
}

TEST(LayeringCorrection, OneLayerHasNoCorrectionAndNoReport) {
    Channel_Capture capture;
    Set_Up_Layers({{k_SoftClay, 0.0, 240.0, 3.0, 3.0}});
    Soil_Profile.Layer_Eq_Depth(1) = 7.0;
    Compute_Layering_Correction();
    EXPECT_EQ(Soil_Profile.Layer_Eq_Depth(1), 0.0);
    EXPECT_TRUE(capture.Report().empty());
}

// Soils of almost no unit weight build up almost no resistance, and a not-a-number unit
// weight none that adds up: the march ends, the API sand keeps its actual depth and its
// criteria are warned each time they read it.
TEST(LayeringCorrection, MarchThatFindsNoDepthEnds) {
    for (double gamma : {1e-12, std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(gamma);
        Channel_Capture capture;
        Set_Up_Layers({{k_SoftClay, 0.0, 60.0, 3.0, 3.0}, {k_APISand, 60.0, 240.0}});
        Soil_Profile.Phi_ProfilePoint(3) = Soil_Profile.Phi_ProfilePoint(4) = 35.0;
        for (int k = 1; k <= 4; ++k) Soil_Profile.Gamma_ProfilePoint(k) = gamma;
        Compute_Layering_Correction();
        EXPECT_DOUBLE_EQ(Soil_Profile.Layer_Eq_Depth(2), 60.0);
        EXPECT_TRUE(Soil_Profile.b_EqDepthNotFound(2));
        EXPECT_EQ(capture.Messages()[2],
                  "The equivalent depth of soil layer 2 could not be found. Its actual depth is used for its p-y curves.");
        Clear_Warning_Counts();
        EXPECT_DOUBLE_EQ(fn_Equivalent_Depth(2, 100.0), 100.0);
        EXPECT_EQ(Warning_Log.WarnCount(-k_Warn_EqDepthNotFound), 1);
    }
}

}  // namespace
}  // namespace quarn_test
