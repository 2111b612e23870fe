// Stiff clay without free water p-y criteria ("StfClyAW", and "StfClyAK" with an initial
// straight line of slope k x depth): a quarter-power curve, stretched under cyclic loading
// by the number of cycles.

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
#include "engine/report_primitives.h"

namespace quarn {

namespace {

constexpr int k_PrintedPoints = 17;
constexpr double k_ZeroStrength = 1e-10;     // a smaller strength below a layer's first node is an error
constexpr double k_SmallDeflectionK = 1e-14;   // "StfClyAK": below it the modulus is k x
constexpr double k_LimitingDiameters = 0.00002;  // "StfClyAW": below 0.00002 b the modulus is the secant there
constexpr double k_Y50PerE50Diameter = 2.5;  // y50 = 2.5 e50 b
constexpr double k_BaseBearing = 3.0;        // pct = (0.5 x + 3 b) c + gamma' x b
constexpr double k_FlowFactor = 9.0;         // pcd = 9 c b
constexpr double k_CurvePower = 0.25;        // p = 0.5 pu (y / y50)^0.25
constexpr double k_StaticCapY50 = 16.0;      // the static curve reaches pu at 16 y50
constexpr double k_CyclicStretch = 0.6;      // cyclic curve stretched along y by 1 + 0.6 log10 N
constexpr double k_PrintStretch = 9.6;       // printed points stretched by 16 + 9.6 log10 N
constexpr double k_LastPointFactor = 1.25;   // the last printed point: 1.25 (16 + 9.6 log10 N) y50
constexpr double k_LowStrengthPsf = 500.0, k_HighStrengthPsf = 8000.0;

// What tells the two criteria apart.
struct Variant {
    const char* code;                 // criterion code name
    bool with_k;                      // curve capped by the initial line k x y
    int warn_low_us, warn_high_us, warn_low_si, warn_high_si;
};

const Variant k_WithoutK = {"StfClyAW", false, k_Warn_StiffClayLowUS, k_Warn_StiffClayHighUS, k_Warn_StiffClayLowSI,
                             k_Warn_StiffClayHighSI};
const Variant k_WithK = {"StfClyAK", true, k_Warn_StiffClayKLowUS, k_Warn_StiffClayKHighUS, k_Warn_StiffClayKLowSI,
                          k_Warn_StiffClayKHighSI};

// Soil and pile values at one node and the curve built from them.
struct Node_Curve {
    double z, xs, x_eq;   // depths below the head and the ground, equivalent depth (in; m)
    double b;             // pile diameter (in; m)
    double c;             // undrained shear strength (psi; kPa)
    double gamma;         // average effective unit weight (pci; kN/m3)
    double e50, y50;      // strain factor and y50 = 2.5 e50 b (in; m)
    double k, kx;         // subgrade modulus (pci; kN/m3) and initial slope k xs (lb/in^2; kN/m^2)
    double pct, pcd, pu;  // wedge, flow and ultimate resistances (lb/in; kN/m)
    double pm, ym;        // p- and y-multipliers
};

// k_Inp_StiffClayZeroStrength, in the form of the criterion: "StfClyAW" writes to the report
// first, "StfClyAK" to the run-message file first.
void Report_Zero_Strength(const Variant& v) {
    if (!v.with_k) {
        const std::vector<std::string> block = {
            "**** Input Data Error No. 13 ****", "", "An error was detected in the input data.",
            "Problem:  Zero was input for cohesion of stiff clay without free water.", "",
            "Solution: Please check the values of soil shear strength and revise the input data.", ""};
        Write_Block(Channel::Report, block);
        Write_Block(Channel::Messages, block);
    } else {
        const std::vector<std::string> block = {
            "**** Input Data Error No. 13 ****", "", "An error was detected in the input data.",
            "Problem:  Zero was input for cohesion of stiff clay without free water.", "",
            "Solution:  Please check the values of soil shear strength and revise ", "the input data.", ""};
        Write_Block(Channel::Messages, block);
        Write_Block(Channel::Report, block);
    }
    Stop_Run(Error_Kind::Input, k_Inp_StiffClayZeroStrength);
}

// Warnings of a strength below 500 psf or above 8000 psf.
void Check_Strength(const Variant& v, double c) {
    const bool us = Run_In_US_Units();
    if (c < fn_Strength_From_Psf(k_LowStrengthPsf)) Record_Warning(us ? v.warn_low_us : v.warn_low_si);
    if (c > fn_Strength_From_Psf(k_HighStrengthPsf)) Record_Warning(us ? v.warn_high_us : v.warn_high_si);
}

// Common logarithm of the number of cycles, which stretches the cyclic curve.
double Log_Cycles() { return std::log10(Run_Options.NumberOfCycles); }

// Soil resistance at deflection y >= 0: 0.5 pu (y / y50)^0.25 up to pu, stretched along y
// under cyclic loading, capped by kx y with the initial line. (lb/in; kN/m)
double Resistance(const Variant& v, const Node_Curve& n, double y) {
    if (!Run_Options.b_CyclicLoading) {
        if (y > k_StaticCapY50 * n.y50) return n.pu;
        const double p = 0.5 * n.pu * std::pow(y / n.y50, k_CurvePower);
        return v.with_k ? std::min(p, n.kx * y) : p;
    }
    const double stretched_y50 = (1.0 + k_CyclicStretch * Log_Cycles()) * n.y50;
    const double p = std::min(n.pu, 0.5 * n.pu * std::pow(y / stretched_y50, k_CurvePower));
    return v.with_k ? std::min(p, n.kx * y) : p;
}

// Printed deflection k: 0, then ((k - 1) / 15)^4 (16 + 9.6 log10 N) y50, and at k = 17
// 1.25 (16 + 9.6 log10 N) y50; under static and cyclic loading alike. (in; m)
double Printed_y(const Node_Curve& n, int k) {
    const double stretch = k_PrintStretch * Log_Cycles();
    if (k == k_PrintedPoints) return k_LastPointFactor * (k_StaticCapY50 + stretch) * n.y50;
    const double t = (k - 1) / 15.0;
    const double t2 = t * t, two_t2 = 4.0 * t2;
    return (two_t2 * two_t2 + stretch * t2 * t2) * n.y50;
}

// Report block of "StfClyAW". The equivalent depth printed is the actual depth where the
// flow resistance governs.
void Write_Parameters_Without_K(int layer, const Node_Curve& n) {
    const Unit_Labels_Data& u = Unit_Labels;
    const std::string ft = u.c_UnitLengthLarge.Str(), fpl = u.c_UnitForcePerLength.Str();
    const bool cyclic = Run_Options.b_CyclicLoading, us = Run_In_US_Units();
    Write_PY_Block_Heading(cyclic ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water"
                                  : "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water");
    Write_PY_Integer("Soil Layer Number         ", layer);
    Write_PY_Value("Depth of p-y curve below pile head      ", fn_Report_Depth(n.z), 3, ft);
    Write_PY_Value("Depth of p-y curve below ground surface ", fn_Report_Depth(n.xs), 3, ft);
    Write_PY_Layer_Top(layer, "layer");
    Write_PY_Value("Equiv. depth of p-y curve below ground surface", fn_Report_Depth(n.pu == n.pcd ? n.xs : n.x_eq),
                   3, ft);
    Write_PY_Value("Pile diameter                  ", fn_Report_Diameter(n.b), 3, u.c_UnitLengthSmall.Str());
    Write_PY_Slope_Angles();
    Write_PY_Value("Undrained cohesion        ", n.c, 3, u.c_UnitStress.Str());
    if (us) Write_PY_Value("Undrained cohesion        ", n.c * k_PsfPerPsi, 3, u.c_UnitSoilStress.Str());
    Write_PY_Value("Average effective unit weight  ", n.gamma, 5, u.c_UnitSubgradeModulus.Str());
    if (us) Write_PY_Value("Average effective unit weight  ", n.gamma * k_PcfPerPci, 3, u.c_UnitUnitWeight.Str());
    Write_PY_Value("Epsilon-50                ", n.e50, 5);
    Write_PY_Value("Pct                       ", n.pct, 3, fpl);
    Write_PY_Value("Pcd                       ", n.pcd, 3, fpl);
    Write_PY_Value("Pu                        ", n.pu, 3, fpl);
    Write_PY_Value("y50                       ", n.y50, 5, u.c_UnitLength.Str());
    Write_PY_Value("p-multiplier              ", n.pm, 5);
    Write_PY_Value("y-multiplier              ", n.ym, 5);
    if (cyclic) Write_PY_Cycles("Number of cycles of loading ");
}

// Report block of "StfClyAK".
void Write_Parameters_With_K(int layer, const Node_Curve& n) {
    const Unit_Labels_Data& u = Unit_Labels;
    const std::string ft = u.c_UnitLengthLarge.Str(), fpl = u.c_UnitForcePerLength.Str();
    const bool cyclic = Run_Options.b_CyclicLoading, us = Run_In_US_Units();
    Write_PY_Block_Heading(cyclic ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water"
                                  : "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water");
    Rpt_Line("with Option of Defining Initial k");
    Out_Blank_Lines(Channel::Report, 1);
    Write_PY_Depth_Lines(layer, n.z);
    Write_PY_Value(cyclic ? "Equivalent Depth of p-y curve           " : "Equivalent depth of p-y curve           ",
                   fn_Report_Depth(n.x_eq), 3, ft);
    Write_PY_Value("Pile diameter                  ", fn_Report_Diameter(n.b), 3, u.c_UnitLengthSmall.Str());
    Write_PY_Value("Undrained cohesion     ", us ? n.c * k_PsfPerPsi : n.c, 3, u.c_UnitSoilStress.Str());
    Write_PY_Value(cyclic ? "Average Eff. Unit Weight  " : "Average eff. unit weight  ",
                   us ? n.gamma * k_PcfPerPci : n.gamma, us ? 3 : 5, u.c_UnitUnitWeight.Str());
    Write_PY_Value(cyclic ? "kpy                         " : "k_py                       ", n.k, 0,
                   u.c_UnitSubgradeModulus.Str());
    Write_PY_Value(cyclic ? "Epsilon-50                " : "Epsilon_50                ", n.e50, 5);
    Write_PY_Value("Pct                       ", n.pct, 3, fpl);
    Write_PY_Value("Pcd                       ", n.pcd, 3, fpl);
    Write_PY_Value("Pu                        ", n.pu, 3, fpl);
    Write_PY_Value("y50                       ", n.y50, 3, u.c_UnitLength.Str());
    Write_PY_Value("p-multiplier              ", n.pm, 5);
    Write_PY_Value("y-multiplier              ", n.ym, 5);
    if (cyclic) Write_PY_Cycles("Number of Cycles of Loading");
}

// The printed curve of temporary node i: report block, table and plot Lines 7 and 8.
void Write_Curve(const Variant& v, int layer, int i, const Node_Curve& n) {
    if (v.with_k) Write_Parameters_With_K(layer, n);
    else Write_Parameters_Without_K(layer, n);
    Write_PY_Table_Heading(Run_Options.IUNITS);
    Write_PY_Plot_Line_7(v.code, Printed_py_Depths.PrintedPYRecord(i).Depth, k_PrintedPoints, i);
    for (int k = 1; k <= k_PrintedPoints; ++k) {
        const double y = Printed_y(n, k);
        const double yp = n.ym * y, pp = n.pm * Resistance(v, n, y);
        Write_PY_Table_Row(yp, pp);
        Write_PY_Plot_Line_8(v.code, k, yp, pp);
    }
}

// Secant modulus of a node deflected y (already divided by ym): below the small-deflection
// bound, "StfClyAW" takes the secant at 0.00002 b and "StfClyAK" the initial slope kx
// without the multipliers. (lb/in^2; kN/m^2)
double Secant_Modulus(const Variant& v, const Node_Curve& n, double y) {
    if (v.with_k) {
        if (y < k_SmallDeflectionK) return n.kx;
    } else {
        const double y_lim = k_LimitingDiameters * n.b;
        if (y < y_lim) return std::pow(n.y50 / y_lim, 1.0 - k_CurvePower) * 0.5 * n.pu / n.y50 * n.pm / n.ym;
    }
    return (n.pm / n.ym) * Resistance(v, n, y) / y;
}

// The number of cycles is first adjusted for the rest of the run: "StfClyAW" takes at
// least 1 (1 for not-a-number), "StfClyAK" 1 in place of exactly 0.
void Stiff_Clay_No_Free_Water(int layer, const Variant& v) {
    double& cycles = Run_Options.NumberOfCycles;
    if (v.with_k ? cycles == 0.0 : !(cycles >= 1.0)) cycles = 1.0;
    Current_py_Params_Data& cp = Current_py_Params;
    const bool printing = Run_Options.b_Print_pyCurves;
    for (int i = cp.i_LayerFirstNode; i <= cp.i_LayerLastNode; ++i) {
        Node_Curve n;
        n.z = fn_py_Node_Depth(i);
        n.xs = n.z - Soil_Profile.X_GroundSurface;
        n.pm = fn_pMultiplier_at_Depth_X(n.z);
        if (Stopped()) return;
        n.ym = fn_yMultiplier_at_Depth_X(n.z);
        if (Stopped()) return;
        Get_Pile_Properties_At_Node(i);
        if (Stopped()) return;
        n.b = Pile_Geometry.CurPileProps(k_CurWidth);
        n.c = fn_c(n.z);
        if (Stopped()) return;
        if (i != cp.i_LayerFirstNode && n.c < k_ZeroStrength) {
            Report_Zero_Strength(v);
            return;
        }
        if (!cp.b_AtNode) Check_Strength(v, n.c);
        n.gamma = fn_Avg_Eff_Unit_Weight(n.z);
        if (Stopped()) return;
        n.e50 = fn_E50_at_Depth_X(n.z);
        cp.Cur_py_Diameter = n.b;
        cp.Cur_py_Cohesion = n.c;
        cp.Cur_py_Avg_Unit_Weight = n.gamma;
        const double e50_default = fn_Stiff_Clay_Default_E50(n.c);
        if (n.e50 <= 0.0 && !std::isnan(e50_default)) n.e50 = e50_default;
        n.y50 = k_Y50PerE50Diameter * n.e50 * n.b;
        n.x_eq = fn_Equivalent_Depth(layer, n.z);
        n.pct = (0.5 * n.x_eq + k_BaseBearing * n.b) * n.c + n.gamma * n.xs * n.b;
        n.pct *= fn_Stiff_Clay_Node_Slope_Factor(i, n.z);
        n.pcd = k_FlowFactor * n.c * n.b;
        n.pu = std::min(n.pct, n.pcd);
        n.k = 0.0;
        if (v.with_k) {
            n.k = fn_Stiff_Clay_Layer_k(layer, n.z);
            const double k_default = fn_Stiff_Clay_Default_k(n.c, Run_Options.b_CyclicLoading);
            if (Soil_Profile.kLayerTop(layer) == 0.0 && !std::isnan(k_default)) n.k = k_default;
        }
        n.kx = n.k * n.xs;
        if (printing) {
            Write_Curve(v, layer, i, n);
            continue;
        }
        Store_Node_Modulus(i, Secant_Modulus(v, n, std::fabs(fn_Relative_Deflection(i)) / n.ym));
        Set_Soil_Movement_Load(i);
    }
}

}  // namespace

void py_Stiff_Clay_No_Free_Water(int layer) { Stiff_Clay_No_Free_Water(layer, k_WithoutK); }

void py_Stiff_Clay_No_Free_Water_k(int layer) { Stiff_Clay_No_Free_Water(layer, k_WithK); }

}  // namespace quarn
