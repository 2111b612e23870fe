// What every p-y criterion does alike at a node.

#include "soil/py_node_frame.h"

#include "engine/distributed_load.h"
#include "engine/lrfd_distributed_loads.h"
#include "engine/pile_nodes.h"
#include "engine/printed_py_depths.h"
#include "engine/run_options.h"
#include "engine/run_state.h"
#include "engine/soil_movement.h"

namespace quarn {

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

// The node's own distributed load is the case's: in LRFD runs the factored load of the
// combination, else the profile of the case.
void Set_Soil_Movement_Load(int i) {
    if (!fn_Soil_Movement_In_Use()) return;
    const double own = Run_Options.b_UseLRFD ? fn_Factored_Distributed_Load(i, Run_State.i_LoadCase)
                                             : fn_Dist_Load_On_Segment(i, Run_State.i_DistLoadMode);
    Pile_Nodes.q_DistLoad_Node(i) = own + Soil_Movement.y_SoilMovement(i) * Pile_Nodes.Es_Node(i);
}

}  // namespace quarn
