// Unfactored LRFD distributed lateral loads placed on the nodes, summed per load type.
#pragma once

#include "capacities.h"
#include "fixed_array.h"

namespace quarn {

struct LRFD_Node_Loads_Data {
    Arr2<double, k_MaxNodes, k_NumLRFDLoadTypes> LRFD_NodeDistLoad;  // (i, t): load intensity of type t at
                                                                     // node i (lb/in; kN/m)
    Arr1<Text<k_LoadTypeNameLength>, k_NumLRFDLoadTypes> LRFD_DistLoadTypeName;  // report name of type t
};
extern LRFD_Node_Loads_Data LRFD_Node_Loads;

}  // namespace quarn
