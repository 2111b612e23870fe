// The criteria in the analysis pass and their checks: the shared coefficient functions at
// the values their formulas give, the moduli at small deflections in US and SI units, the
// input-data and runtime errors with their blocks compared whole, the strength and
// friction-angle warnings, and the warning of a negative or not-a-number modulus.

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "criterion_errors.h"
#include "engine/errors_warnings.h"
#include "engine/model.h"
#include "print_pass_model.h"
#include "soil/clay_coefficients.h"
#include "soil/py_node_frame.h"
#include "soil/sand_coefficients.h"

namespace quarn_test {
namespace {

using namespace quarn;
using Lines = std::vector<std::string>;

// Layer type codes. A test hands one to Set_Up_Print_Model, or writes it straight into
// i_SoilLayer_py_Type to run a second criterion on a soil that is already filled in. They must
// agree with the codes the engine dispatches on, because nothing here checks them by name.
constexpr int k_SoftClay = 1, k_SoftClayJ = 2, k_StiffClayFreeWater = 3, k_StiffClayNoFreeWater = 4,
              k_StiffClayNoFreeWaterK = 5, k_Sand = 6, k_APISand = 7, k_UserCurves = 17;
// A pci is one psi per inch, so its SI value is the kPa of one psi divided by the metres of one
// inch: 6.894757 / 0.0254 = 271.447 kN/m3. The same factor serves unit weights and subgrade
// moduli.
constexpr double k_PsfPerPsi = 144.0, k_KPaPerPsi = 6.894757293168, k_KNm3PerPci = 6.894757293168 / 0.0254;
// Comparisons such as less-than or equal with a NaN are false, so a NaN strength slips past a test
// for zero or negative cohesion and reaches the later checks that the runtime error cases are
// after.
constexpr double k_NaN = std::numeric_limits<double>::quiet_NaN();

// The coefficient functions and the slope angles of Pile_Geometry take radians, while the friction
// angles in Phi_ProfilePoint are given in degrees, so only the former go through this.
double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// Points 1 and 2 are the top and bottom of layer 1, so equal values make the property constant
// with depth. A second layer has its own points 3 and 4, which this leaves untouched.
void Both(Arr1<double, k_MaxSoilPoints>& column, double value) { column(1) = column(2) = value; }

// Strength of layer 1 from psf, in the run's unit.
void Strength_Psf(double top, double bottom, int units = k_USCS) {
    // Gives psi in a US run and kPa in an SI one. For 1400 psf that is 1400 / 144 = 9.722 psi, or
    // 1400 x 6.894757 / 144 = 67.03 kPa.
    const double f = (units == k_USCS ? 1.0 : k_KPaPerPsi) / k_PsfPerPsi;
    Soil_Profile.c_ProfilePoint(1) = top * f;
    Soil_Profile.c_ProfilePoint(2) = bottom * f;
}

TEST(CoefficientFunctions, StiffClayCoefficientsAtTheEndsOfTheirFits) {
    EXPECT_DOUBLE_EQ(fn_As_Stiff_Clay(0.0), 0.2345);
    EXPECT_DOUBLE_EQ(fn_Ac_Stiff_Clay(0.0), 0.2);
    // The cubic checked below would give 0.6017 at 4, so the exact 0.6 shows that the end of the
    // range returns a fixed value and not the fit.
    EXPECT_DOUBLE_EQ(fn_As_Stiff_Clay(4.0), 0.6);
    EXPECT_DOUBLE_EQ(fn_Ac_Stiff_Clay(4.0), 0.3);
    // The terms are 0.2345 + 0.59176 - 0.31444 + 0.05518 = 0.5670. This point inside the range is
    // the one that checks the coefficients of the cubic.
    EXPECT_NEAR(fn_As_Stiff_Clay(2.0), 0.2345 + 0.2958796 * 2 - 0.0786111 * 4 + 0.0068981 * 8, 1e-15);
}

TEST(CoefficientFunctions, SandCoefficientsFromTheirTablesAndFits) {
    EXPECT_NEAR(fn_Interp_Coef_Table(0.75, 1.0, k_SandAStatic, k_SandDepthRatios), 2.295, 1e-12);
    EXPECT_NEAR(fn_Interp_Coef_Table(0.75, 1.0, k_SandBStatic, k_SandDepthRatios), 1.685, 1e-12);
    // A ratio of 8 reads the constant deep values of the tables. The closed-form function must
    // agree with them: at 4.6 with its flag true it returns the same 0.88, and the 0.55 of the
    // cyclic B table.
    EXPECT_DOUBLE_EQ(fn_Interp_Coef_Table(8.0, 1.0, k_SandAStatic, k_SandDepthRatios), 0.88);
    EXPECT_DOUBLE_EQ(fn_Interp_Coef_Table(8.0, 1.0, k_SandBCyclic, k_SandDepthRatios), 0.55);
    double a, b;
    Sand_A_B_Coefficients(4.6, 1.0, true, a, b);
    EXPECT_EQ(a, 0.88);
    EXPECT_EQ(b, 0.55);
    // Exact equality is intended here and at 4.6: the results have to be the stored constants
    // themselves, with no rounding from an evaluated expression.
    Sand_A_B_Coefficients(0.0, 1.0, false, a, b);
    EXPECT_EQ(a, 2.8640755231);
    EXPECT_EQ(b, 2.231503527);
    // With sin 30 = 0.5, ka = (1 - 0.5) / (1 + 0.5) = 1/3 and kp is its inverse, 3. The same
    // angles then feed the API coefficients, so an error here would show in both groups of checks.
    const Sand_Angles s = fn_Sand_Angles(Radians(30.0));
    EXPECT_NEAR(s.ka, 1.0 / 3.0, 1e-12);
    EXPECT_NEAR(s.kp, 3.0, 1e-12);
    // At 30 degrees c2 = tan 60 / tan 30 - ka = 3 - 1/3 = 2.66667, and c3 = (81 - 1) / 3 + 0.4 x
    // 0.57735 x 9 = 28.74513. The tolerance is half a unit in the fifth decimal, the precision of
    // the numbers written here.
    const API_Sand_Coefficients c = fn_API_Sand_Coefficients(s);
    EXPECT_NEAR(c.c1, 1.91170, 5e-6);
    EXPECT_NEAR(c.c2, 2.66667, 5e-6);
    EXPECT_NEAR(c.c3, 28.74513, 5e-6);
}

// Below the water table (0.045 pci and lighter) and above it; the SI bound is the same
// 0.045 pci, so a soil of 0.04502 pci is above it in both unit systems.
TEST(CoefficientFunctions, APISandDefaultModulusInBothUnitSystems) {
    struct Row {
        double phi, gamma_pci, k_pci;
    };
    // At 30 degrees, unit weights of 0.04 and 0.05 pci fall on different sides of the bound and
    // give 34.5 and 47.7 pci. The 0.04502 row lies so close to the bound that a coarsely rounded
    // SI limit could put it on the wrong side.
    const Row rows[] = {{30.0, 0.04, 34.54497},           {30.0, 0.05, 47.694},
                        {20.0, 0.04, 7.384931928589834},   {20.0, 0.05, 7.384899725472876},
                        {50.0, 0.04, 228.76572},          {50.0, 0.05, 394.713},
                        {30.0, 0.04502, 47.694},          {27.6423, 0.04, 10.206825192482938}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.phi);
        EXPECT_NEAR(fn_API_Sand_Default_k(Radians(r.phi), r.gamma_pci, k_USCS), r.k_pci, 1e-5 * r.k_pci);
        // Input and expected result are both scaled by 271.447: 0.04 pci goes in as 10.858 kN/m3
        // and 34.54497 pci is expected back as about 9377 kN/m3. The tolerance is scaled as well,
        // so it stays the same relative error in both systems.
        EXPECT_NEAR(fn_API_Sand_Default_k(Radians(r.phi), r.gamma_pci * k_KNm3PerPci, k_SI), r.k_pci * k_KNm3PerPci,
                    1e-5 * r.k_pci * k_KNm3PerPci);
    }
}

// A node at rest takes the slope of the static curve at 0.00001 y50, without the
// multipliers. It is a modulus, computed in the run's own units: the SI modulus is the US
// one in kPa (kN/m2 per lb/in2), with no further factor.
TEST(ClayModuli, SoftClayModulusAtRestIsTheSameInUSAndSIUnits) {
    for (int code : {k_SoftClay, k_SoftClayJ}) {
        double es[2];
        for (int units : {k_USCS, k_SI}) {
            Channel_Capture capture;
            Set_Up_Print_Model(code, units);
            Strength_Psf(400.0, 600.0, units);
            Both(Soil_Profile.E50_ProfilePoint, 0.01);
            // With J = 0.5 both criteria are held to the same ultimate resistance, which is why
            // one expected modulus serves the two codes.
            Both(Soil_Profile.J_ProfilePoint, 0.5);
            // Multipliers far from 1 are switched on so that a node at rest would miss the
            // expected modulus clearly if they were applied to it.
            Run_Options.b_UsePYModifiers = true;
            py_Modifiers.n_pyModRows = 2;
            py_Modifiers.X_pyMod(2) = 240.0 * Factors(units).length;
            Both(py_Modifiers.pMult_pyMod, 0.5);
            Both(py_Modifiers.yMult_pyMod, 2.0);
            Run_Criterion_Of_Layer_1();
            // Indexing by units - 1 relies on k_USCS being 1 and k_SI being 2. Node 3 is 48 in
            // deep, where the strength is 400 + 200 x 48 / 240 = 440 psf.
            es[units - 1] = Pile_Nodes.Es_Node(3);
        }
        // pu = 333.6533 lb/in and y50 = 0.6 in at 4 ft (tests/soil/hand_curves.py)
        const double es_lim = 0.010772173450159421 * 333.6533333333333 / (3.0000000000000004e-05 * 0.6);
        // For a cube-root curve the slope is p / (3 y). At y = 0.00001 y50, p / pu = 0.5 x
        // 0.00001^(1/3) = 0.010772, so the slope is 0.010772 x 333.653 / (0.00003 x 0.6), about
        // 199,676 lb/in2.
        EXPECT_NEAR(es[0], es_lim, 1e-9 * es_lim) << "code " << code;
        EXPECT_NEAR(es[1], es_lim * k_KPaPerPsi, 1e-6 * es_lim * k_KPaPerPsi) << "code " << code;
    }
}

// Secant moduli at a deflection: p of the curve at y / ym, times pm, over y.
TEST(ClayModuli, SecantModulusReadsTheCurveAtTheDeflectionOverYm) {
    Channel_Capture capture;
    Set_Up_Print_Model(k_SoftClay, k_USCS);
    Strength_Psf(400.0, 600.0);
    Both(Soil_Profile.E50_ProfilePoint, 0.01);
    Run_Options.b_UsePYModifiers = true;
    py_Modifiers.n_pyModRows = 2;
    py_Modifiers.X_pyMod(2) = 240.0;
    Both(py_Modifiers.pMult_pyMod, 0.5);
    Both(py_Modifiers.yMult_pyMod, 2.0);
    Pile_Nodes.y_Node(3) = -1.2;  // y / ym = 0.6 in = y50: p = 0.5 pu
    Run_Criterion_Of_Layer_1();
    // The curve gives 0.5 x 333.653 = 166.83 lb/in and the p-multiplier halves it to 83.41.
    // Dividing by the pile's own 1.2 in, not the scaled 0.6 in, gives 69.51 lb/in2. The deflection
    // is negative, yet the modulus must come out positive.
    EXPECT_NEAR(Pile_Nodes.Es_Node(3), 0.5 * 0.5 * 333.6533333333333 / 1.2, 1e-9);
}

// "StfClyAK" at rest takes k x without multipliers; "StfClyAW" below 0.00002 b the secant
// there with the multipliers.
TEST(ClayModuli, StiffClayModuliAtRest) {
    Channel_Capture capture;
    Set_Up_Print_Model(k_StiffClayNoFreeWaterK, k_USCS);
    Strength_Psf(1400.0, 1600.0);
    Both(Soil_Profile.E50_ProfilePoint, 0.005);
    // Only the top value is given. The bottom one stays 0 so that the run has to fill it in, which
    // is checked after the call.
    Soil_Profile.kLayerTop(1) = 500.0;
    Run_Criterion_Of_Layer_1();
    EXPECT_DOUBLE_EQ(Soil_Profile.kLayerBottom(1), 500.0);  // a bottom k of 0 takes the top's
    EXPECT_DOUBLE_EQ(Pile_Nodes.Es_Node(3), 500.0 * 48.0);
    // Only the layer type changes. The strengths, E50 and resting deflections of the first run are
    // kept, so both criteria see the same soil.
    Soil_Profile.i_SoilLayer_py_Type(1) = k_StiffClayNoFreeWater;
    Run_Criterion_Of_Layer_1();
    const double pu = 1000.32, y50 = 0.3, y_lim = 0.00002 * 24.0;  // tests/soil/hand_curves.py
    // The strength at 48 in is 1440 psf = 10 psi. With y_lim = 0.00048 in, y_lim / y50 = 0.0016
    // and its fourth root is 0.2, so p = 0.5 x 1000.32 x 0.2 = 100.032 lb/in and the secant is
    // 208,400 lb/in2.
    EXPECT_NEAR(Pile_Nodes.Es_Node(3), 0.5 * pu * std::pow(y_lim / y50, 0.25) / y_lim, 1e-6);
}

// The number of cycles after one call of each criterion.
TEST(ClayModuli, StiffClaysWithoutFreeWaterAdjustTheNumberOfCycles) {
    struct Row {
        int code;
        double before, after;
    };
    // Without k, a count below 1 becomes 1, and so does a NaN, which a plain less-than test would
    // let through. With k, zero is raised but 0.5 is kept. The two criteria therefore cannot share
    // one clamp.
    const Row rows[] = {{k_StiffClayNoFreeWater, 0.0, 1.0},  {k_StiffClayNoFreeWater, 0.5, 1.0},
                        {k_StiffClayNoFreeWater, k_NaN, 1.0}, {k_StiffClayNoFreeWater, 5.0, 5.0},
                        {k_StiffClayNoFreeWaterK, 0.0, 1.0}, {k_StiffClayNoFreeWaterK, 0.5, 0.5}};
    for (const Row& r : rows) {
        Channel_Capture capture;
        Set_Up_Print_Model(r.code, k_USCS);
        Strength_Psf(1400.0, 1600.0);
        // The criterion writes the adjusted count back into Run_Options, so the starting value is
        // set again for each row, after the set-up.
        Run_Options.NumberOfCycles = r.before;
        Run_Criterion_Of_Layer_1();
        EXPECT_EQ(Run_Options.NumberOfCycles, r.after) << r.code << " " << r.before;
    }
}

// A layer given k = 0 at its top takes the default k at every node, and both its k values
// read 0 afterwards.
TEST(SandModuli, DefaultSubgradeModulusOfAnInputOfZero) {
    for (int code : {k_Sand, k_APISand}) {
        Channel_Capture capture;
        Set_Up_Print_Model(code, k_USCS);
        Both(Soil_Profile.Phi_ProfilePoint, 30.0);
        // A nonzero bottom value is planted on purpose: the zero at the top alone decides for the
        // default, and the 50 must be cleared, not interpolated towards.
        Soil_Profile.kLayerBottom(1) = 50.0;
        Run_Criterion_Of_Layer_1();
        EXPECT_EQ(Soil_Profile.kLayerBottom(1), 0.0);
        // 34.54497 pci is the default for 30 degrees in soil lighter than 0.045 pci, as in the
        // table of the coefficient test. Times the depth of 48 in it gives 1658.16 lb/in2.
        EXPECT_NEAR(Pile_Nodes.Es_Node(3), 34.54497 * 48.0, 1e-4) << "code " << code;
    }
}

// The blocks are compared line by line, so blank lines, double spaces and trailing spaces are part
// of what is checked. This error needs two constants because the message file names the Matlock
// criteria and the report does not.
const Lines k_Error12Messages = {
    "**** Input Data Error No. 12 ****", "",
    "An error was detected that is related to an incompatibility between the input ",
    "data defining soil layering and soil shear strength values when computing a ",
    "p-y curve using the Matlock soft clay criteria.", "",
    "Problem:  A negative or zero value of cohesion was input for a soft clay soil.", "",
    "Solution:  Please check the depth values for soil layering and soil shear ",
    "strength values and revise the input data.", ""};
const Lines k_Error12Report = {
    "**** Input Data Error No. 12 ****", "",
    "An error was detected that is related to an incompatibility between the input ",
    "data defining soil layering and soil shear strength values when computing a ",
    "p-y curve using the soft clay criteria.", "",
    "Problem:  A negative or zero value of cohesion was input for a soft clay soil.", "",
    "Solution:  Please check the depth values for soil layering and soil shear ",
    "strength values and revise the input data.", ""};
const Lines k_Error71 = {
    "**** Input Data Error No. 71 ****", "",
    "An error was detected that is related to an incompatibility between the input ",
    "data defining soil layering and soil shear strength values when computing a ",
    "p-y curve using the API soft clay criteria.",
    "Problem:  A negative or zero value of cohesion was input for a soft clay with J.",
    "Solution: Please compare the depth values for soil layering and soil shear ",
    "          strength values and revise the input data.", ""};
const Lines k_Error14 = {
    "**** Input Data Error No. 14 ****", "",
    "An error was detected in the input data used to compute p-y curves in ", "stiff clay with free water.", "",
    "Problem:  A zero was input for the cohesion of a stiff clay. ", "",
    "Solution:  Check and compare the values of shear strength and revise the ",
    "input so that the strength values are correct for the soil type specified.", ""};
const Lines k_Error13WithoutK = {
    "**** Input Data Error No. 13 ****", "", "An error was detected in the input data.",
    "Problem:  Zero was input for cohesion of stiff clay without free water.", "",
    "Solution: Please check the values of soil shear strength and revise the input data.", ""};
// Same error number and stop code as the block above, but the solution is spaced and broken
// differently, so the two stiff clay criteria cannot share one constant.
const Lines k_Error13WithK = {
    "**** Input Data Error No. 13 ****", "", "An error was detected in the input data.",
    "Problem:  Zero was input for cohesion of stiff clay without free water.", "",
    "Solution:  Please check the values of soil shear strength and revise ", "the input data.", ""};
// This block goes to the run-message file only; the report of this case holds nothing but the
// closing line.
const Lines k_Error8 = {
    "**** Input Data Error No. 8 ****", "", "An error was detected in the input data for friction angle.",
    "Problem:  Zero was input for the friction angle for a sand when computing ",
    "          a p-y curve using the Reese et al. criteria.", "",
    "Solution: Check values of soil strength values and revise the input data.", ""};
// The two angles in the text come from the case's fill, 35 degrees of slope on 30 degrees of
// friction, printed with two decimals. Changing the fill means changing these lines.
const Lines k_Error9 = {
    "**** Input Data Error No. 9 ****", "",
    "An error was found in the input data when computing a p-y curve using the ",
    "Reese sand criteria for layer 1.", "",
    "Problem:  The angle of the ground slope can not be greater than the ",
    "          friction angle of the sand because the slope would be unstable.", "",
    "Solution: Set the value for slope angle to be less than the angle of friction.", "",
    "In this case, the ground slope angle for layer 1 is 35.00 degrees ",
    "and is greater than the sand's friction angle of 30.00 degrees. ", "",
    "The friction angle of this sand must be higher than the ground slope angle."};
const Lines k_Error1 = {
    "**** Input Data Error No. 1 ****", "", "An error was detected in the input data when computing a p-y.",
    "curve using the API sand criteria for layer 1.", "",
    "Problem:  A zero was input for the friction angle for sand.", "",
    "Solution:  Check the friction angle values and revise the ", "data to correct this problem.", ""};
const Lines k_Error2 = {
    "**** Input Data Error No. 2 ****", "",
    "An error was detected in the input data when computing a p-y curve using the ",
    "API criteria for sand for layer 1.", "",
    "Problem:  The combined angles of pile batter and ground slope can not be ",
    "          greater than the internal friction angle of the sand.", "",
    "Solution: Set the combined values for pile batter and ground slope angle to ",
    "          be less than the angle of friction.", "",
    "In this case, for layer 1 the ground slope angle is 35.00 degrees ",
    "and is greater than the friction angle of 30.00 degrees. ", "",
    "The friction angle of this soil must be higher than the ground slope angle in order to run."};
// Number 33 is for a node at rest and number 34 for a deflected one. Both name node 1 because a
// NaN strength over the whole layer already stops the run at the first node.
const Lines k_Runtime33 = {
    "**** Runtime Error No. 33 ****", "",
    "The default value of soil modulus computed in soft clay is not-a-number for node number 1", "",
    "This problem is usually due to a required soil property or a y-multiplier equal to zero."};
const Lines k_Runtime34 = {
    "**** Runtime Error No. 34 ****", "",
    "The computed value of soil modulus computed in soft clay is not-a-number for node number 1", "",
    "This problem is usually due to a required soil property or a y-multiplier equal to zero."};
const Lines k_Runtime36 = {
    "**** Runtime Error No 36. ****", "",
    "The computed value of soil modulus computed in API soft clay is not-a-number for node number 1", "",
    "This problem is usually due to a required soil property or a y-multiplier equal to zero."};
const Lines k_Runtime31 = {
    "**** Runtime Error No. 31 ****", "",
    "The computed value of soil modulus computed in Reese Sand is not-a-number for ",
    "node number 1. Depth of node below pile head = 0.000 ft", "",
    "This problem is usually due to a required soil property being left equal to zero ",
    "or the combined effect of pile batter and ground slope exceeding the friction ",
    "angle of one of the sand layers.", ""};

// Sets the ground slope and the effective slope together. The fills run after Set_Up_Print_Model,
// so a fill that changed only one would leave the pair inconsistent.
void Slope_35_Degrees() { Pile_Geometry.GroundSlopeAngle = Pile_Geometry.EffectiveSlopeAngle = Radians(35.0); }

// Input errors stop with 100 plus their number (12 gives 112) and runtime errors with 200 plus
// theirs (33 gives 233). The runtime cases here expect no message lines and no closing line. The
// table copies the blocks above during initialization, so those constants have to stay defined
// before it.
const Error_Case k_Errors[] = {
    {"soft clay of no strength", k_SoftClay, [] { Both(Soil_Profile.E50_ProfilePoint, 0.01); }, 112,
     k_Error12Messages, With_Closing(k_Error12Report, "INP00012")},
    {"soft clay with J of no strength", k_SoftClayJ, [] {}, 171, k_Error71, With_Closing(k_Error71, "INP00071")},
    {"stiff clay with free water of no strength", k_StiffClayFreeWater, [] {}, 114, k_Error14,
     With_Closing(k_Error14, "INP00014")},
    {"stiff clay without free water of no strength", k_StiffClayNoFreeWater, [] {}, 113, k_Error13WithoutK,
     With_Closing(k_Error13WithoutK, "INP00013")},
    {"stiff clay without free water with k of no strength", k_StiffClayNoFreeWaterK, [] {}, 113, k_Error13WithK,
     With_Closing(k_Error13WithK, "INP00013")},
    {"sand of no friction angle", k_Sand, [] {}, 108, k_Error8, With_Closing({}, "INP00008")},
    {"sand on a slope steeper than its friction angle", k_Sand,
     [] {
         Both(Soil_Profile.Phi_ProfilePoint, 30.0);
         Slope_35_Degrees();
     },
     109, k_Error9, With_Closing(k_Error9, "INP00009")},
    {"API sand of no friction angle", k_APISand, [] {}, 101, k_Error1, With_Closing(k_Error1, "INP00001")},
    {"API sand on a slope steeper than its friction angle", k_APISand,
     [] {
         Both(Soil_Profile.Phi_ProfilePoint, 30.0);
         Slope_35_Degrees();
     },
     102, k_Error2, With_Closing(k_Error2, "INP00002")},
    {"soft clay of a not-a-number strength at rest", k_SoftClay,
     [] {
         Both(Soil_Profile.c_ProfilePoint, k_NaN);
         // E50 is given so that the criterion does not need to pick one from the strength class.
         // Without it the same NaN strength stops the run earlier, with code 237, as a later case
         // shows.
         Both(Soil_Profile.E50_ProfilePoint, 0.01);
     },
     233, {}, k_Runtime33},
    {"soft clay of a not-a-number strength deflected", k_SoftClay,
     [] {
         Both(Soil_Profile.c_ProfilePoint, k_NaN);
         Both(Soil_Profile.E50_ProfilePoint, 0.01);
         // Deflecting node 1 is the only difference from the case before. It moves the failure
         // from the modulus at rest (233) to the computed secant modulus (234).
         Pile_Nodes.y_Node(1) = 1.0;
     },
     234, {}, k_Runtime34},
    {"soft clay with J of a not-a-number strength deflected", k_SoftClayJ,
     [] {
         Both(Soil_Profile.c_ProfilePoint, k_NaN);
         Both(Soil_Profile.E50_ProfilePoint, 0.01);
         Pile_Nodes.y_Node(1) = 1.0;
     },
     236, {}, k_Runtime36},
    {"sand of a not-a-number unit weight deflected", k_Sand,
     [] {
         // The friction angle has to be valid, or the run would stop with error 8 before the NaN
         // unit weight reached the modulus.
         Both(Soil_Profile.Phi_ProfilePoint, 30.0);
         Both(Soil_Profile.Gamma_ProfilePoint, k_NaN);
         Pile_Nodes.y_Node(1) = 1.0;
     },
     231, {}, k_Runtime31},
    {"soft clay whose strength falls in no class", k_SoftClay, [] { Both(Soil_Profile.c_ProfilePoint, k_NaN); }, 237,
     {}, {}},
    {"soft clay with J whose strength falls in no class", k_SoftClayJ,
     [] { Both(Soil_Profile.c_ProfilePoint, k_NaN); }, 238, {}, {}},
};

// A fresh model is set up for each case, so a stop code left by one case does not carry into the
// next. Blocks listed as empty are compared too, so an unexpected line fails the test.
TEST(CriterionErrors, EachStopsTheRunWithItsBlock) { Expect_Errors_With_Blocks(k_Errors); }

// A strength outside the usual range at a depth between soil points: the warning of the
// criterion and the unit system at each of the 11 nodes of the layer.
TEST(CriterionWarnings, StrengthOutsideTheUsualRange) {
    struct Row {
        int code, units;
        double psf;
        int warning;
    };
    // Soft clay is tested above its range only; the stiff clays on both sides, with 400 and 9000
    // psf. The strengths are the same physical values in both unit systems, but the warning number
    // differs by system.
    const Row rows[] = {
        {k_SoftClay, k_USCS, 1300.0, -3041},           {k_SoftClay, k_SI, 1300.0, -3042},
        {k_StiffClayFreeWater, k_USCS, 400.0, -3051},  {k_StiffClayFreeWater, k_USCS, 9000.0, -3052},
        {k_StiffClayFreeWater, k_SI, 400.0, -3053},    {k_StiffClayFreeWater, k_SI, 9000.0, -3054},
        {k_StiffClayNoFreeWater, k_USCS, 400.0, -3061}, {k_StiffClayNoFreeWater, k_USCS, 9000.0, -3062},
        {k_StiffClayNoFreeWater, k_SI, 400.0, -3063},   {k_StiffClayNoFreeWater, k_SI, 9000.0, -3064},
        {k_StiffClayNoFreeWaterK, k_USCS, 400.0, -3261}, {k_StiffClayNoFreeWaterK, k_USCS, 9000.0, -3262},
        {k_StiffClayNoFreeWaterK, k_SI, 400.0, -3263},   {k_StiffClayNoFreeWaterK, k_SI, 9000.0, -3264},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.code) + " " + std::to_string(r.psf));
        Channel_Capture capture;
        Set_Up_Print_Model(r.code, r.units);
        Strength_Psf(r.psf, r.psf, r.units);
        Both(Soil_Profile.E50_ProfilePoint, 0.01);
        Run_Criterion_Of_Layer_1();
        EXPECT_EQ(Run_State.i_ErrorFlag, 0);
        // The table holds the codes as recorded, negative, while WarnCount takes them positive.
        // The strength is constant with depth, so all 11 nodes (0 to 240 in, 24 in apart) must
        // warn, and the error flag must remain 0.
        EXPECT_EQ(Warning_Log.WarnCount(-r.warning), 11);
    }
}

