// User-input p-y curves, one per soil point of a "User p-y" layer.
#pragma once

#include "capacities.h"
#include "fixed_array.h"

namespace quarn {

struct User_py_Curves_Data {
    Arr2<double, k_MaxSoilPoints, k_MaxUserPYPoints + 1, 1, 0> UserPY_y;  // (k, i): deflection of curve point i
                                                                          // at soil point k (in; m); i = 0 unused
    Arr2<double, k_MaxSoilPoints, k_MaxUserPYPoints + 1, 1, 0> UserPY_p;  // (k, i): soil resistance (lb/in;
                                                                          // kN/m); (k, 0): depth of soil point k
                                                                          // (ft, in after conversion; m)
    Arr1<int, k_MaxSoilPoints> n_UserPYPoints;                            // curve points at soil point k
};
extern User_py_Curves_Data User_py_Curves;

}  // namespace quarn
