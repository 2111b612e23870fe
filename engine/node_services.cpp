// Pile properties at the nodes.

#include "engine/node_services.h"

namespace quarn {

void Assign_Nodes_To_Sections(int /*n_nodes*/) {}

}  // namespace quarn
