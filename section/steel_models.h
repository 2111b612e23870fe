// Steel of a section: stresses of the bars or strands, of the casing (or pipe wall) and of
// the steel core in every slice, from the slice strains. Compression is positive.
#pragma once

namespace quarn {

// Bar or strand stress in every slice, by the section's steel model; reinforcing bars that
// yield set b_SteelYielded.
void Compute_Rebar_Stresses();

// Net forces of the bars or strands at the n neutral-axis depths c (one, or the three of a
// search iteration) for curvature phi: each the sum, slice by slice from the compression
// edge, of the forces of the slices holding bar area, as the slice tables would hold them;
// the yield flag as Compute_Rebar_Stresses sets it at each depth.
void Bar_Force_Sums(int n, const double* c, double phi, double* sum);

// Elastic-perfectly-plastic casing or pipe stress in every slice; yielding sets b_SteelYielded.
void Compute_Casing_Steel_Stresses();

// Elastic-perfectly-plastic core stress in the core's slices (zero for a void).
void Compute_Core_Steel_Stresses();

}  // namespace quarn
