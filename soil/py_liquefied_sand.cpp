// Liquefied sand p-y criterion ("Liq Sand"): the power law p = A (B y)^C of fully
// liquefied sand (p in kN/m, y in mm), scaled by a diameter factor and capped at the
// value of 150 mm or 15 kN/m.

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/current_py_params.h"
#include "engine/errors_warnings.h"
#include "engine/output_files.h"
#include "engine/pile_nodes.h"
#include "engine/report_primitives.h"
#include "engine/run_options.h"
#include "engine/soil_profile.h"
#include "engine/unit_constants.h"
#include "engine/unit_labels.h"
#include "soil/field_soil_coefficients.h"
#include "soil/py_criteria.h"
#include "soil/py_node_frame.h"
#include "soil/py_report_tables.h"
#include "soil/soil_lookups.h"

namespace quarn {

namespace {

constexpr int k_PrintedPoints = 17;
constexpr double k_Cap = 15.0;                   // kN/m, the most the power law gives
constexpr double k_ReferenceMillimetres = 150.0;  // the deflection of the cap below 15 kN/m
constexpr double k_NarrowPile = 0.3;             // m; narrower piles scale by b / 0.3
constexpr double k_WideLog = 3.81, k_WideBase = 5.6;  // Pd = 3.81 ln b + 5.6 above 0.3 m
constexpr double k_DeepestDepth = 6.0;           // m, the deepest normalized depth recommended
constexpr double k_LastPrintedFactor = 1.05;     // the last printed point of a capped curve
constexpr double k_MillimetresPerInch = 25.4;

// Printed deflections of an uncapped curve (in; m).
constexpr double k_PrintedUS[k_PrintedPoints] = {0,   0.125, 0.25, 0.375, 0.5, 1,   1.5, 2, 2.5, 3, 3.5, 4,
                                                 4.5, 5,     5.5,  5.905511811023622, 6.200787401574804};
constexpr double k_PrintedSI[k_PrintedPoints] = {0,    0.003, 0.0065, 0.01, 0.0125, 0.015, 0.03, 0.045, 0.06,
                                                 0.075, 0.09, 0.1,    0.115, 0.125, 0.14,  0.15, 0.1575};

// The curve of one node.
struct Liquefied_Curve {
    double z;           // depth below the pile head (in; m)
    double e;           // depth below the ground (in; m)
    double b;           // pile diameter (in; m)
    double b_m;         // pile diameter (m)
    double gamma;       // average effective unit weight (pci; kN/m3)
    double pm, ym;      // p- and y-multipliers
    double zn;          // depth of the coefficients (m)
    Rollins_Coefficients r;
    double pd;          // diameter factor
    double pult;        // upper limit on p (lb/in; kN/m)
    double yu;          // deflection where the curve reaches the limit (in; m)
};

// p(y) = min(Pult, Pd A (y_mm B)^C). (lb/in; kN/m)
double Resistance(const Liquefied_Curve& n, double y) {
    const bool us = Run_In_US_Units();
    const double y_mm = y * (us ? k_MillimetresPerInch : k_MillimetresPerMetre);
    const double p = n.pd * n.r.a * std::pow(y_mm * n.r.b, n.r.c);
    return std::min(n.pult, us ? p / k_KNPerMPerLbPerIn : p);
}

// Report block of the curve.
void Write_Parameters(int layer, const Liquefied_Curve& n) {
    const Unit_Labels_Data& u = Unit_Labels;
    const bool us = Run_In_US_Units();
    const std::string depth_unit = us ? u.c_UnitLengthLarge.Str() : u.c_UnitLength.Str();
    Write_PY_Block_Heading("p-y Curve Computed Using Liquefied Sand Criteria");
    Out_Blank_Lines(Channel::Report, 1);
    Write_PY_Layer_Top(layer);
    Write_PY_Value("Depth of p-y curve below pile head      ", fn_Report_Depth(n.z), 3, depth_unit);
    Write_PY_Value("Depth of p-y curve below ground surface ", fn_Report_Depth(n.e), 3, depth_unit);
    if (layer != 1) Write_PY_Value("Normalized depth below ground surface in meters*", n.zn, 3, "m");
    Write_PY_Value("Pile diameter", fn_Report_Diameter(n.b), 3, us ? u.c_UnitLength.Str() : u.c_UnitLengthSmall.Str());
    Write_PY_Value("Pile diameter in meters ", n.b_m, 3, "m");
    if (us) Write_PY_Value("Average effective unit weight ", n.gamma * k_PcfPerPci, 3, u.c_UnitUnitWeight.Str());
    else Write_PY_Value("Average effective unit weight", n.gamma, 5, u.c_UnitSubgradeModulus.Str());
    Write_PY_Value("A ", n.r.a, 5);
    Write_PY_Value("B ", n.r.b, 5);
    Write_PY_Value("C ", n.r.c, 5);
    Write_PY_Value("Pd", n.pd, 5);
    Write_PY_Value("Upper limit on P", n.pult, 3, u.c_UnitForcePerLength.Str());
    Write_PY_Value("Yu ", n.yu, 5, u.c_UnitLength.Str());
    Write_PY_Value("p-multiplier", n.pm, 5);
    Write_PY_Value("y-multiplier", n.ym, 5);
    Out_Blank_Lines(Channel::Report, 1);
    if (layer != 1) {
        Rpt_Line("The depth of the p-y curve was equated to the initial vertical stress divided ");
        Rpt_Line("by 10 kN/m3, as recommended by Rollins, et al. (2005)");
    }
    if (n.zn > k_DeepestDepth) {
        Rpt_Line("NOTE: The normalized depth of the p-y curve is deeper than the depth of ");
        Rpt_Line("6.0 meters recommended by Rollins, et al. (2005)");
    }
}

// The printed curve of temporary node i: once a node of the layer is capped, 16 steps to
// Yu and 1.05 Yu; before, the fixed sequence of the unit system.
void Write_Curve(int layer, int i, const Liquefied_Curve& n, bool capped) {
    Write_Parameters(layer, n);
    const double* fixed = Run_In_US_Units() ? k_PrintedUS : k_PrintedSI;
    Write_PY_Points("Liq Sand", i, k_PrintedPoints, n.pm, n.ym, [&](int j) {
        double y = fixed[j - 1];
        if (capped) y = j < k_PrintedPoints ? (j - 1) * n.yu / 15.0 : k_LastPrintedFactor * n.yu;
        return PY_Point{y, Resistance(n, y)};
    });
    Write_Blank_Line();
}

// Lookups and curve of node i; false when a lookup set the stop code. capped is set when
// the power law reaches 15 kN/m before 150 mm.
bool Build_Curve(int layer, int i, Liquefied_Curve& n, bool& capped) {
    n.z = fn_py_Node_Depth(i);
    if (!Look_Up_Multipliers_And_Diameter(i, n.z, n.pm, n.ym, n.b)) return false;
    n.gamma = fn_Avg_Eff_Unit_Weight(n.z);
    if (Stopped()) return false;
    Current_py_Params.Cur_py_Avg_Unit_Weight = n.gamma;
    const bool us = Run_In_US_Units();
    n.e = n.z - Soil_Profile.X_GroundSurface;
    n.b_m = us ? n.b * k_MetresPerInch : n.b;
    n.pd = n.b_m > k_NarrowPile ? k_WideLog * std::log(n.b_m) + k_WideBase : n.b_m / k_NarrowPile;
    n.zn = fn_Liquefied_Normalized_Depth(layer, n.e, n.gamma);
    n.r = fn_Rollins_Coefficients(n.zn);
    const double pmax = n.r.a * std::pow(k_ReferenceMillimetres * n.r.b, n.r.c);
    double yu_mm = k_ReferenceMillimetres;
    if (pmax >= k_Cap) {
        yu_mm = std::exp(std::log(k_Cap / n.r.a) / n.r.c - std::log(n.r.b));
        capped = true;
    }
    const double pult = n.pd * std::min(pmax, k_Cap);
    n.pult = us ? pult / k_KNPerMPerLbPerIn : pult;
    n.yu = yu_mm / (us ? k_MillimetresPerInch : k_MillimetresPerMetre);
    return true;
}

}  // namespace

// A run without cycles counts one from here on. Per node the curve, then the secant
// modulus at the relative deflection with the soil-movement load, or the printed curve.
// A node at no relative deflection keeps its modulus: the power law's secant slope
// vanishes at y = 0, and moduli of 0 all along would leave a free head unrestrained.
void py_Liquefied_Sand(int layer) {
    if (!(Run_Options.NumberOfCycles > 0.0)) Run_Options.NumberOfCycles = 1.0;
    const Current_py_Params_Data& cp = Current_py_Params;
    bool capped = false;
    for (int i = cp.i_LayerFirstNode; i <= cp.i_LayerLastNode; ++i) {
        Liquefied_Curve n;
        if (!Build_Curve(layer, i, n, capped)) return;
        if (Run_Options.b_Print_pyCurves) {
            Write_Curve(layer, i, n, capped);
            continue;
        }
        const double y_rel = std::fabs(fn_Relative_Deflection(i));
        if (y_rel != 0.0) Store_Node_Modulus(i, n.pm * Resistance(n, y_rel / n.ym) / y_rel);
        Set_Soil_Movement_Load(i);
    }
}

}  // namespace quarn
