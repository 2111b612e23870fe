// Layering correction: equivalent depths of the soil layers.

#include "soil/layering_correction.h"

namespace quarn {

void Compute_Layering_Correction() {}

}  // namespace quarn