// The soft clay criterion warns between soil points, the one with J only on them: two
// layers of 1300 psf meet at node 6.
TEST(CriterionWarnings, SoftClayWarnsBetweenSoilPointsAndSoftClayWithJOnThem) {
    for (int code : {k_SoftClay, k_SoftClayJ}) {
        Channel_Capture capture;
        Set_Up_Print_Model(code, k_USCS);
        Fill_Soil_Layers({{code, 0.0, 120.0, 1300.0 / k_PsfPerPsi, 1300.0 / k_PsfPerPsi},
                          {code, 120.0, 240.0, 1300.0 / k_PsfPerPsi, 1300.0 / k_PsfPerPsi}});
        // Two layers take four profile points, a top and a bottom each, so Both would reach only
        // the first layer.
        for (int k = 1; k <= 4; ++k) {
            Soil_Profile.E50_ProfilePoint(k) = 0.01;
            Soil_Profile.Gamma_ProfilePoint(k) = 0.035;
        }
        Assign_Nodes_To_Layers(11);
        Compute_PY_Curves(k_FirstPyPass);
        // Soft clay warns at the 11 nodes less node 6, where the layers meet: 10. With J only node
        // 6 counts. The nodes at 0 and 240 in therefore count as lying between soil points,
        // although the profile begins and ends there.
        EXPECT_EQ(Warning_Log.WarnCount(3041), code == k_SoftClay ? 10 : 1) << "code " << code;
    }
}

