// Pile properties at the nodes.
#pragma once

namespace quarn {

// Maps every node to the pile section that holds it.
void Assign_Nodes_To_Sections(int n_nodes);

}  // namespace quarn
