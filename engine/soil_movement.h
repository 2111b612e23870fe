// Lateral soil movement profiles (profile 0 for all load cases, profile c for load case c)
// and the movement at each node for the current case.
#pragma once

#include "capacities.h"
#include "fixed_array.h"

namespace quarn {

struct Soil_Movement_Data {
    Arr1<int, k_MaxCaseProfiles + 1, 0> n_SoilMovementPoints;  // points of profile p = 0..100
    Arr2<double, k_MaxSoilMovementPoints, k_MaxCaseProfiles + 1, 1, 0> X_SoilMovementProfile;  // (i, p): depth of
                                                      // point i below the head (ft, in after conversion; m)
    Arr2<double, k_MaxSoilMovementPoints, k_MaxCaseProfiles + 1, 1, 0> Y_SoilMovementProfile;  // (i, p): lateral
                                                      // soil movement (in; m, given in mm)
    Arr1<double, k_MaxNodes> y_SoilMovement;          // free-field soil movement at node j (in; m)
};
extern Soil_Movement_Data Soil_Movement;

}  // namespace quarn
