// Vuggy limestone p-y criterion ("Vuggy LS"): a steep line to 0.0004 b, a flatter line
// to the ultimate resistance b s_u at 0.0024 b, and beyond it the residual resistance of
// the failed rock.

#include <cmath>
#include <string>
#include <vector>

#include "engine/current_py_params.h"
#include "engine/errors_warnings.h"
#include "engine/pile_nodes.h"
#include "engine/report_primitives.h"
#include "engine/run_options.h"
#include "engine/soil_profile.h"
#include "engine/unit_constants.h"
#include "engine/unit_labels.h"
#include "soil/py_criteria.h"
#include "soil/py_node_frame.h"
#include "soil/py_report_tables.h"
#include "soil/rock_lookups.h"
#include "soil/soil_lookups.h"

namespace quarn {

namespace {

constexpr int k_PrintedPoints = 17;
constexpr double k_FirstBreak = 0.0004;        // y1 = 0.0004 b
constexpr double k_InitialSlope = 2000.0;      // k1 = 2000 s_u
constexpr double k_FirstBreakResistance = 0.8; // p1 = 0.8 b s_u
constexpr double k_SecondSlope = 100.0;        // p = p1 + 100 s_u (y - y1) up to b s_u
constexpr double k_ResidualFactor = 0.5;       // residual p = 0.5 gamma' b z
constexpr double k_PrintSteps = 15.0;          // printed points step (y2 - y1) / 15
constexpr double k_SmallDeflection = 1e-14;    // below it the modulus is the initial slope (in; m)
constexpr double k_LowStrengthPsi = 1000.0;    // usual compressive strengths: 1,000 to 2,500 psi
constexpr double k_HighStrengthPsi = 2500.0;

// Soil and pile values at one node and the curve built from them.
struct Node_Curve {
    double z;              // depth below the pile head (in; m)
    double pm, ym;         // p- and y-multipliers
    double b;              // pile diameter (in; m)
    double z_ground;       // depth below the ground (in; m)
    double su;             // half the uniaxial compressive strength (psi; kPa)
    double gamma;          // average effective unit weight (pci; kN/m3)
    double y1, y2;         // ends of the two straight lines (in; m)
    double k1, p1;         // initial slope (lb/in^2; kN/m^2) and resistance at y1 (lb/in; kN/m)
};

// The curve at deflection y >= 0. (lb/in; kN/m)
double Resistance(const Node_Curve& n, double y) {
    if (y < n.y1) return n.k1 * y;
    if (y <= n.y2) return n.p1 + k_SecondSlope * n.su * (y - n.y1);
    return k_ResidualFactor * n.gamma * n.b * n.z_ground;
}

// Printed deflection j (1..17): 0, y1, fifteenths of the way from y1 to y2. (in; m)
double Printed_y(const Node_Curve& n, int j) {
    if (j == 1) return 0.0;
    if (j == k_PrintedPoints) return n.y2;
    return n.y1 + (j - 2) * (n.y2 - n.y1) / k_PrintSteps;
}

// Report block of the curve.
void Write_Parameters(int layer, const Node_Curve& n) {
    const Unit_Labels_Data& u = Unit_Labels;
    Write_PY_Block_Heading("p-y Curve for Vuggy Limestone (Strong Rock) Criteria");
    Write_PY_Ground_Depth_Lines(layer, n.z_ground);
    Write_PY_Value("Pile diameter                ", fn_Report_Diameter(n.b), 3, u.c_UnitLengthSmall.Str());
    Write_PY_Value("Uniaxial compressive strength", 2.0 * n.su, 3, u.c_UnitStress.Str());
    Write_PY_Value("p-multiplier                 ", n.pm, 5);
    Write_PY_Value("y-multiplier                 ", n.ym, 5);
}

// The printed curve of temporary node i: report block, table, plot Lines 7 and 8.
void Write_Curve(int layer, int i, const Node_Curve& n) {
    Write_Parameters(layer, n);
    Write_PY_Points("Vuggy LS", i, k_PrintedPoints, n.pm, n.ym, [&](int j) {
        const double y = Printed_y(n, j);
        return PY_Point{y, Resistance(n, y)};
    });
}

// Lookups of node i in the criterion's order; false when one set the stop code.
bool Look_Up_Node(int i, Node_Curve& n) {
    Current_py_Params_Data& cp = Current_py_Params;
    n.z = fn_py_Node_Depth(i);
    if (!Look_Up_Multipliers_And_Diameter(i, n.z, n.pm, n.ym, n.b)) return false;
    n.z_ground = n.z - Soil_Profile.X_GroundSurface;
    const double q = fn_c(n.z);
    if (Stopped()) return false;
    n.su = cp.Cur_py_Cohesion = q / 2.0;
    n.gamma = cp.Cur_py_Avg_Unit_Weight = fn_Avg_Eff_Unit_Weight(n.z);
    return !Stopped();
}

// Warning -308 below the layer's top for a strength outside 1,000 to 2,500 psi (the same
// strengths in kPa in SI runs), the range its text states.
void Check_Strength(int layer, const Node_Curve& n) {
    if (!fn_Depth_Below(n.z, Soil_Profile.XLayerTop(layer))) return;
    const double to_run = Run_In_US_Units() ? 1.0 : k_KPaPerPsi;
    const double q = 2.0 * n.su;
    if (q < k_LowStrengthPsi * to_run) Record_Warning(k_Warn_VuggyStrengthRange);
    if (q > k_HighStrengthPsi * to_run) Record_Warning(k_Warn_VuggyStrengthRange);
}

}  // namespace

// Per node: lookups, strength warning and check, the curve, then the modulus, read at the
// node's own deflection (soil movement does not enter), or the printed curve.
void py_Vuggy_Limestone(int layer) {
    const Current_py_Params_Data& cp = Current_py_Params;
    for (int i = cp.i_LayerFirstNode; i <= cp.i_LayerLastNode; ++i) {
        Node_Curve n;
        if (!Look_Up_Node(i, n)) return;
        Check_Strength(layer, n);
        if (n.su <= 0.0) {
            Report_Nonpositive_Rock_Strength(layer, n.z);
            return;
        }
        n.y1 = k_FirstBreak * n.b;
        n.k1 = k_InitialSlope * n.su;
        n.p1 = k_FirstBreakResistance * n.b * n.su;
        n.y2 = (n.b * n.su - n.p1) / (k_SecondSlope * n.su) + n.y1;
        if (Run_Options.b_Print_pyCurves) {
            Write_Curve(layer, i, n);
            continue;
        }
        const double y = std::fabs(Pile_Nodes.y_Node(i)) / n.ym;
        Store_Node_Modulus(i, y < k_SmallDeflection ? n.k1 / n.ym : Resistance(n, y) / y * n.pm / n.ym);
    }
}

}  // namespace quarn
