// p- and y-multipliers by depth.
#pragma once

#include "capacities.h"
#include "fixed_array.h"

namespace quarn {

struct py_Modifiers_Data {
    Arr1<double, k_MaxPyModRows> X_pyMod;      // depth of row r below the head (ft, in after conversion; m)
    Arr1<double, k_MaxPyModRows> pMult_pyMod;  // p-multiplier
    Arr1<double, k_MaxPyModRows> yMult_pyMod;  // y-multiplier
    int n_pyModRows;                           // number of rows
};
extern py_Modifiers_Data py_Modifiers;

}  // namespace quarn
