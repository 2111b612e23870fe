// User-input p-y curves criterion ("User p-y"): the curves given at the top and the bottom
// of the layer, read at the same deflection and interpolated linearly in depth.

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/current_py_params.h"
#include "engine/errors_warnings.h"
#include "engine/node_services.h"
#include "engine/pile_geometry.h"
#include "engine/pile_nodes.h"
#include "engine/printed_py_depths.h"
#include "engine/run_options.h"
#include "engine/soil_profile.h"
#include "engine/unit_labels.h"
#include "engine/user_py_curves.h"
#include "soil/py_criteria.h"
#include "soil/py_multipliers.h"
#include "soil/py_node_frame.h"
#include "soil/py_report_tables.h"
#include "soil/soil_lookups.h"

namespace quarn {

namespace {

constexpr int k_PrintedPoints = 17;
// Printed deflections, in pile diameters.
constexpr double k_PrintedDiameters[k_PrintedPoints] = {0.0,    0.0002,  0.00125, 0.0025, 0.00375, 0.005,
                                                         0.00625, 0.0075, 0.00875, 0.01,   0.01125, 0.0125,
                                                         0.01375, 0.015,  0.04,    0.075,  0.1};
constexpr double k_SmallDeflection = 1e-14;  // below it the modulus is the initial slope of the curves

// Resistance of user curve k (a soil point) at deflection y >= 0: the polyline through its
// points, flat beyond the last one. The reader has checked that the curve starts at the
// origin with at least two points of ascending deflection. (lb/in; kN/m)
double Curve_Resistance(int k, double y) {
    const User_py_Curves_Data& u = User_py_Curves;
    const int n = u.n_UserPYPoints(k);
    if (y == u.UserPY_y(k, 1)) return u.UserPY_p(k, 1);
    if (y > u.UserPY_y(k, n)) return u.UserPY_p(k, n);
    int j = 2;
    while (j < n && !(u.UserPY_y(k, j - 1) < y && y <= u.UserPY_y(k, j))) ++j;
    return u.UserPY_p(k, j - 1) +
           (y - u.UserPY_y(k, j - 1)) * (u.UserPY_p(k, j) - u.UserPY_p(k, j - 1)) / (u.UserPY_y(k, j) - u.UserPY_y(k, j - 1));
}

// Initial slope of user curve k: its second point's p over its y. (lb/in^2; kN/m^2)
double Curve_Initial_Slope(int k) { return User_py_Curves.UserPY_p(k, 2) / User_py_Curves.UserPY_y(k, 2); }

// Weight of the bottom curve at depth z below the pile head: the fraction of the way from
// the top curve's depth to the bottom curve's, within 0 and 1 for a depth on either up to
// rounding; a layer without thickness takes the top curve. Negative for a depth outside
// the two, where the layer gives no resistance.
double Bottom_Weight(int layer, double z) {
    const double top = User_py_Curves.UserPY_p(2 * layer - 1, 0), bottom = User_py_Curves.UserPY_p(2 * layer, 0);
    if (fn_Depth_Above(z, top) || fn_Depth_Below(z, bottom)) return -1.0;
    return bottom > top ? std::clamp((z - top) / (bottom - top), 0.0, 1.0) : 0.0;
}

// Resistance of the layer's curves at deflection y and depth weight w. (lb/in; kN/m)
double Resistance(int layer, double w, double y) {
    if (w < 0.0) return 0.0;
    const double top = Curve_Resistance(2 * layer - 1, y);
    return top + (Curve_Resistance(2 * layer, y) - top) * w;
}

// Initial slope of the layer's curves at depth weight w. (lb/in^2; kN/m^2)
double Initial_Slope(int layer, double w) {
    if (w < 0.0) return 0.0;
    const double top = Curve_Initial_Slope(2 * layer - 1);
    return top + (Curve_Initial_Slope(2 * layer) - top) * w;
}

// Report block of the curve at depth z.
void Write_Parameters(int layer, double z, double b, double pm, double ym) {
    const Unit_Labels_Data& u = Unit_Labels;
    Write_PY_Block_Heading("p-y Curve Computed by Interpolation Between User-input Curves");
    Write_PY_Depth_Lines(layer, z);
    Write_PY_Value("Pile diameter               ", fn_Report_Diameter(b), 3, u.c_UnitLengthSmall.Str());
    Write_PY_Value("p-multiplier                ", pm, 3);
    Write_PY_Value("y-multiplier                ", ym, 3);
}

// The printed curve of temporary node i: points y_j = c_j b, written as (ym y_j, pm p).
void Write_Curve(int layer, int i, double z, double b, double pm, double ym) {
    Write_Parameters(layer, z, b, pm, ym);
    Write_PY_Table_Heading(Run_Options.IUNITS);
    Write_PY_Plot_Line_7("User p-y", Printed_py_Depths.PrintedPYRecord(i).Depth, k_PrintedPoints, i);
    const double w = Bottom_Weight(layer, z);
    for (int j = 1; j <= k_PrintedPoints; ++j) {
        const double y = k_PrintedDiameters[j - 1] * b;
        const double yp = ym * y, pp = pm * Resistance(layer, w, y);
        Write_PY_Table_Row(yp, pp);
        Write_PY_Plot_Line_8("User p-y", j, yp, pp);
    }
}

}  // namespace

// Per node: diameter and multipliers, then the secant modulus pm p / (ym y) of the curves
// at the node's depth, or their initial slope at a deflection below 1e-14.
void py_User_Input_Curves(int layer) {
    Current_py_Params_Data& cp = Current_py_Params;
    for (int i = cp.i_LayerFirstNode; i <= cp.i_LayerLastNode; ++i) {
        const double z = fn_py_Node_Depth(i);
        Get_Pile_Properties_At_Node(i);
        const double b = Pile_Geometry.CurPileProps(k_CurWidth);
        cp.Cur_py_Diameter = b;
        const double pm = fn_pMultiplier_at_Depth_X(z);
        if (Stopped()) return;
        const double ym = fn_yMultiplier_at_Depth_X(z);
        if (Stopped()) return;
        if (Run_Options.b_Print_pyCurves) {
            Write_Curve(layer, i, z, b, pm, ym);
            continue;
        }
        const double w = Bottom_Weight(layer, z);
        const double y = std::fabs(fn_Relative_Deflection(i)) / ym;
        Store_Node_Modulus(i, y >= k_SmallDeflection ? pm * Resistance(layer, w, y) / (ym * y) : Initial_Slope(layer, w));
        Set_Soil_Movement_Load(i);
    }
}

}  // namespace quarn
