// One trial state of a section (a curvature and a neutral-axis depth): slice strains, part
// stresses and forces summed into the net axial force, and the part moments about mid-depth.
#pragma once

namespace quarn {

// SliceStrain(i) = (c - SliceY(i)) phi; c the neutral-axis depth below the compression edge.
void Compute_Slice_Strains(double phi, double c);

// Net axial force of the parts of the slicing case at depth c for the current point's
// curvature into F_TotalAxial, with the trial's cracking and yield flags. The outer concrete
// and the bars are summed slice by slice without filling their slice tables.
void Compute_Axial_Thrust_Force(double c);

// The same trial with every slice table filled: strains, stresses and forces of each part,
// the state the part moments are taken from.
void Compute_Trial_Slice_State(double c);

void Compute_Rebar_Force();
void Compute_Casing_Force();

// Part moments about mid-depth of the state left by the last force evaluation.
void Compute_Concrete_Moment();
void Compute_Concrete_Moment_Inside_Core();
void Compute_Rebar_Moment();
void Compute_Core_Moment();
void Compute_Casing_Moment();  // casing, or the wall of a steel pipe

}  // namespace quarn
