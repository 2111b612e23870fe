// Bending stiffness of the nodes from the moment-curvature tables of their sections.
#pragma once

namespace quarn {

// Sets EI_Node and EI_Initial_Node of every node from the section tables at the node's
// curvature, for thrust table t and axial thrust p (kips; kN).
void Update_Node_EI(int t, double p);

}  // namespace quarn
