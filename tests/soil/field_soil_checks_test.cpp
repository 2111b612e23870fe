// The loess, Piedmont residual soil, liquefied and hybrid liquefied sand and cemented silt
// criteria in the analysis pass and their checks: moduli at rest, the number of cycles a
// static run takes, the input-data and runtime errors with their blocks compared whole,
// the warning of a negative modulus, and their rows of the layering integral.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "criterion_errors.h"
#include "engine/error_codes.h"
#include "engine/model.h"
#include "print_cases.h"
#include "print_pass_model.h"
#include "soil/layer_resistance_integral.h"
#include "soil/py_node_frame.h"

namespace quarn_test {
namespace {

using namespace quarn;
using Lines = std::vector<std::string>;

constexpr int k_LiquefiedSand = 8, k_HybridSand = 9, k_Piedmont = 12, k_Loess = 14, k_CementedSilt = 15;

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// The modulus the case set-up gives a node at or below the ground surface. (lb/in^2)
constexpr double k_SetUpModulus = 50000.0;

// Runs the analysis pass of layer 1 of code with the soil of fill in US units, every node
// at rest with the set-up's modulus, and returns the modulus of node 4 (6 ft deep).
double Modulus_At_Rest(int code, Soil_Fill fill) {
    Channel_Capture capture;
    Set_Up_Print_Model(code, k_USCS);
    fill(Factors(k_USCS));
    Pile_Nodes.Es_Node.Fill(k_SetUpModulus);
    Run_Criterion_Of_Layer_1();
    EXPECT_EQ(Run_State.i_ErrorFlag, 0);
    return Pile_Nodes.Es_Node(4);
}

// At rest: loess takes its initial modulus 0.409 qc b / 0.117 in; Piedmont soil b E_si =
// 24 x 22 N60; cemented silt k x; the liquefied sands, whose power laws have no slope at
// y = 0, keep the modulus they had.
TEST(FieldSoilModuli, ModuliAtRest) {
    EXPECT_NEAR(Modulus_At_Rest(k_Loess, Fill_Loess), 0.409 * 360.0 * 24.0 / 0.117, 1e-8);
    EXPECT_NEAR(Modulus_At_Rest(k_Piedmont, Fill_Piedmont_SPT), 24.0 * 22.0 * 23.0, 1e-9);
    EXPECT_NEAR(Modulus_At_Rest(k_CementedSilt, Fill_Cemented_Silt_k100), 100.0 * 72.0, 1e-9);
    EXPECT_EQ(Modulus_At_Rest(k_LiquefiedSand, Fill_Liquefied_Sand), k_SetUpModulus);
    EXPECT_EQ(Modulus_At_Rest(k_HybridSand, Fill_Hybrid_N10), k_SetUpModulus);
}

// A pile in liquefied or hybrid liquefied sand rotating about node 3, with node 6 moving
// as the soil (0.3 in) moves: those two nodes keep the moduli of the previous pass (node
// 6 loaded by the moving soil on its kept spring), every other node takes a new secant
// modulus; then the print pass leaves every modulus as the analysis pass left it.
TEST(FieldSoilModuli, LiquefiedSandsKeepTheModulusOfANodeWithoutRelativeDeflection) {
    constexpr double k_Movement = 0.3;
    const struct {
        int code;
        Soil_Fill fill;
    } k_Sands[] = {{k_LiquefiedSand, Fill_Liquefied_Sand}, {k_HybridSand, Fill_Hybrid_N10}};
    for (const auto& sand : k_Sands) {
        SCOPED_TRACE(sand.code);
        Channel_Capture capture;
        Set_Up_Print_Model(sand.code, k_USCS);
        sand.fill(Factors(k_USCS));
        Run_Options.b_SoilMoveAllCases = true;
        Soil_Movement.y_SoilMovement(6) = k_Movement;
        std::vector<double> previous;
        for (int j = 1; j <= Pile_Nodes.n_Nodes; ++j) {
            Pile_Nodes.y_Node(j) = 0.1 * (3 - j);
            previous.push_back(Pile_Nodes.Es_Node(j) = 1000.0 + j);
        }
        Pile_Nodes.y_Node(6) = k_Movement;
        Run_Criterion_Of_Layer_1();
        EXPECT_EQ(Run_State.i_ErrorFlag, 0);
        std::vector<double> analysed;
        for (int j = 1; j <= Pile_Nodes.n_Nodes; ++j) {
            analysed.push_back(Pile_Nodes.Es_Node(j));
            if (j == 3 || j == 6) EXPECT_EQ(analysed.back(), previous[j - 1]) << "node " << j;
            else EXPECT_NE(analysed.back(), previous[j - 1]) << "node " << j;
        }
        EXPECT_DOUBLE_EQ(Pile_Nodes.q_DistLoad_Node(6), k_Movement * previous[5]);
        Print_Curve_Of_Layer_1();
        EXPECT_EQ(Run_State.i_ErrorFlag, 0);
        for (int j = 1; j <= Pile_Nodes.n_Nodes; ++j) EXPECT_EQ(Pile_Nodes.Es_Node(j), analysed[j - 1]) << "node " << j;
    }
}

// Loess moduli of a static run (no cycles) are those of one cycle; a fraction of a cycle
// counts as one too.
TEST(FieldSoilModuli, LoessWithoutCyclesResistsAsOneCycle) {
    std::vector<double> by_cycles[3];
    const double cycles[3] = {0.0, 0.5, 1.0};
    for (int k = 0; k < 3; ++k) {
        Channel_Capture capture;
        Set_Up_Print_Model(k_Loess, k_USCS);
        Fill_Loess(Factors(k_USCS));
        Run_Options.NumberOfCycles = cycles[k];
        for (int j = 1; j <= Pile_Nodes.n_Nodes; ++j) Pile_Nodes.y_Node(j) = 0.1 * j;
        Run_Criterion_Of_Layer_1();
        for (int j = 1; j <= Pile_Nodes.n_Nodes; ++j) by_cycles[k].push_back(Pile_Nodes.Es_Node(j));
    }
    EXPECT_GT(by_cycles[0][3], 0.0);
    EXPECT_EQ(by_cycles[0], by_cycles[2]);
    EXPECT_EQ(by_cycles[1], by_cycles[2]);
}

// Hybrid liquefied sand with blow counts below 5 (the residual strength a straight line to
// its value at 5) and of 0 gives finite, non-negative moduli at every deflection.
TEST(FieldSoilModuli, HybridSandOfFewBlowsIsFinite) {
    for (double n : {3.0, 0.0}) {
        SCOPED_TRACE(n);
        Channel_Capture capture;
        Set_Up_Print_Model(k_HybridSand, k_USCS);
        Soil_Profile.SPT_ProfilePoint(1) = Soil_Profile.SPT_ProfilePoint(2) = n;
        for (int j = 1; j <= Pile_Nodes.n_Nodes; ++j) Pile_Nodes.y_Node(j) = 0.05 * j;
        Run_Criterion_Of_Layer_1();
        EXPECT_EQ(Run_State.i_ErrorFlag, 0);
        for (int j = 2; j <= Pile_Nodes.n_Nodes; ++j) {
            EXPECT_TRUE(std::isfinite(Pile_Nodes.Es_Node(j))) << "node " << j;
            EXPECT_GE(Pile_Nodes.Es_Node(j), 0.0) << "node " << j;
        }
        EXPECT_EQ(Warning_Log.WarnCount(-k_Warn_BadSoilModulus), 0);
    }
}

// The liquefied sand criterion counts one cycle from its first call in a run without
// cycles, and leaves a given number of cycles alone.
TEST(FieldSoilModuli, LiquefiedSandRaisesTheNumberOfCyclesToOne) {
    for (double n : {0.0, -2.0, 3.0}) {
        Channel_Capture capture;
        Set_Up_Print_Model(k_LiquefiedSand, k_USCS);
        Run_Options.NumberOfCycles = n;
        Run_Criterion_Of_Layer_1();
        EXPECT_EQ(Run_Options.NumberOfCycles, n > 0.0 ? n : 1.0);
    }
}

// A negative p-multiplier gives cemented silt negative moduli: each is noted in the
// run-message file and counted as a warning, so the run does not end clean.
TEST(FieldSoilModuli, CementedSiltNegativeModulusIsWarned) {
    Channel_Capture capture;
    Set_Up_Print_Model(k_CementedSilt, k_USCS);
    Fill_Cemented_Silt_k100(Factors(k_USCS));
    Run_Options.b_UsePYModifiers = true;
    py_Modifiers.n_pyModRows = 2;
    py_Modifiers.X_pyMod(2) = 240.0;
    py_Modifiers.pMult_pyMod(1) = py_Modifiers.pMult_pyMod(2) = -0.5;
    py_Modifiers.yMult_pyMod(1) = py_Modifiers.yMult_pyMod(2) = 1.0;
    for (int j = 1; j <= Pile_Nodes.n_Nodes; ++j) Pile_Nodes.y_Node(j) = 0.5;
    Run_Criterion_Of_Layer_1();
    EXPECT_EQ(Warning_Log.WarnCount(-k_Warn_BadSoilModulus), 10);  // every node but the surface one
    const Lines messages = capture.Messages();
    EXPECT_EQ(messages, Lines(10, "An error ocurred"));
}

// Piedmont residual soil at rest, one row per field test: b E_si in a 24 in pile from the
// test's factor, in US units and with the SI factors (per blow/0.3 m or per kPa, in kPa/m).
TEST(FieldSoilModuli, PiedmontModulusOfEachFieldTestInBothUnitSystems) {
    constexpr double k_KPa = 6.894757293168, k_M = 0.0254;
    const struct {
        int test;
        double us_value, us_factor, si_factor;
    } k_Tests[] = {
        {1, 20.0, 22.0, 151.684660449696 / k_M},
        {2, 1000.0, 0.813581360593824, 0.813581360593824 / k_M},
        {3, 2000.0, 0.076, 0.52400155404 / k_KPa / k_M},
        {4, 1500.0, 0.235, 1.6202679631499999 / k_KPa / k_M},
    };
    for (const auto& t : k_Tests) {
        for (int units : {k_USCS, k_SI}) {
            SCOPED_TRACE("test " + std::to_string(t.test) + (units == k_USCS ? ", US" : ", SI"));
            const bool us = units == k_USCS;
            const double value = us || t.test == 1 ? t.us_value : t.us_value * k_KPa;
            Channel_Capture capture;
            Set_Up_Print_Model(k_Piedmont, units);
            Soil_Profile_Data& sp = Soil_Profile;
            sp.i_FieldTest_ProfilePoint(1) = sp.i_FieldTest_ProfilePoint(2) = t.test;
            for (auto* column : {&sp.SPT_ProfilePoint, &sp.qc_ProfilePoint, &sp.Ed_ProfilePoint, &sp.Ep_ProfilePoint})
                (*column)(1) = (*column)(2) = value;
            Run_Criterion_Of_Layer_1();
            EXPECT_EQ(Run_State.i_ErrorFlag, 0);
            const double b = us ? 24.0 : 24.0 * k_M;
            Expect_Six_Figures(Pile_Nodes.Es_Node(4), b * (us ? t.us_factor : t.si_factor) * value, "modulus at rest");
        }
    }
}

// Cemented silt at the ground surface, where both depth terms of the bearing factor vanish
// and the wedges give no frictional part. Without cohesion at the top of the layer (a zero
// cohesion is accepted there) it has no resistance at all; with 200 psf, Pu,c = 3 c b =
// 3 (200 / 144 psi) 24 in = 100 lb/in, and Pm = Pu = 100 lb/in. The initial slope k x is 0
// as well, so either curve is the bi-linear one whose Yur is unbounded, resisting nothing
// short of it: the surface node's modulus is 0 at any deflection (no warning of a bad
// modulus, no error), and every printed point is 0.
TEST(FieldSoilModuli, CementedSiltAtTheGroundSurfaceResistsNothingShortOfAnUnboundedYur) {
    const struct {
        const char* name;
        bool cohesion;
        const char* pu;
        const char* pur;
    } rows[] = {
        {"no cohesion at the top", false, "       0.000 lb/in", "     0.00000 lb/in"},
        {"200 psf at the top", true, "     100.000 lb/in", "   100.00000 lb/in"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Channel_Capture capture;
        Set_Up_Print_Model(k_CementedSilt, k_USCS);
        Fill_Cemented_Silt_k100(Factors(k_USCS));
        if (!row.cohesion) Soil_Profile.c_ProfilePoint(1) = 0.0;
        for (int j = 1; j <= Pile_Nodes.n_Nodes; ++j) Pile_Nodes.y_Node(j) = 0.5;
        Run_Criterion_Of_Layer_1();
        EXPECT_EQ(Run_State.i_ErrorFlag, 0);
        EXPECT_EQ(Pile_Nodes.Es_Node(1), 0.0);
        EXPECT_EQ(Warning_Log.WarnCount(-k_Warn_BadSoilModulus), 0);
        Print_Curve_Of_Layer_1(0.0);
        EXPECT_EQ(Run_State.i_ErrorFlag, 0);
        const Lines expected = {Parameter("Pu,phi", "       0.000 lb/in"),
                                Parameter("Pu,c", row.pu),
                                Parameter("Pm = 1.5 Pu,phi + 1.0 Pu,c", row.pu),
                                Parameter("Pu = A Pu,phi + Pu,c", row.pu),
                                "This is a type 3 (bi-linear) curve with Yu < Yur.",
                                Parameter("Yur", "   unbounded"),
                                Parameter("Pur", row.pur)};
        EXPECT_EQ(Lines_From(capture.Report(), expected.front(), expected.size()), expected);
        const Lines plot = capture.Plot();
        ASSERT_EQ(plot.size(), 18u);
        for (std::size_t k = 1; k <= 17; ++k) EXPECT_EQ(Plot_Numbers(plot[k], 2)[1], 0.0) << "point " << k;
    }
}

Lines Error70(const std::string& cycles) {
    return {"", "", "**** Input Data Error No. 70 ****", "",
            "Problem: Soil layer 1 is a loess and the input value for the number of cycles of loading = " + cycles,
            "This value is greater than 10. The soil model for loess is valid only for 1 to 10 cycles of loading. ",
            "Solution: Revise the input data so that the number of cycles of loading is in the range of 1 to 10.", ""};
}
const Lines k_Error48 = {
    "**** Input Data Error No. 48 ****", "",
    "Problem:  A negative or zero value of cohesion was input for Layer 1,",
    "          a soil defined as cemented silt.", "",
    "          Layer = 1, Depth = 24.000 in, c = 0.0000 psi", "",
    "Solution: Please revise and correct the input data. ",
    "          Both cohesion and friction angle should be non-zero for cemented silt."};
const Lines k_Error10 = {
    "**** Input Data Error No. 10 ****", "",
    "Problem:  A negative or zero value was input for the friction angle for a silt.", "",
    "Solution:  Please revise and correct the input data. ",
    "Both cohesion and friction angle must be non-zero for the cemented silt soil."};
const Lines k_Runtime23 = {
    "**** Runtime Error No. 23 ****", "",
    "A runtime error occurred due to the input ground slope angle being greater ",
    "than the angle of friction for cemented silt for layer 1.", "",
    "Problem:  The angle of the ground slope can not be greater than the angle of ",
    "          friction for cemented silt.", "",
    "Solution: Set the value for slope angle to be less than the angle of friction ",
    "          or convert the layer into an equivalent strength clay layer.", ""};
const Lines k_Error11 = {
    "**** Input Data Error No. 11 ****", "",
    "An error was detected in the input data when computing a p-y.",
    "curve using the criteria for silt for layer 1.", "",
    "Problem:  The angle of the ground slope can not be greater ",
    "than the internal friction angle of cohesionless silt.", "",
    "Solution:  Set the value for slope angle to be less than ",
    "the angle of friction.", ""};

void Silt_c_phi(double c_psi, double phi) {
    Soil_Profile.c_ProfilePoint(1) = Soil_Profile.c_ProfilePoint(2) = c_psi;
    Soil_Profile.Phi_ProfilePoint(1) = Soil_Profile.Phi_ProfilePoint(2) = phi;
}

void Slope(double radians) { Pile_Geometry.GroundSlopeAngle = Pile_Geometry.EffectiveSlopeAngle = radians; }

const Error_Case k_Errors[] = {
    {"loess under more than 10.1 cycles", k_Loess, [] { Run_Options.NumberOfCycles = 10.2; }, 170, {},
     With_Closing(Error70("        10.2"), "INP00170")},
    {"loess under -11 cycles", k_Loess, [] { Run_Options.NumberOfCycles = -11.0; }, 170, {},
     With_Closing(Error70("       -11.0"), "INP00170")},
    {"cemented silt of no cohesion below its top", k_CementedSilt, [] { Silt_c_phi(0.0, 30.0); }, 148, k_Error48,
     With_Closing(k_Error48, "INP00048")},
    {"cemented silt of no friction angle", k_CementedSilt, [] { Silt_c_phi(2.0, 0.0); }, 110, k_Error10,
     With_Closing(k_Error10, "INP00010")},
    {"cemented silt on a slope steeper than its friction angle", k_CementedSilt,
     [] {
         Silt_c_phi(2.0, 30.0);
         Slope(Radians(35.0));
     },
     223, k_Runtime23, With_Closing(k_Runtime23, "RUN00023")},
    {"cemented silt without cohesion on a slope as steep as its friction angle", k_CementedSilt,
     [] {
         Silt_c_phi(0.0, 30.0);
         Slope(Radians(30.0) - 1e-12);
     },
     111, k_Error11, With_Closing(k_Error11, "INP00011")},
};

TEST(FieldSoilErrors, EachStopsTheRunWithItsBlock) { Expect_Errors_With_Blocks(k_Errors); }

// Loess checks its number of cycles before any node, in the print pass as well.
TEST(FieldSoilErrors, LoessChecksCyclesInThePrintPass) {
    Channel_Capture capture;
    Set_Up_Print_Model(k_Loess, k_USCS);
    Fill_Loess(Factors(k_USCS));
    Run_Options.NumberOfCycles = 10.1;
    Print_Curve_Of_Layer_1();
    EXPECT_EQ(Run_State.i_ErrorFlag, 0);
    Run_Options.NumberOfCycles = 10.2;
    Print_Curve_Of_Layer_1();
    EXPECT_EQ(Run_State.i_ErrorFlag, 170);
}

// A cemented silt of negative unit weight has no curve shape: Runtime Error 46 with its
// head to both files and the node's values to the report.
TEST(FieldSoilErrors, CementedSiltWithoutCurveShape) {
    Channel_Capture capture;
    Set_Up_Print_Model(k_CementedSilt, k_USCS);
    Fill_Cemented_Silt_k100(Factors(k_USCS));
    Soil_Profile.Gamma_ProfilePoint(1) = Soil_Profile.Gamma_ProfilePoint(2) = -0.035;
    Run_Criterion_Of_Layer_1();
    EXPECT_EQ(Run_State.i_ErrorFlag, 246);
    const Lines head = {"", "", "**** Runtime Error No. 46 ****", "",
                        "Problem:  The curve shape could not be determined for cemented c-phi soil p-y curve.",
                        "Solution: Check the input data for the cemented c-phi soil layers.", ""};
    EXPECT_EQ(capture.Messages(), head);
    const Lines report = capture.Report();
    ASSERT_GT(report.size(), head.size() + 2);
    EXPECT_EQ(Lines(report.begin(), report.begin() + 7), head);
    EXPECT_EQ(report[7], Parameter("Soil Layer Number", "           1"));
    EXPECT_EQ(report.back(), "Quarn ended prematurely due to runtime error number RUN00046");
}

// The layering integral of a loess layer: a static run integrates the resistance of one
// cycle, 0.409 qc b with qc reduced above 2 b.
TEST(FieldSoilLayering, LoessIntegralOfAStaticRunIsThatOfOneCycle) {
    double f1[2];
    for (int k = 0; k < 2; ++k) {
        Channel_Capture capture;
        Set_Up_Print_Model(k_Loess, k_USCS);
        Fill_Loess(Factors(k_USCS));
        Run_Options.NumberOfCycles = k;
        Compute_F1(1);
        f1[k] = Soil_Profile.Layer_F1(1);
    }
    // Simpson's rule over 100 panels of 0.409 qc b, qc = 300 + 200 x / 240 psi, times
    // x / 48 + 0.5 above 48 in.
    double sum = 0.0;
    for (int i = 0; i <= 100; ++i) {
        const double x = 2.4 * i, qc = 300.0 + 200.0 * x / 240.0;
        const double pu = 0.409 * 24.0 * (x < 48.0 ? qc * (x / 48.0 + 0.5) : qc);
        sum += pu * (i == 0 || i == 100 ? 1.0 : (i % 2 == 1 ? 4.0 : 2.0));
    }
    EXPECT_GT(f1[0], 0.0);
    EXPECT_EQ(f1[0], f1[1]);
    EXPECT_NEAR(f1[0], 2.4 / 3.0 * sum, 1e-12 * f1[0]);
}

// The layering integral of hybrid liquefied sand of 3 blows is finite and positive.
TEST(FieldSoilLayering, HybridSandOfFewBlowsHasAFiniteIntegral) {
    Channel_Capture capture;
    Set_Up_Print_Model(k_HybridSand, k_USCS);
    Fill_Hybrid_N3(Factors(k_USCS));
    Compute_F1(1);
    EXPECT_TRUE(std::isfinite(Soil_Profile.Layer_F1(1)));
    EXPECT_GT(Soil_Profile.Layer_F1(1), 0.0);
}

}  // namespace
}  // namespace quarn_test
