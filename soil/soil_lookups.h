// Soil values at a depth below the pile head, interpolated in the soil point table (two
// points per layer), with the rules for a depth on a layer interface. A lookup that
// fails writes its error block, sets the stop code and returns 0 (or the partial average).
#pragma once

#include "engine/capacities.h"
#include "engine/depth_rounding.h"
#include "engine/fixed_array.h"

namespace quarn {

using Point_Column = Arr1<double, k_MaxSoilPoints>;

// Depth x, or the depth of the soil point (2 to n) it lies on up to rounding: the point
// lookups then read a node on a layer interface, or on the deepest point, as exactly there.
double fn_Depth_Snapped_To_Soil_Point(double x);

// How a soil-point column is read at an interface and at the deepest point.
struct Point_Reading {
    bool deepest_takes_last;  // at the deepest point's depth: the deepest point's value
    bool tip_takes_upper;     // at an interface on the pile tip: the upper value
};

// Value of a soil-point column at a depth (in; m); a depth on a soil point up to rounding,
// the deepest included, reads as that point's depth; false when the depth lies below the
// deepest point by more than rounding.
bool fn_Point_Value_At_Depth(const Point_Column& v, double depth, Point_Reading reading, double& value);

// Value of a soil-point column at depth x (in; m), linear between the top and bottom
// depths of layer L; its top value in a layer of no thickness.
double fn_Value_Over_Layer(const Point_Column& v, int layer, double x);

// Undrained shear strength (uniaxial compressive strength for rock layers) at depth x
// (in; m); at an interface decided by the soil classes of the two layers. Sets b_AtNode.
// (psi; kPa)
double fn_c(double x);

// Uniaxial compressive strength of massive rock at depth x (in; m), by the rules of fn_c
// on the massive rock's own strength column; at an interface each layer gives the value
// of its own column. Sets b_AtNode. (psi; kPa)
double fn_HB_qu_at_Depth_X(double x);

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
