// Moment, slope, shear and stress at a node from the solved deflections.
#pragma once

namespace quarn {

// Computes the results of node i (1..n_Nodes) into Node_Moment(i) and the current-node
// values of Load_Case_Results (moment, shear, slope, stress; the head slope at node 1),
// raising Max_TotalStress. At node 1 it also stores the computed head shear (types 4
// and 5) or head moment (types 2, 3 and 5) in Solver_State. Call for nodes 1, 2, ... in
// order: the shear at node i uses the moment of node i - 1.
void Compute_Node_Results(int i);

// Bending part of the head shear, (M(2) - M(0)) / 2h, from the solved deflections with each
// node's own stiffness (the imaginary node 0 takes the head's). (lb; kN)
double fn_Head_Bending_Shear();

}  // namespace quarn
