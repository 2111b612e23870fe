// What every p-y criterion does alike at a node: its depth, its deflection relative to
// the soil movement, the equivalent depth of the layering correction, the storing of its
// secant modulus and the load the soil movement puts on it.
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

// Deflection of the analysis at depth z below the pile head, interpolated linearly on the
// analysis nodes around it; the print pass reads the side of the curve from it. (in; m)
double fn_Deflection_At_Output_Depth(double z);

// The deflection whose sign picks the side of sloping ground that resists node i at depth
// z: the node's own, or in the print pass the analysis's at the output depth. (in; m)
double fn_Side_Deflection(int i, double z);

// True when the first or the second soil layer ends above the pile head.
bool fn_Top_Layers_Above_Head();

// Depth below the ground surface at which a criterion of layer L reads its ultimate
// resistance for a node at depth z below the pile head: the layer's equivalent depth
// carried down to z while no rock-like layer lies above, else the actual depth. (in; m)
double fn_Equivalent_Depth(int layer, double z);

// The p- and y-multipliers at depth z and the pile diameter at node i, in this order, the
// diameter also kept in Cur_py_Diameter; false when a lookup set the stop code.
bool Look_Up_Multipliers_And_Diameter(int i, double z, double& pm, double& ym, double& b);

// Stores the secant soil modulus of node i; a negative or not-a-number modulus is
// recorded as a warning. (lb/in^2; kN/m^2)
void Store_Node_Modulus(int i, double es);

// With soil movement in use: q_DistLoad_Node(i) = the node's distributed load (in LRFD
// runs the combination's factored load) plus the load of the soil movement on the node's
// secant spring, y_SoilMovement(i) x Es_Node(i).
void Set_Soil_Movement_Load(int i);

}  // namespace quarn
