// Pile-head load cases; the optional analyses write their steps into the same table.
#pragma once

#include "capacities.h"
#include "fixed_array.h"

namespace quarn {

struct Load_Cases_Data {
    int n_LoadCases;                            // number of load cases (or LRFD combinations, or steps)
    Arr1<int, k_MaxLoadCases> i_LoadType;       // head condition: 1 V,M  2 V,S  3 V,R  4 y,M  5 y,S
    Arr1<double, k_MaxLoadCases> LoadCond1;     // shear (lb; kN), types 1-3; head deflection (in; m), types 4-5
    Arr1<double, k_MaxLoadCases> LoadCond2;     // moment (in-lb; kN-m), types 1, 4; slope (rad), types 2, 5;
                                                // rotational stiffness (in-lb/rad; kN-m/rad), type 3
    Arr1<double, k_MaxLoadCases> LoadAxial;     // axial thrust (lb; kN)
    Arr1<bool, k_MaxLoadCases> LoadTopYvsLength;  // the pile-length study runs for the case
};
extern Load_Cases_Data Load_Cases;

}  // namespace quarn
