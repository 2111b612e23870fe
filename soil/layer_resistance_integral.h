// Integral of the ultimate soil resistance of one layer over its thickness, at the
// layer's equivalent depths, for the layering correction.
#pragma once

namespace quarn {

// Layer_F1(L) = the Simpson integral over 100 panels of the layer's ultimate resistance
// from its top to its bottom or the pile tip; 0 for soils without a resistance of their
// own here (rock, Piedmont, elastic subgrade, frozen soil). (lb; kN)
void Compute_F1(int layer);

}  // namespace quarn