// An unusual friction angle: sand writes its warning block and records -302 at every
// node; API sand records -303.
TEST(CriterionWarnings, FrictionAngleOutsideTheUsualRange) {
    Channel_Capture capture;
    Set_Up_Print_Model(k_Sand, k_USCS);
    Both(Soil_Profile.Phi_ProfilePoint, 50.0);
    Run_Criterion_Of_Layer_1();
    EXPECT_EQ(Warning_Log.WarnCount(302), 11);
    const Lines block = {"", "**** Warning ****", "",
                         "An unreasonable value for friction angle was input for a Reese sand layer. ",
                         "The input value is either smaller than 20 degrees or higher than 48 degrees.",
                         "The input data should be checked for correctness.", "",
                         "The input value for friction angle was used in computations.", ""};
    const Lines messages = capture.Messages();
    // Stops the test if fewer lines were written than the block has, since the comparison below
    // would then read past the end. Only the start is compared, because the warning is repeated at
    // further nodes.
    ASSERT_GE(messages.size(), block.size());
    EXPECT_EQ(Lines(messages.begin(), messages.begin() + static_cast<long>(block.size())), block);
    // Warnings 302 and 303 are counted separately, so the API sand can run on the same model
    // without clearing the log.
    Soil_Profile.i_SoilLayer_py_Type(1) = k_APISand;
    Run_Criterion_Of_Layer_1();
    EXPECT_EQ(Warning_Log.WarnCount(303), 11);
}

