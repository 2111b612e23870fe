// Bending stiffness of the nodes from the moment-curvature tables of their sections, the
// guard that no node is solved with a stiffness of 0 or less, and the moment capacity of a
// node.
#pragma once

#include <optional>

namespace quarn {

// Sets EI_Node and EI_Initial_Node of every node from its section's tables at the node's
// curvature, interpolated between the two tables that bracket axial thrust p (kips; kN);
// then stops the run
// (k_Run_NodeWithoutStiffness) at the first node, from the head down, whose stiffness is
// not above 0.
void Update_Node_EI(double p);

// True when every node that keeps the stiffness of the node set-up for the solve (every
// node in runs without section tables, those of elastic sections in runs with them) has a
// stiffness above 0; else writes the k_Run_NodeWithoutStiffness block, naming the first
// node from the head that has none, and stops the run.
[[nodiscard]] bool Set_Up_Stiffness_Usable();

// Moment capacity (lb-in; kN-m) of node j under axial thrust p (kips; kN): the largest
// moment of its section's moment-curvature curve, interpolated in thrust as the node's
// stiffness is, or the plastic moment of a node of an elastic-plastic section. None in a run without section tables or at a node of an elastic section.
std::optional<double> fn_Node_Moment_Capacity(int j, double p);

}  // namespace quarn
