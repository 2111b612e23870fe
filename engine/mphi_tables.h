// Moment-curvature and bending-stiffness tables of every section under every axial thrust,
// in the units of the section analysis, with the sorted thrust list they are built for and
// the thrusts of each section's own tables.
#pragma once

#include "capacities.h"
#include "fixed_array.h"
#include "pile_sections.h"
#include "run_options.h"
#include "section_types.h"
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
    Arr1<double, k_MaxThrusts> ThrustList;  // the run's axial thrusts, ascending, distinct (kips; kN):
                                            // those of the tables of every section computed from
                                            // its geometry or elastic properties
    int n_Thrusts;                          // entries of ThrustList in use
    int n_MEI_ReportStride;                 // thrusts per section in the moment-vs-EI report names:
                                            // n_Thrusts when the section analysis starts
};
extern MPhi_Tables_Data MPhi_Tables;

// An axial thrust (lb; kN) in the units of the thrust list (kips; kN).
inline double fn_Table_Thrust(double thrust) { return Run_In_US_Units() ? thrust / k_PoundsPerKip : thrust; }

// A section given by moment curves has its tables at its own curves' thrusts; every other
// section has them at the run's thrusts (ThrustList).
inline bool Has_Own_Thrusts(int s) { return Pile_Sections.SectionRecord(s).i_PileSectionType == k_SectionUserBending; }

// Number of thrust tables of section s.
inline int fn_Section_Thrust_Count(int s) {
    return Has_Own_Thrusts(s) ? Pile_Sections.SectionRecord(s).n_UserMEI_Thrusts : MPhi_Tables.n_Thrusts;
}

// Axial thrust of table t of section s (kips; kN).
inline double fn_Section_Thrust(int s, int t) {
    if (!Has_Own_Thrusts(s)) return MPhi_Tables.ThrustList(t);
    return Pile_Sections.SectionRecord(s).UserMEI_Thrust(t) * (Run_In_US_Units() ? k_KipsPerPound : 1.0);
}

// Index of the table of section s that brackets axial thrust p (kips; kN): the first t with
// thrust(t) <= p < thrust(t + 1), the last at or above the largest, 1 at or below the
// smallest; 0 for a section without tables.
inline int fn_Thrust_Bracket(int s, double p) {
    const int n = fn_Section_Thrust_Count(s);
    if (n < 1) return 0;
    for (int t = 1; t < n; ++t)
        if (fn_Section_Thrust(s, t) <= p && p < fn_Section_Thrust(s, t + 1)) return t;
    return p >= fn_Section_Thrust(s, n) ? n : 1;
}

}  // namespace quarn
