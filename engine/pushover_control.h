// Control data of the pushover analysis.
#pragma once

#include "capacities.h"
#include "fixed_array.h"

namespace quarn {

struct Pushover_Control_Data {
    int i_PushoverHead;     // 0 free head, 1 fixed head, 2 both (each deflection free, then fixed)
    int i_PushoverDist;     // head deflections: 0 logarithmic, 1 arithmetic, 2 the user's list
    int n_PushoverSteps;    // number of head deflections, at most 101
    double PushoverMaxY;    // largest head deflection, distributions 0 and 1 (in; m)
    double PushoverMinY;    // smallest head deflection, distributions 0 and 1 (in; m)
    Arr1<double, k_MaxLoadCases> PushoverUserY;  // the user's head deflections, distribution 2 (in; m)
    double PushoverThrust;  // axial thrust of every step (lb; kN)
};
extern Pushover_Control_Data Pushover_Control;

}  // namespace quarn