// A modulus that is negative (a user curve of negative resistance) or not a number (API
// sand or stiff clay with free water of a not-a-number friction angle or unit weight) is stored,
// but never passes unnoticed: warning -320 at each such node.
TEST(CriterionWarnings, NegativeOrNotANumberModulusIsWarned) {
    Channel_Capture capture;
    Set_Up_Print_Model(k_UserCurves, k_USCS);
    for (int k = 1; k <= 2; ++k) {
        User_py_Curves.n_UserPYPoints(k) = 2;
        // Element 0 of a curve's p row holds the depth of the curve and not a resistance: 0 in for
        // the top curve and 240 in for the bottom one. The points themselves start at index 1.
        User_py_Curves.UserPY_p(k, 0) = k == 1 ? 0.0 : 240.0;
        User_py_Curves.UserPY_y(k, 2) = 1.0;
        User_py_Curves.UserPY_p(k, 2) = -100.0;
    }
    Run_Criterion_Of_Layer_1();
    // Both curves fall 100 lb/in over the first inch, so interpolating between them gives -100 at
    // any depth, and the nodes at rest take that initial slope.
    EXPECT_DOUBLE_EQ(Pile_Nodes.Es_Node(3), -100.0);
    EXPECT_EQ(Warning_Log.WarnCount(-k_Warn_BadSoilModulus), 11);

    // The later count of 1, after 11 in the first part, depends on this set-up clearing the
    // warning log. The capture is not renewed and goes on collecting messages.
    Set_Up_Print_Model(k_APISand, k_USCS);
    Both(Soil_Profile.Phi_ProfilePoint, k_NaN);
    // A given k keeps the nodes at rest finite. A zero would call for the default k, which is
    // computed from the friction angle and would be NaN too.
    Soil_Profile.kLayerTop(1) = Soil_Profile.kLayerBottom(1) = 60.0;
    // Only node 3 is deflected, so only it reads a curve built on the NaN angle, and exactly one
    // warning is expected.
    Pile_Nodes.y_Node(3) = 0.5;
    Run_Criterion_Of_Layer_1();
    EXPECT_TRUE(std::isnan(Pile_Nodes.Es_Node(3)));
    EXPECT_EQ(Warning_Log.WarnCount(-k_Warn_BadSoilModulus), 1);

    Set_Up_Print_Model(k_StiffClayFreeWater, k_USCS);
    Strength_Psf(1400.0, 1600.0);
    Both(Soil_Profile.E50_ProfilePoint, 0.005);
    Both(Soil_Profile.Gamma_ProfilePoint, k_NaN);
    Pile_Nodes.y_Node(3) = 0.5;
    Run_Criterion_Of_Layer_1();
    EXPECT_TRUE(std::isnan(Pile_Nodes.Es_Node(3)));
    EXPECT_EQ(Warning_Log.WarnCount(-k_Warn_BadSoilModulus), 1);
    // The capture spans the three runs of this test, so the last line is the one that belongs to
    // the stiff clay run.
    EXPECT_EQ(capture.Messages().back(), "Not-a-Number error in stiff clay with water at line 502");
}

