// One trial state of a section (a curvature and a neutral-axis depth): slice strains, part
// stresses and forces summed into the net axial force, and the part moments about mid-depth.
#pragma once

namespace quarn {

// SliceStrain(i) = (c - SliceY(i)) phi; c the neutral-axis depth below the compression edge.
void Compute_Slice_Strains(double phi, double c);

// Net axial forces of the slicing case at the n (at most k_SearchDepths) neutral-axis depths
// c for the current point's curvature, under the trial law of the search's trial depth, as n
// successive evaluations leave them: force(j), F_TotalAxial and the cracking and yield flags
// of the last; cracked_before_last the cracking flag as the last evaluation found it. The
// outer concrete and the bars are summed slice by slice without their slice tables.
void Compute_Axial_Thrust_Forces(int n, const double* c, double* force, bool& cracked_before_last);

// One trial at depth c with every slice table filled: strains, stresses and forces of each
// part, the state the part moments are taken from.
void Compute_Trial_Slice_State(double c);

void Compute_Casing_Force();

// Part moments about mid-depth of the slice state left by Compute_Trial_Slice_State.
void Compute_Concrete_Moment();
void Compute_Concrete_Moment_Inside_Core();
void Compute_Rebar_Moment();
void Compute_Core_Moment();
void Compute_Casing_Moment();  // casing, or the wall of a steel pipe

}  // namespace quarn
