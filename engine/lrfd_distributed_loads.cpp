// LRFD distributed lateral loads at the nodes.

#include "engine/lrfd_distributed_loads.h"

namespace quarn {

// Placeholder until the LRFD distributed loads are built: places nothing.
void Compute_LRFD_Distributed_Loads() {}

// Placeholder until the LRFD distributed loads are built: no load.
double fn_Factored_Distributed_Load(int /*i*/, int /*c*/) { return 0.0; }

}  // namespace quarn