// On ground sloping up 10 degrees a soft clay curve prints the downslope factor
// 1 / (1 + tan 10) = 0.850 for positive deflections and the upslope one 1.214 for
// negative ones; the pile at rest takes neither.
TEST(SlopingGround, SoftClayPrintsTheFactorsOfBothSides) {
    Channel_Capture capture;
    Set_Up_Print_Model(k_SoftClay, k_USCS);
    Strength_Psf(400.0, 600.0);
    Both(Soil_Profile.E50_ProfilePoint, 0.01);
    Pile_Geometry.GroundSlopeAngle = Pile_Geometry.EffectiveSlopeAngle = Radians(10.0);
    Print_Curve_Of_Layer_1();
    const Lines report = capture.Report();
    // With tan 10 = 0.17633 the factors are 1 / 1.17633 = 0.850 and 1 / 0.82367 = 1.214. The third
    // line, 1.000, is the factor used for the pile at rest. The three must follow each other in
    // this order.
    const Lines expected = {Parameter("Positive-y Sloping Ground Factor", "       0.850"),
                            Parameter("Negative-y Sloping Ground Factor", "       1.214"),
                            Parameter("Sloping Ground Factor", "       1.000")};
    const auto at = std::find(report.begin(), report.end(), expected[0]);
    ASSERT_NE(at, report.end());
    EXPECT_EQ(Lines(at, at + 3), expected);
}

