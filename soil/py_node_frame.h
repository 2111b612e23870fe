// What every p-y criterion does alike at a node: its depth, its deflection relative to
// the soil movement, and the load the soil movement puts on it.
#pragma once

namespace quarn {

// Depth of node i below the pile head: its vertical depth, or in the print pass the
// output depth of temporary node i. (in; m)
double fn_py_Node_Depth(int i);

// True when soil movement is switched on for the run ("UseSoilMovement ONE" or "ALL").
bool fn_Soil_Movement_In_Use();

// Deflection of node i relative to the free-field soil movement when soil movement is
// in use, else the deflection itself. (in; m)
double fn_Relative_Deflection(int i);

// With soil movement in use: q_DistLoad_Node(i) = the node's distributed load (in LRFD
// runs the combination's factored load) plus the load of the soil movement on the node's
// secant spring, y_SoilMovement(i) x Es_Node(i).
void Set_Soil_Movement_Load(int i);

}  // namespace quarn
