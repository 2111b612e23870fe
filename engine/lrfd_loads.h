// Factored loads of the LRFD load combinations and the list of distinct factored thrusts.
#pragma once

namespace quarn {

// Writes the LRFD load groups, factors and factored loads to the report, stores each
// combination's factored loads and builds the list of distinct factored thrusts.
void Compute_LRFD_Factored_Loads();

}  // namespace quarn