// At the ground surface a sand has no resistance: every printed point has p = 0, and the
// curve has the normal shape with yk = 0.
TEST(SandCurves, CurveAtTheGroundSurfaceHasNoResistance) {
    Channel_Capture capture;
    Set_Up_Print_Model(k_Sand, k_USCS);
    Both(Soil_Profile.Phi_ProfilePoint, 35.0);
    // k is given so that no default is worked out. At depth 0 the initial slope k x is still 0,
    // whatever k is.
    Soil_Profile.kLayerTop(1) = Soil_Profile.kLayerBottom(1) = 90.0;
    Print_Curve_Of_Layer_1(0.0);
    const Lines report = capture.Report();
    EXPECT_NE(std::find(report.begin(), report.end(), "This curve has the normal shape where Yk < Ym < Yu."), report.end());
    EXPECT_NE(std::find(report.begin(), report.end(), Parameter("Yk = [c/(kx)]^(n/(n-1))", "      0.0000 in")),
              report.end());
    const Lines plot = capture.Plot();
    // One heading line and 17 points, which is why the loop starts at 1. The second number of a
    // plot line is the resistance p.
    ASSERT_EQ(plot.size(), 18u);
    for (std::size_t k = 1; k <= 17; ++k) EXPECT_EQ(Plot_Numbers(plot[k], 2)[1], 0.0) << "point " << k;
}

