// What every p-y criterion does alike at a node.

#include "soil/py_node_frame.h"

#include "engine/codes.h"
#include "engine/current_py_params.h"
#include "engine/distributed_load.h"
#include "engine/errors_warnings.h"
#include "engine/lrfd_distributed_loads.h"
#include "engine/node_services.h"
#include "engine/pile_geometry.h"
#include "engine/pile_nodes.h"
#include "engine/printed_py_depths.h"
#include "engine/run_options.h"
#include "engine/run_state.h"
#include "engine/soil_movement.h"
#include "engine/soil_profile.h"
#include "soil/py_multipliers.h"

namespace quarn {

namespace {

// A layer bottom this far above the pile head lies above it: 1e-8 in, or the same
// length in metres (2.54e-10 m), so that both unit systems draw the same line.
constexpr double k_AboveHeadUS = 1e-8;
constexpr double k_AboveHeadSI = 2.54e-10;

}  // namespace


// The print pass works on the temporary nodes of the output depths.
double fn_py_Node_Depth(int i) {
    return Run_Options.b_Print_pyCurves ? Printed_py_Depths.PyOutputDepth(i) : Pile_Nodes.Z_Node(i);
}

bool fn_Soil_Movement_In_Use() { return Run_Options.b_SoilMoveAllCases || Run_Options.b_SoilMovePerCase; }

// y - y_SoilMovement with soil movement in use.
double fn_Relative_Deflection(int i) {
    const double y = Pile_Nodes.y_Node(i);
    return fn_Soil_Movement_In_Use() ? y - Soil_Movement.y_SoilMovement(i) : y;
}

// Between the first analysis node j from 2 on that is not above z and node j - 1; a depth
// at or above the first node takes that node's deflection. The analysis grid keeps its
// n_PileIncrements + 1 nodes while the print pass places its temporary ones.
double fn_Deflection_At_Output_Depth(double z) {
    const Pile_Nodes_Data& n = Pile_Nodes;
    const int last = Run_Options.n_PileIncrements + 1;
    if (last < 2 || z <= n.Z_Node(1)) return n.y_Node(1);
    int j = 2;
    while (j < last && n.Z_Node(j) < z) ++j;
    const double dz = n.Z_Node(j) - n.Z_Node(j - 1);
    if (dz <= 0.0) return n.y_Node(j);
    return n.y_Node(j - 1) + (n.y_Node(j) - n.y_Node(j - 1)) * (z - n.Z_Node(j - 1)) / dz;
}

double fn_Side_Deflection(int i, double z) {
    return Run_Options.b_Print_pyCurves ? fn_Deflection_At_Output_Depth(z) : Pile_Nodes.y_Node(i);
}

bool fn_Top_Layers_Above_Head() {
    const double bound = Run_In_US_Units() ? -k_AboveHeadUS : -k_AboveHeadSI;
    return Soil_Profile.XLayerBottom(1) < bound || Soil_Profile.XLayerBottom(2) < bound;
}

// Layer 1 and layers below rock use the actual depth; when the top layers end above the
// pile head the depth below the top of layer 1 instead. A layer whose equivalent depth
// could not be found keeps its actual depth, with a warning at every use.
double fn_Equivalent_Depth(int layer, double z) {
    const Soil_Profile_Data& sp = Soil_Profile;
    double x = z - sp.X_GroundSurface;
    if (layer == 1) return x;
    if (Current_py_Params.n_RockLayersAbove == 0) {
        x = sp.Layer_Eq_Depth(layer) - sp.XLayerTop(layer) + z;
        if (sp.b_EqDepthNotFound(layer)) Record_Warning(k_Warn_EqDepthNotFound);
    }
    if (fn_Top_Layers_Above_Head()) x = z - sp.XLayerTop(1);
    return x;
}

bool Look_Up_Multipliers_And_Diameter(int i, double z, double& pm, double& ym, double& b) {
    pm = fn_pMultiplier_at_Depth_X(z);
    if (Stopped()) return false;
    ym = fn_yMultiplier_at_Depth_X(z);
    if (Stopped()) return false;
    Get_Pile_Properties_At_Node(i);
    if (Stopped()) return false;
    b = Pile_Geometry.CurPileProps(k_CurWidth);
    Current_py_Params.Cur_py_Diameter = b;
    return true;
}

// !(es >= 0) holds for a negative modulus and for not-a-number alike.
void Store_Node_Modulus(int i, double es) {
    Pile_Nodes.Es_Node(i) = es;
    if (!(es >= 0.0)) Record_Warning(k_Warn_BadSoilModulus);
}

// The node's own distributed load is the case's: in LRFD runs the factored load of the
// combination, else the profile of the case.
void Set_Soil_Movement_Load(int i) {
    if (!fn_Soil_Movement_In_Use()) return;
    const double own = Run_Options.b_UseLRFD ? fn_Factored_Distributed_Load(i, Run_State.i_LoadCase)
                                             : fn_Dist_Load_On_Segment(i, Run_State.i_DistLoadMode);
    Pile_Nodes.q_DistLoad_Node(i) = own + Soil_Movement.y_SoilMovement(i) * Pile_Nodes.Es_Node(i);
}

}  // namespace quarn
