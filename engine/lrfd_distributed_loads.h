// LRFD distributed lateral loads at the nodes.
#pragma once

namespace quarn {

// Places the unfactored distributed loads of the LRFD load groups on the nodes, summed
// per load type, and reports them.
void Compute_LRFD_Distributed_Loads();

// Factored distributed load of combination c at node i. (lb/in; kN/m)
double fn_Factored_Distributed_Load(int i, int c);

}  // namespace quarn
