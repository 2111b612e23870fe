// Stiff clay with free water p-y criterion ("StfClyBW"), static or cyclic.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/current_py_params.h"
#include "engine/errors_warnings.h"
#include "engine/message_blocks.h"
#include "engine/node_services.h"
#include "engine/pile_geometry.h"
#include "engine/pile_nodes.h"
#include "engine/printed_py_depths.h"
#include "engine/report_primitives.h"
#include "engine/run_options.h"
#include "engine/soil_profile.h"
#include "engine/unit_labels.h"
#include "soil/clay_coefficients.h"
#include "soil/py_criteria.h"
#include "soil/py_multipliers.h"
#include "soil/py_node_frame.h"
#include "soil/py_report_tables.h"
#include "soil/soil_lookups.h"
#include "engine/unit_constants.h"

namespace quarn {

namespace {

constexpr int k_PrintedPoints = 17;
constexpr double k_ZeroStrength = 1e-10;   // a smaller strength below a layer's first node is an error
constexpr double k_SmallDeflection = 1e-14;  // below it the modulus is the initial slope k x
constexpr double k_WedgeDepthFactor = 2.83;  // pct = (gamma' x + 2 ca) b + 2.83 ca x
constexpr double k_FlowFactor = 11.0;      // pcd = 11 c b
constexpr double k_LowStrengthPsf = 500.0, k_HighStrengthPsf = 8000.0;
constexpr int k_CyclicRowGapBefore = 3, k_CyclicRowGapBetween = 5;  // blanks of a cyclic table row
constexpr int k_CyclicRowWidth = 12;

// Static curve: 0.5 pc sqrt(y/y50) to As y50, less 0.055 pc (y/(As y50) - 1)^1.25 to
// 6 As y50, falling at 0.0625 pc per y50 to 18 As y50, then the residual resistance.
constexpr double k_StaticOffset = 0.411, k_StaticDip = 0.055, k_StaticDipPower = 1.25;
constexpr double k_StaticSlope = 0.0625;
constexpr double k_StaticSecondEnd = 6.0, k_StaticThirdEnd = 18.0;
// Cyclic curve: yp = 4.1 As y50; Ac pc (1 - |(y - 0.45 yp) / (0.45 yp)|^2.5) to 0.6 yp, falling
// at 0.085 pc per y50 to 1.8 yp, then 0.936 Ac pc - 0.102 pc yp / y50.
constexpr double k_CyclicPeakAs = 4.1, k_CyclicCentre = 0.45, k_CyclicPower = 2.5;
constexpr double k_CyclicFirstEnd = 0.6, k_CyclicSecondEnd = 1.8;
constexpr double k_CyclicPeakFactor = 0.936, k_CyclicSlope = 0.085, k_CyclicResidualSlope = 0.102;

// Soil and pile values at one node and the curve built from them.
struct Node_Curve {
    double z, xs, x_eq;     // depths below the head and the ground, equivalent depth (in; m)
    double b;               // pile diameter (in; m)
    double c, ca;           // strength at the depth and average strength above it (psi; kPa)
    double gamma;           // average effective unit weight (pci; kN/m3)
    double k, kx;           // subgrade modulus (pci; kN/m3) and initial slope k xs (lb/in^2; kN/m^2)
    double e50, y50;        // strain factor and y50 = e50 b (in; m)
    double as, ac;          // coefficients As and Ac
    double pct, pcd, pc;    // wedge, flow and governing resistances (lb/in; kN/m)
    double pu;              // residual resistance (lb/in; kN/m)
    double pm, ym;          // p- and y-multipliers
};

// k_Inp_StiffClayWaterZeroStrength: a strength of zero or less below the first node of a layer.
void Report_Zero_Strength() {
    const std::vector<std::string> block = {
        "**** Input Data Error No. 14 ****", "",
        "An error was detected in the input data used to compute p-y curves in ", "stiff clay with free water.", "",
        "Problem:  A zero was input for the cohesion of a stiff clay. ", "",
        "Solution:  Check and compare the values of shear strength and revise the ",
        "input so that the strength values are correct for the soil type specified.", ""};
    Write_Block(Channel::Report, block);
    Write_Block(Channel::Messages, block);
    Stop_Run(Error_Kind::Input, k_Inp_StiffClayWaterZeroStrength);
}

// Warnings of a strength below 500 psf or above 8000 psf.
void Check_Strength(double c) {
    const bool us = Run_In_US_Units();
    if (c < fn_Strength_From_Psf(k_LowStrengthPsf)) Record_Warning(us ? k_Warn_StiffClayWaterLowUS : k_Warn_StiffClayWaterLowSI);
    if (c > fn_Strength_From_Psf(k_HighStrengthPsf)) Record_Warning(us ? k_Warn_StiffClayWaterHighUS : k_Warn_StiffClayWaterHighSI);
}

// Deflection of the cyclic curve's peak, yp = 4.1 As y50. (in; m)
double Cyclic_Peak_Deflection(const Node_Curve& n) { return k_CyclicPeakAs * n.as * n.y50; }

// Soil resistance at deflection y >= 0, capped by the initial line kx y. (lb/in; kN/m)
double Resistance(const Node_Curve& n, double y) {
    const double y50 = n.y50, pc = n.pc, as = n.as;
    const double as_y50 = as * y50;  // the branch ends in the product the printed points use
    double p;
    if (!Run_Options.b_CyclicLoading) {
        if (y <= as_y50) {
            p = 0.5 * pc * std::sqrt(y / y50);
        } else if (y <= k_StaticSecondEnd * as_y50) {
            p = 0.5 * pc * std::sqrt(y / y50) - k_StaticDip * pc * std::pow(y / as_y50 - 1.0, k_StaticDipPower);
        } else if (y <= k_StaticThirdEnd * as_y50) {
            p = 0.5 * pc * std::sqrt(k_StaticSecondEnd * as) - k_StaticOffset * pc -
                k_StaticSlope * pc * (y - k_StaticSecondEnd * as_y50) / y50;
        } else {
            p = fn_Stiff_Clay_Residual_Resistance(pc, as, n.ac, false);
        }
    } else {
        const double yp = Cyclic_Peak_Deflection(n);
        if (y <= k_CyclicFirstEnd * yp) {
            const double centre = k_CyclicCentre * yp;
            p = n.ac * pc * (1.0 - std::pow(std::fabs((y - centre) / centre), k_CyclicPower));
        } else if (y <= k_CyclicSecondEnd * yp) {
            p = k_CyclicPeakFactor * n.ac * pc - k_CyclicSlope * pc * (y - k_CyclicFirstEnd * yp) / y50;
        } else {
            p = k_CyclicPeakFactor * n.ac * pc - k_CyclicResidualSlope * pc * yp / y50;
        }
    }
    return std::min(p, n.kx * y);
}

// Printed deflection k: static (k - 1) As y50 / 2 up to 6 As y50, then 10, 14, 18 and
// 19 As y50; cyclic (k - 1) yp / 20 up to 0.6 yp, then 1.0, 1.4, 1.8 and 1.9 yp. (in; m)
double Printed_y(const Node_Curve& n, int k) {
    constexpr int k_EvenPoints = 13;
    constexpr double k_StaticTail[] = {10.0, 14.0, 18.0, 19.0};  // in As y50
    constexpr double k_CyclicTail[] = {1.0, 1.4, 1.8, 1.9};      // in yp
    const double as_y50 = n.as * n.y50;
    if (!Run_Options.b_CyclicLoading)
        return k <= k_EvenPoints ? (k - 1) * 0.5 * as_y50 : k_StaticTail[k - k_EvenPoints - 1] * as_y50;
    const double yp = Cyclic_Peak_Deflection(n);
    return k <= k_EvenPoints ? (k - 1) / 20.0 * yp : k_CyclicTail[k - k_EvenPoints - 1] * yp;
}

// Report block: the static or cyclic labels and decimals.
void Write_Parameters(int layer, const Node_Curve& n) {
    const Unit_Labels_Data& u = Unit_Labels;
    const std::string ft = u.c_UnitLengthLarge.Str(), fpl = u.c_UnitForcePerLength.Str();
    const bool cyclic = Run_Options.b_CyclicLoading, us = Run_In_US_Units();
    const double strength_scale = us ? k_PsfPerPsi : 1.0;
    Write_PY_Block_Heading(cyclic ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay with Free Water"
                                  : "p-y Curve Computed Using Static Criteria for Stiff Clay with Free Water");
    Write_PY_Depth_Lines(layer, n.z);
    Write_PY_Value(cyclic ? "Equivalent Depth of p-y curve           " : "Equivalent depth of p-y curve           ",
                   fn_Report_Depth(n.x_eq), 3, ft);
    Write_PY_Value("Pile diameter", fn_Report_Diameter(n.b), 3, u.c_UnitLengthSmall.Str());
    Write_PY_Value(cyclic ? "c (at curve depth)       " : "Undrained cohesion at curve depth      ", n.c * strength_scale,
                   3, u.c_UnitSoilStress.Str());
    Write_PY_Value("Average cohesion between ground surface and depth", n.ca * strength_scale,
                   cyclic && !us ? 3 : 5, u.c_UnitSoilStress.Str());
    Write_PY_Value("Average Eff. Unit Weight  ", us ? n.gamma * k_PcfPerPci : n.gamma, us ? 3 : 5,
                   u.c_UnitUnitWeight.Str());
    Write_PY_Value("k", n.k, 3, u.c_UnitSubgradeModulus.Str());
    Write_PY_Value("Epsilon50", n.e50, 5);
    Write_PY_Value("y50", n.y50, 3, u.c_UnitLength.Str());
    Write_PY_Value("As", n.as, cyclic ? 3 : 5);
    Write_PY_Value(cyclic ? "Ac" : "Ac (not used)", n.ac, 5);
    Write_PY_Value("pct", n.pct, 3, fpl);
    Write_PY_Value("pcd", n.pcd, 3, fpl);
    Write_PY_Value("pc", n.pc, 3, fpl);
    Write_PY_Value("pu", n.pu, 3, fpl);
    Write_PY_Value("p-multiplier", n.pm, 5);
    Write_PY_Value("y-multiplier", n.ym, 5);
    if (cyclic) Write_PY_Cycles("Number of Cycles of Loading");
}

// The printed curve of temporary node i: report block, table and plot Lines 7 and 8. Cyclic
// rows are written with their own spacing.
void Write_Curve(int layer, int i, const Node_Curve& n) {
    const bool cyclic = Run_Options.b_CyclicLoading;
    Write_Parameters(layer, n);
    Write_PY_Table_Heading(Run_Options.IUNITS);
    Write_PY_Plot_Line_7("StfClyBW", Printed_py_Depths.PrintedPYRecord(i).Depth, k_PrintedPoints, i);
    for (int k = 1; k <= k_PrintedPoints; ++k) {
        const double y = Printed_y(n, k);
        const double yp = n.ym * y, pp = n.pm * Resistance(n, y);
        if (cyclic) {
            Write_Blanks(k_CyclicRowGapBefore);
            Write_Real(yp, k_CyclicRowWidth);
            Write_Blanks(k_CyclicRowGapBetween);
            Write_Real(pp, k_CyclicRowWidth);
            Write_Blank_Line();
        } else {
            Write_PY_Table_Row(yp, pp);
        }
        Write_PY_Plot_Line_8("StfClyBW", k, yp, pp, cyclic);
    }
}

}  // namespace

// Per node: multipliers, diameter and strength with their checks, unit weight, average
// strength, subgrade modulus, strain factor, equivalent depth and the coefficients; the
// wedge resistance with the slope factor, then the modulus or the printed curve.
void py_Stiff_Clay_Free_Water(int layer) {
    Current_py_Params_Data& cp = Current_py_Params;
    const bool printing = Run_Options.b_Print_pyCurves;
    const bool cyclic = Run_Options.b_CyclicLoading;
    double c_prev = 0.0;
    for (int i = cp.i_LayerFirstNode; i <= cp.i_LayerLastNode; ++i) {
        Node_Curve n;
        n.z = fn_py_Node_Depth(i);
        n.pm = fn_pMultiplier_at_Depth_X(n.z);
        if (Stopped()) return;
        n.ym = fn_yMultiplier_at_Depth_X(n.z);
        if (Stopped()) return;
        Get_Pile_Properties_At_Node(i);
        n.b = Pile_Geometry.CurPileProps(k_CurWidth);
        n.c = fn_c(n.z);
        if (Stopped()) return;
        const bool at_soil_point = cp.b_AtNode;
        if (i != cp.i_LayerFirstNode && n.c < k_ZeroStrength) {
            Report_Zero_Strength();
            return;
        }
        if (!at_soil_point) Check_Strength(n.c);
        n.gamma = fn_Avg_Eff_Unit_Weight(n.z);
        if (Stopped()) return;
        n.ca = i == cp.i_LayerFirstNode ? n.c : (c_prev + n.c) / 2.0;
        c_prev = n.c;
        if (layer == 1) {
            n.ca = fn_Avg_Shear_Strength(n.z);
            if (Stopped()) return;
        }
        cp.Cur_py_Diameter = n.b;
        cp.Cur_py_Cohesion = n.c;
        cp.Cur_py_Avg_Cohesion = n.ca;
        cp.Cur_py_Avg_Unit_Weight = n.gamma;
        n.k = fn_Stiff_Clay_Layer_k(layer, n.z);
        const double k_default = fn_Stiff_Clay_Default_k(n.c, cyclic);
        if (Soil_Profile.kLayerTop(layer) <= 0.0 && !std::isnan(k_default)) n.k = k_default;
        n.xs = n.z - Soil_Profile.X_GroundSurface;
        n.e50 = fn_E50_at_Depth_X(n.z);
        const double e50_default = fn_Stiff_Clay_Default_E50(n.c);
        if (n.e50 <= 0.0 && !std::isnan(e50_default)) n.e50 = e50_default;
        n.x_eq = fn_Equivalent_Depth(layer, n.z);
        n.as = fn_As_Stiff_Clay(n.x_eq / n.b);
        n.ac = fn_Ac_Stiff_Clay(n.x_eq / n.b);
        n.kx = n.k * n.xs;
        n.pct = (n.gamma * n.xs + 2.0 * n.ca) * n.b + k_WedgeDepthFactor * n.ca * n.x_eq;
        n.pct *= fn_Stiff_Clay_Node_Slope_Factor(i, n.z);
        n.pcd = k_FlowFactor * n.c * n.b;
        n.pc = std::min(n.pct, n.pcd);
        n.y50 = n.e50 * n.b;
        n.pu = fn_Stiff_Clay_Residual_Resistance(n.pc, n.as, n.ac, cyclic);
        if (printing) {
            Write_Curve(layer, i, n);
            continue;
        }
        const double y = std::fabs(fn_Relative_Deflection(i)) / n.ym;
        const double es = y < k_SmallDeflection ? n.kx : (n.pm * Resistance(n, y) / y) / n.ym;
        if (!cyclic && std::isnan(es)) Msg_Line("Not-a-Number error in stiff clay with water at line 502");
        Store_Node_Modulus(i, es);
        Set_Soil_Movement_Load(i);
    }
}

}  // namespace quarn
