// The pile as a whole: its length, ground slope and batter, the depth table of the section
// ends, and the section properties at the depth queried last.
#pragma once

#include "capacities.h"
#include "fixed_array.h"

namespace quarn {

struct Pile_Geometry_Data {
    double X_PileTip;            // pile length, the sum of the lengths of sections of types 0 to 13
                                 // (ft, in after conversion; m)
    double GroundSlopeAngle;     // ground slope angle (rad)
    double PileBatterAngle;      // pile batter angle (rad)
    double EffectiveSlopeAngle;  // ground slope less pile batter (rad)
    Arr2<double, k_MaxSectionEnds, 6> SectionSummary;  // (k, column) for section end k (2s - 1 top, 2s bottom of
                                 // section s): 1 depth below the head (ft, in after conversion; m), 2 width or
                                 // diameter facing the soil (in; m), 3 second dimension (in; m), 4 moment of
                                 // inertia (in^4; m^4), 5 elastic modulus (psi; kPa), 6 area (in^2; m^2)
    int NumSectionEnds;          // section ends in the table, 2 x n_Sections
    Arr1<double, 5> CurPileProps;  // at the depth queried last: 1 width b (in; m), 2 moment of inertia
                                 // (in^4; m^4), 3 area (in^2; m^2), 4 bending stiffness EI (lb-in^2; kN-m^2),
                                 // 5 second dimension (in; m)
};
extern Pile_Geometry_Data Pile_Geometry;

}  // namespace quarn
