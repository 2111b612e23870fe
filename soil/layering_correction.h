// Layering correction: the equivalent depth of the top of every soil layer, at which the
// layer's own soil would have built up the ultimate resistance of the layers above it.
#pragma once

namespace quarn {

// Computes, once per run, the equivalent depths Layer_Eq_Depth and the integrals
// Layer_F0 and Layer_F1 of every layer, and writes their report table.
void Compute_Layering_Correction();

// Equivalent depth of a Reese sand layer L below the layers above it. (in; m)
void Equiv_Depth_Sand(int layer);

// Equivalent depth of an API sand layer L below the layers above it. (in; m)
void Equiv_Depth_API_Sand(int layer);

}  // namespace quarn
