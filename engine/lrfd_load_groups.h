// Unfactored LRFD load groups, stored as read.
#pragma once

#include "capacities.h"
#include "fixed_array.h"

namespace quarn {

struct LRFD_Load_Groups_Data {
    int n_LoadGroups;                              // number of load groups, 1 to 100
    Arr1<int, k_MaxLoadGroups> LG_Type;            // load type 1..13 of group g (1 DL .. 13 Sp)
    Arr2<double, k_MaxLoadGroups, 3> LG_HMP;       // (g, 1) lateral force (lb; kN), (g, 2) moment (in-lb; kN-m),
                                                   // (g, 3) axial force (lb; kN)
    Arr1<int, k_MaxLoadGroups> LG_nDistPts;        // distributed-load points of group g
    Arr3<double, k_MaxLRFDDistPoints, k_MaxLoadGroups, 2> LG_DistLoad;  // (j, g, 1) depth of point j (ft; m),
                                                   // (j, g, 2) load per unit length (lb/in; kN/m)
};
extern LRFD_Load_Groups_Data LRFD_Load_Groups;

}  // namespace quarn