// Curves of 100 and 300 lb/in at 1 in at the top and bottom of a layer 8 ft thick: halfway
// down at 0.5 in, p = 100 lb/in and Es = 200 lb/in2; at rest a quarter down, the initial
// slopes interpolated, 150 lb/in2; beyond the last points, the last resistances
// interpolated (250 lb/in at 2 in three quarters down); below the layer, 0.
TEST(UserCurves, CurvesInterpolatedInDepthAtTheNodesDeflection) {
    Channel_Capture capture;
    Set_Up_Print_Model(k_UserCurves, k_USCS);
    // The layer bottom and its profile point have to move together, or the soil properties would
    // refer to a different thickness. Nodes 1 to 5 then lie in the layer and node 6, at 120 in,
    // below it.
    Soil_Profile.XLayerBottom(1) = Soil_Profile.X_ProfilePoint(2) = 96.0;
    for (int k = 1; k <= 2; ++k) {
        User_py_Curves.n_UserPYPoints(k) = 2;
        User_py_Curves.UserPY_p(k, 0) = k == 1 ? 0.0 : 96.0;
        User_py_Curves.UserPY_y(k, 2) = 1.0;
        User_py_Curves.UserPY_p(k, 2) = k == 1 ? 100.0 : 300.0;
    }
    Pile_Nodes.y_Node(3) = 0.5;
    Pile_Nodes.y_Node(4) = 2.0;
    Pile_Nodes.y_Node(6) = 0.5;
    Run_Criterion_Of_Layer_1();
    // Node 3, at 48 in: the curves give 50 and 150 lb/in at 0.5 in, so p = 100 and Es = 100 / 0.5
    // = 200.
    EXPECT_DOUBLE_EQ(Pile_Nodes.Es_Node(3), 200.0);
    EXPECT_DOUBLE_EQ(Pile_Nodes.Es_Node(2), 150.0);
    // Node 4, at 72 in, is deflected 2 in, past the last point at 1 in. The resistance stays at
    // 100 + 0.75 x 200 = 250 lb/in, so the secant falls to 250 / 2 = 125.
    EXPECT_DOUBLE_EQ(Pile_Nodes.Es_Node(4), 125.0);
    // Node 6 is deflected as well, so its zero comes from lying below the layer and not from being
    // at rest.
    EXPECT_DOUBLE_EQ(Pile_Nodes.Es_Node(6), 0.0);
}

}  // namespace
}  // namespace quarn_test
