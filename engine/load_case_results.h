// Results of the load cases: the values of the node computed last, the case maxima, the
// per-case summaries and stiffness-step results, and the per-node and per-section results
// of each case that the LRFD performance table reads.
#pragma once

#include "capacities.h"
#include "fixed_array.h"

namespace quarn {

struct Load_Case_Results_Data {
    double Cur_Moment;        // bending moment of the node computed last (lb-in; kN-m)
    double Cur_Shear;         // shear force of the node computed last (lb; kN)
    double Cur_TotalStress;   // combined axial and bending stress of the node computed last (psi; kPa)
    double Max_Moment;        // signed moment of largest magnitude since last cleared (lb-in; kN-m)
    double Max_TotalStress;   // signed stress of largest magnitude since last cleared (psi; kPa)
    double Max_Shear;         // signed shear of largest magnitude since last cleared (lb; kN)
    double Cur_SoilReaction;  // soil reaction p of the node processed last (lb/in; kN/m)
    double Head_Slope;        // slope at node 1 (rad)
    double Cur_Slope;         // slope of the node computed last (rad)
    double X_MaxMoment;       // distance from the head of Max_Moment (in; m)
    double X_MaxShear;        // distance from the head of Max_Shear (in; m)
    Arr2<double, k_MaxLoadCases, 7> LC_Summary;      // (c, k) of case c: 1 head deflection (in; m), 2 head
                                                     // slope (rad), 3 head shear (lb; kN), 4 X_MaxMoment (in; m),
                                                     // 5 X_MaxShear (in; m), 6 Max_Shear (lb; kN),
                                                     // 7 Max_Moment (lb-in; kN-m)
    Arr2<double, k_MaxLoadCases, 4> KM_CaseResults;  // (c, k) of case or stiffness step c: 1 head deflection
                                                     // (in; m), 2 head slope (rad), 3 head moment (lb-in; kN-m),
                                                     // 4 head shear (lb; kN)
    Arr1<bool, k_MaxLoadCases> b_KM_StepSolved;      // stiffness step c converged with a non-zero head
                                                     // deflection (steps 1..n) or rotation (n+1..2n)
    Arr3<double, k_MaxNodes, k_MaxResultCases, 5> LRFD_NodeResults;  // (i, c, k) of node i in case c:
                                                     // 1 deflection (in; m), 2 moment (lb-in; kN-m), 3 shear
                                                     // (lb; kN), 4 soil reaction (lb/in; kN/m), 5 bending
                                                     // stiffness (lb-in^2; kN-m^2)
    Arr2<double, k_MaxSections, k_MaxResultCases> Section_MaxMoment;  // (s, c): signed moment of largest
                                                     // magnitude in section s, case c (lb-in; kN-m)
    Arr2<double, k_MaxSections, k_MaxResultCases> Section_MaxShear;   // (s, c): signed shear of largest
                                                     // magnitude (lb; kN)
    Arr2<int, k_MaxSections, k_MaxResultCases> i_Section_MaxMomentNode;  // (s, c): node of Section_MaxMoment
    Arr2<int, k_MaxSections, k_MaxResultCases> i_Section_MaxShearNode;   // (s, c): node of Section_MaxShear
    Arr1<double, k_MaxNodes> p_Node;                 // soil reaction of node i in the case reported last
                                                     // (lb/in; kN/m)
};
extern Load_Case_Results_Data Load_Case_Results;

}  // namespace quarn
