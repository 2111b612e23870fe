// Elastic subgrade criterion ("Elast SG"): a straight p-y line p = k b y with a subgrade
// modulus k that varies linearly over the layer.

#include "engine/codes.h"
#include "engine/current_py_params.h"
#include "engine/errors_warnings.h"
#include "engine/node_services.h"
#include "engine/output_files.h"
#include "engine/pile_geometry.h"
#include "engine/pile_nodes.h"
#include "engine/printed_py_depths.h"
#include "engine/run_options.h"
#include "engine/soil_profile.h"
#include "engine/unit_labels.h"
#include "soil/py_criteria.h"
#include "soil/py_multipliers.h"
#include "soil/py_node_frame.h"
#include "soil/py_report_tables.h"
#include "engine/report_primitives.h"

namespace quarn {

namespace {

constexpr int k_PrintedPoints = 17;               // points of a printed curve
constexpr double k_PrintedStepPerDiameter = 0.0125;  // printed deflections 0, 0.0125 b, ..., 0.2 b

// Subgrade modulus of layer L at depth z, linear between the layer's two soil points;
// a layer of no thickness has its top value. (pci; kN/m3)
double Subgrade_Modulus(int layer, double z) {
    const Soil_Profile_Data& sp = Soil_Profile;
    const int top = 2 * layer - 1, bottom = 2 * layer;
    const double thickness = sp.X_ProfilePoint(bottom) - sp.X_ProfilePoint(top);
    const double k_top = sp.kElastic_ProfilePoint(top);
    if (thickness <= 0.0) return k_top;
    return k_top + (z - sp.X_ProfilePoint(top)) * (sp.kElastic_ProfilePoint(bottom) - k_top) / thickness;
}

// Report block of the curve at depth z: layer, depths, diameter, modulus, multipliers.
void Write_Curve_Parameters(int layer, double z, double b, double k, double pm, double ym) {
    const Unit_Labels_Data& u = Unit_Labels;
    Write_PY_Block_Heading("p-y Curve for Elastic Subgrade");
    Write_PY_Depth_Lines(layer, z, 10);
    Write_PY_Value("Pile diameter              ", b, 3, u.c_UnitLength.Str());
    Write_PY_Value("Elastic subgrade modulus   ", k, 3, u.c_UnitSubgradeModulus.Str());
    Write_PY_Value("p-multiplier               ", pm, 5);
    Write_PY_Value("y-multiplier               ", ym, 5);
}

// The printed curve of temporary node i: report block, table and plot Lines 7 and 8,
// points y_j = (j - 1) 0.0125 b with y = ym y_j and p = E y_j.
void Write_Curve(int layer, int i, double z, double b, double k, double pm, double ym, double e) {
    Write_Curve_Parameters(layer, z, b, k, pm, ym);
    Write_PY_Table_Heading(Run_Options.IUNITS);
    Write_PY_Plot_Line_7("Elast SG", Printed_py_Depths.PrintedPYRecord(i).Depth, k_PrintedPoints, i);
    for (int j = 1; j <= k_PrintedPoints; ++j) {
        const double y = (j - 1) * k_PrintedStepPerDiameter * b;
        Write_PY_Table_Row(ym * y, e * y);
        Write_PY_Plot_Line_8("Elast SG", j, ym * y, e * y);
    }
}

}  // namespace

// Es = pm k b / ym at every deflection: the curve is a straight line through the origin.
void py_Elastic_Subgrade(int layer) {
    const Current_py_Params_Data& p = Current_py_Params;
    for (int i = p.i_LayerFirstNode; i <= p.i_LayerLastNode; ++i) {
        const double z = fn_py_Node_Depth(i);
        const double pm = fn_pMultiplier_at_Depth_X(z);
        if (Stopped()) return;
        const double ym = fn_yMultiplier_at_Depth_X(z);
        if (Stopped()) return;
        Get_Pile_Properties_At_Node(i);
        if (Stopped()) return;
        const double b = Pile_Geometry.CurPileProps(k_CurWidth);
        Current_py_Params.Cur_py_Diameter = b;
        const double k = Subgrade_Modulus(layer, z);
        const double e = pm * k * b;
        if (Run_Options.b_Print_pyCurves) {
            Write_Curve(layer, i, z, b, k, pm, ym, e);
        } else {
            Pile_Nodes.Es_Node(i) = e / ym;
            Set_Soil_Movement_Load(i);
        }
    }
}

}  // namespace quarn
