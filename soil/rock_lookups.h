// Rock properties at a depth that the weak-rock and massive-rock criteria read: the rock
// quality designation, the initial rock modulus, the strain factor k_rm and any column
// linear over a layer; and the error of a rock strength that gives no curve.
#pragma once

#include "soil/soil_lookups.h"

namespace quarn {

// Rock quality designation at depth x below the pile head (in; m); 0 after
// k_Inp_BelowRQDData (x below the deepest soil point) or k_Inp_RQDOutOfRange (a value
// outside 0 to 100). (percent)
double fn_RQD_at_Depth_X(double x);

// Initial modulus of weak rock at depth x, linear over layer L between its top and
// bottom values; 0 after k_Run_WeakRockLayerThickness (a layer of no thickness). (psi; kPa)
double fn_Eir_at_Depth_X(int layer, double x);

// Strain factor k_rm of weak rock at depth x; on an interface (up to rounding) the top
// value of the layer below when it is positive; between points linear over layer L.
// Raises no error.
double fn_k_rm_at_Depth_X(double x, int layer);

// Value of a soil-point column at depth x, linear over layer L between its two soil
// points; for depths within a layer of positive thickness.
double fn_Value_Between_Layer_Points(const Point_Column& v, int layer, double x);

// k_Inp_RockStrengthNotPositive: the uniaxial compressive strength of the vuggy limestone or massive
// rock of layer L is zero or negative at depth z (in; m), so its curve is not defined.
void Report_Nonpositive_Rock_Strength(int layer, double z);

}  // namespace quarn
