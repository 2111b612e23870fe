// Loess p-y criterion ("KS Loess"): a curve from the cone tip resistance that starts with
// the initial modulus E_i and tends to the ultimate resistance p_u, which falls with the
// number of load cycles.

#include <cmath>
#include <string>

#include "engine/current_py_params.h"
#include "engine/errors_warnings.h"
#include "engine/message_blocks.h"
#include "engine/node_services.h"
#include "engine/output_files.h"
#include "engine/pile_geometry.h"
#include "engine/pile_nodes.h"
#include "engine/report_primitives.h"
#include "engine/run_options.h"
#include "engine/soil_movement.h"
#include "engine/soil_profile.h"
#include "engine/unit_constants.h"
#include "engine/unit_labels.h"
#include "soil/field_soil_coefficients.h"
#include "soil/py_criteria.h"
#include "soil/py_multipliers.h"
#include "soil/py_node_frame.h"
#include "soil/py_report_tables.h"
#include "soil/soil_lookups.h"

namespace quarn {

namespace {

constexpr int k_PrintedPoints = 17;
constexpr double k_MaxCycles = 10.1;                           // more cycles than the curve is valid for
constexpr double k_ReferenceDeflectionUS = 0.117;              // y_ref (in)
constexpr double k_ReferenceDeflectionSI = 0.117 * k_MetresPerInch;  // y_ref (m)
constexpr double k_ShapeFactor = 0.1;                           // of the exponential in the curve
// Printed deflections in multiples of y_ref.
constexpr double k_PrintedMultiples[k_PrintedPoints] = {0, 0.25, 0.5, 0.75, 1, 1.5, 2, 3, 4, 6, 8, 12, 16, 23, 30, 40, 50};

// The curve of one node.
struct Loess_Curve {
    double z;        // depth below the pile head (in; m)
    double b;        // pile diameter (in; m)
    double pm, ym;   // p- and y-multipliers
    double qca;      // cone tip resistance, reduced near the head (psi; kPa)
    double pu0;      // ultimate resistance per unit area (psi; kPa)
    double pu;       // ultimate resistance (lb/in; kN/m)
    double ei;       // initial modulus (lb/in^2; kN/m^2)
    double y_ref;    // reference deflection (in; m)
};

// k_Inp_LoessCycles: more load cycles than the loess curve is valid for.
void Report_Too_Many_Cycles(int layer) {
    Write_Block(Channel::Report,
                {"", "", "**** Input Data Error No. 70 ****", "",
                 "Problem: Soil layer " + Fmt_I0(layer) +
                     " is a loess and the input value for the number of cycles of loading = " +
                     Fmt_F(Run_Options.NumberOfCycles, 12, 1, Rpt_Mark()),
                 "This value is greater than 10. The soil model for loess is valid only for 1 to 10 cycles of loading. ",
                 "Solution: Revise the input data so that the number of cycles of loading is in the range of 1 to 10.",
                 ""});
    Stop_Run(Error_Kind::Input, k_Inp_LoessCycles);
}

// p(y) = E_i y / ((1 + 0.1 exp(-y / y_ref)) y / y_ref + 1). (lb/in; kN/m)
double Resistance(const Loess_Curve& n, double y) {
    const double t = y / n.y_ref;
    return n.ei * y / ((1.0 + k_ShapeFactor * std::exp(-t)) * t + 1.0);
}

// Report block of the curve at temporary node i.
void Write_Parameters(int layer, int i, const Loess_Curve& n) {
    const Unit_Labels_Data& u = Unit_Labels;
    const std::string stress = u.c_UnitStress.Str();
    Write_PY_Block_Heading("p-y Curve for Loess");
    Write_PY_Ground_Depth_Lines(layer, n.z - Soil_Profile.X_GroundSurface, 10);
    Write_PY_Value("Pile diameter                  ", fn_Report_Diameter(n.b), 3, u.c_UnitLengthSmall.Str());
    Write_PY_Value(Pile_Nodes.X_Node(i) >= 2.0 * n.b ? "Cone tip resistance             "
                                                     : "Depth Adj. Cone tip resistance  ",
                   n.qca, 3, stress);
    Write_PY_Value("Initial Modulus, Ei             ", n.ei, 3, stress);
    Write_PY_Value("p_u0                            ", n.pu0, 3, stress);
    Write_PY_Value("p_u                             ", n.pu, 3, u.c_UnitForcePerLength.Str());
    Write_PY_Cycles("Number of Cycles of Loading     ");
    Write_PY_Value("p-multiplier                    ", n.pm, 5);
    Write_PY_Value("y-multiplier                    ", n.ym, 5);
}

// The printed curve of temporary node i: 17 points at multiples of y_ref.
void Write_Curve(int layer, int i, const Loess_Curve& n) {
    Write_Parameters(layer, i, n);
    Write_PY_Points("KS Loess", i, k_PrintedPoints, n.pm, n.ym, [&](int j) {
        const double y = k_PrintedMultiples[j - 1] * n.y_ref;
        return PY_Point{y, Resistance(n, y)};
    });
}

// Lookups and curve of node i; false when a lookup set the stop code.
bool Build_Curve(int layer, int i, Loess_Curve& n) {
    n.z = fn_py_Node_Depth(i);
    const double x = Pile_Nodes.X_Node(i);
    Get_Pile_Properties_At_Node(i);
    if (Stopped()) return false;
    n.b = Pile_Geometry.CurPileProps(k_CurWidth);
    Current_py_Params.Cur_py_Diameter = n.b;
    n.pm = fn_pMultiplier_at_Depth_X(n.z);
    if (Stopped()) return false;
    n.ym = fn_yMultiplier_at_Depth_X(n.z);
    if (Stopped()) return false;
    const double qc = fn_Loess_qc_at_Depth_X(layer, Run_Options.IUNITS, n.z);
    n.qca = fn_Loess_Adjusted_Cone(qc, x, n.b);
    n.pu0 = fn_Loess_Unit_Resistance(n.qca);
    n.pu = fn_Loess_Ultimate_Resistance(n.pu0, n.b);
    n.y_ref = Run_In_US_Units() ? k_ReferenceDeflectionUS : k_ReferenceDeflectionSI;
    n.ei = n.pu / n.y_ref;
    return true;
}

}  // namespace

// Checks the number of cycles once, then per node the curve and the modulus at the
// deflection relative to the soil movement (subtracted whether or not soil movement is in
// use), or the printed curve. A zero deflection takes the initial modulus.
void py_Loess(int layer) {
    if (std::fabs(Run_Options.NumberOfCycles) > k_MaxCycles) {
        Report_Too_Many_Cycles(layer);
        return;
    }
    const Current_py_Params_Data& cp = Current_py_Params;
    for (int i = cp.i_LayerFirstNode; i <= cp.i_LayerLastNode; ++i) {
        Loess_Curve n;
        if (!Build_Curve(layer, i, n)) return;
        if (Run_Options.b_Print_pyCurves) {
            Write_Curve(layer, i, n);
            continue;
        }
        const double y = std::fabs(Pile_Nodes.y_Node(i) - Soil_Movement.y_SoilMovement(i)) / n.ym;
        Store_Node_Modulus(i, y == 0.0 ? n.pm / n.ym * n.ei : n.pm / n.ym * Resistance(n, y) / y);
    }
}

}  // namespace quarn
