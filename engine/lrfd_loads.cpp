// Factored loads of the LRFD load combinations: not built yet, the call does nothing.

#include "lrfd_loads.h"

namespace quarn {

void Compute_LRFD_Factored_Loads() {}

}  // namespace quarn
