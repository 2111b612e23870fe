// Which nodes each soil layer holds, and the free-field soil movement at the nodes.
#pragma once

namespace quarn {

// Assigns the analysis nodes 1..n (by their vertical depths Z_Node) to the soil layers:
// i_TopNodeInLayer and i_BottomNodeInLayer of every layer, 0 for a layer without nodes.
void Assign_Nodes_To_Layers(int n);

// The same assignment for the n temporary nodes of the p-y output depths (X_Node).
void Assign_PY_Output_Depths_To_Layers(int n);

// y_SoilMovement(1..n) from soil movement profile p at the nodes' distances along the
// pile; 0 outside the profile's depth range.
void Interpolate_Soil_Movement_At_Nodes(int n, int p);

}  // namespace quarn
