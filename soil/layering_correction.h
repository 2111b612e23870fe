// Layering correction: equivalent depths of the soil layers.
#pragma once

namespace quarn {

// Computes the equivalent depth of every layer, once per run.
void Compute_Layering_Correction();

}  // namespace quarn
