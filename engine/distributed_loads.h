// Distributed lateral load profiles: profile 0 for all load cases, profile c for load case c.
#pragma once

#include "capacities.h"
#include "fixed_array.h"

namespace quarn {

struct Distributed_Loads_Data {
    Arr1<int, k_MaxCaseProfiles + 1, 0> NumDistLoadPoints;  // points of profile p = 0..100
    Arr2<double, k_MaxDistLoadPoints, k_MaxCaseProfiles + 1, 1, 0> DistLoadDepth;  // (i, p): depth of point i
                                                                                   // below the head (in; m)
    Arr2<double, k_MaxDistLoadPoints, k_MaxCaseProfiles + 1, 1, 0> DistLoadValue;  // (i, p): load per unit
                                                                                   // length (lb/in; kN/m)
};
extern Distributed_Loads_Data Distributed_Loads;

}  // namespace quarn
