// Positions of bars and strands in the section plane (origin at the section centre, in the
// run's length unit): bundles of bars on a circle, and strands on the faces of a square.
// The section analysis lays out circular cages again with the same routine.
#pragma once

#include "engine/capacities.h"
#include "engine/fixed_array.h"

namespace quarn {

// Places n_bundles bundles of per_bundle bars (1 to 3) on the circle through the bundle
// centres, radius (D - d)/2 - cover, into x and y, after checking the geometry (runtime
// errors k_Run_BarOverDiameter to k_Run_CircleRadius, report only, no closing line).
// status is false when nothing was placed (bar or pile diameter, bundle count or size). A bar diameter d of magnitude above 100 is set to 0,
// in the caller's variable too.
void Compute_Rebar_Circle_Positions(Arr1<double, k_MaxBars>& x, Arr1<double, k_MaxBars>& y, double D,
                                    double cover, double& d, int n_bundles, int per_bundle, bool& status);

// Places n strands of diameter d on the faces of a square section of width D with clear
// cover (an odd last strand at the centre). Pattern 1 gives the two extra strands of a
// count of 4q + 2 or 4q + 3 to the faces y = -a and y = +a, pattern 2 to x = +a and x = -a.
// With fewer than 4 strands only the centre strand of an odd count is placed.
void Position_Strands_Square(Arr1<double, k_MaxBars>& x, Arr1<double, k_MaxBars>& y, double D, double cover,
                             double d, int n, bool& status);
void Position_Strands_Square_2(Arr1<double, k_MaxBars>& x, Arr1<double, k_MaxBars>& y, double D, double cover,
                               double d, int n, bool& status);

}  // namespace quarn
