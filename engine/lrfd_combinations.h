// LRFD load combinations: factors and names as read, and the factored loads and the list of
// distinct factored thrusts computed from the load groups.
#pragma once

#include "capacities.h"
#include "fixed_array.h"

namespace quarn {

struct LRFD_Combinations_Data {
    int n_Combos;                                                // number of combinations, 1 to 100
    Arr2<double, k_NumLRFDLoadTypes, k_MaxCombos> ComboFactors;  // (t, c): load factor of load type t
    Arr1<double, k_MaxCombos> ComboMRf;                          // moment resistance factor (0.75 when not > 0)
    Arr1<double, k_MaxCombos> ComboVRf;                          // shear resistance factor (0.75 when not > 0)
    Arr1<Text<k_ComboNameLength>, k_MaxCombos> ComboName;        // name of the combination
    Arr1<double, k_MaxCombos> ComboH;      // factored lateral force; transverse shear after batter (lb; kN)
    Arr1<double, k_MaxCombos> ComboM;      // factored moment (in-lb; kN-m)
    Arr1<double, k_MaxCombos> ComboP;      // factored axial force; along the pile after batter (lb; kN)
    Arr1<double, k_MaxThrusts> LRFD_UniqueThrusts;  // factored axial forces, ascending, distinct (kips; kN)
    int n_UniqueThrusts;                   // entries of LRFD_UniqueThrusts
    Arr1<int, k_MaxCombos> ComboThrustIndex;  // position of ComboP(c) in LRFD_UniqueThrusts
};
extern LRFD_Combinations_Data LRFD_Combinations;

}  // namespace quarn
