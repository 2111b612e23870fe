// Bending stiffness of the nodes from the moment-curvature tables of their sections.

#include "engine/node_bending_stiffness.h"

namespace quarn {

// Placeholder until the section tables are read here: the nodes keep the elastic
// stiffness of the node set-up.
void Update_Node_EI(int /*t*/, double /*p*/) {}

}  // namespace quarn
