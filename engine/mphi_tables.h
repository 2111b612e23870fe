// Moment-curvature and bending-stiffness tables of every section under every axial thrust,
// in the units of the section analysis, with the sorted thrust list they are built for.
#pragma once

#include "capacities.h"
#include "fixed_array.h"
#include "run_options.h"
#include "unit_constants.h"

namespace quarn {

struct MPhi_Tables_Data {
    Arr3<double, k_MaxSections, k_MaxThrusts, k_MaxMPhiPoints> MPhi_Curvature;  // (s, t, k): curvature of point k
                                                        // of section s under thrust t (rad/in; rad/m)
    Arr3<double, k_MaxSections, k_MaxThrusts, k_MaxMPhiPoints> MPhi_EI;         // (s, t, k): secant bending
                                                        // stiffness (kip-in^2; kN-m^2)
    Arr3<double, k_MaxSections, k_MaxThrusts, k_MaxMPhiPoints> MPhi_Moment;     // (s, t, k): bending moment
                                                        // (kip-in; kN-m)
    Arr2<int, k_MaxSections, k_MaxThrusts> n_MPhiPoints;           // points of the curve of (s, t)
    Arr2<double, k_MaxSections, k_MaxThrusts> MPhi_NomMomentCap;   // nominal moment capacity of section s
                                                                   // under thrust t (in-lb; kN-m)
    Arr1<double, k_MaxThrusts> ThrustList;  // axial thrusts of the tables, ascending, distinct (kips; kN)
    int n_Thrusts;                          // entries of ThrustList in use
    int n_MEI_ReportStride;                 // thrusts per section in the moment-vs-EI report names:
                                            // n_Thrusts when the section analysis starts
};
extern MPhi_Tables_Data MPhi_Tables;

// An axial thrust (lb; kN) in the units of the thrust list (kips; kN).
inline double fn_Table_Thrust(double thrust) { return Run_In_US_Units() ? thrust / k_PoundsPerKip : thrust; }

}  // namespace quarn
