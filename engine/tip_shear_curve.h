// Shear at the pile tip against tip displacement.
#pragma once

#include "capacities.h"
#include "fixed_array.h"

namespace quarn {

struct Tip_Shear_Curve_Data {
    Arr1<double, k_MaxTipShearPoints> TipShearValue1;  // tip displacement of point i (in; m)
    Arr1<double, k_MaxTipShearPoints> TipShearValue2;  // shear force at the tip for that displacement (lb; kN)
    int n_TipShearPts;                                 // number of points
};
extern Tip_Shear_Curve_Data Tip_Shear_Curve;

}  // namespace quarn
