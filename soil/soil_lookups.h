// Soil values at a depth below the pile head, interpolated in the soil point table (two
// points per layer), with the rules for a depth on a layer interface. A lookup that
// fails writes its error block, sets the stop code and returns 0 (or the partial average).
#pragma once

namespace quarn {

// Undrained shear strength (uniaxial compressive strength for rock layers) at depth x
// (in; m); at an interface decided by the soil classes of the two layers. Sets b_AtNode.
// (psi; kPa)
double fn_c(double x);

// Friction angle at depth x. (degrees)
double fn_Phi_at_Depth_X(double x);

// Strain factor epsilon-50 at depth x; 0 below the deepest soil point.
double fn_E50_at_Depth_X(double x);

// Matlock J at depth x; 0 below the deepest soil point.
double fn_J_at_Depth_X(double x);

// Average effective unit weight from the ground surface down to depth x. (pci; kN/m3)
double fn_Avg_Eff_Unit_Weight(double x);

// Average undrained shear strength from the ground surface down to depth x. (psi; kPa)
double fn_Avg_Shear_Strength(double x);

// Cone tip resistance at depth x, linear within layer L; kept in Cur_py_FieldTestValue
// with the layer's soil points. units is not used. (psi; kPa)
double fn_Loess_qc_at_Depth_X(int layer, int units, double x);

}  // namespace quarn
