// Results of the load cases: the values of the node computed last, the case maxima, the
// per-case summaries and stiffness-step results, and the per-node and per-section results
// of each case that the LRFD performance table reads.
#pragma once

#include "capacities.h"
#include "fixed_array.h"

namespace quarn {

// Columns of a case's summary row (LC_Summary)
inline constexpr int k_SummaryHeadDeflection = 1;  // head deflection (in; m)
inline constexpr int k_SummaryHeadSlope = 2;       // head slope (rad)
inline constexpr int k_SummaryHeadShear = 3;       // head shear (lb; kN)
inline constexpr int k_SummaryMaxMomentDepth = 4;  // distance from the head of the largest moment (in; m)
inline constexpr int k_SummaryMaxShearDepth = 5;   // distance from the head of the largest shear (in; m)
inline constexpr int k_SummaryMaxShear = 6;        // signed shear of largest magnitude (lb; kN)
inline constexpr int k_SummaryMaxMoment = 7;       // signed moment of largest magnitude (lb-in; kN-m)
inline constexpr int k_SummaryColumns = 7;

// Columns of a case's or stiffness step's head results (KM_CaseResults)
inline constexpr int k_HeadResultDeflection = 1;   // head deflection (in; m)
inline constexpr int k_HeadResultSlope = 2;        // head slope (rad)
inline constexpr int k_HeadResultMoment = 3;       // head moment (lb-in; kN-m)
inline constexpr int k_HeadResultShear = 4;        // head shear (lb; kN)
inline constexpr int k_HeadResultColumns = 4;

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
    Arr2<double, k_MaxLoadCases, k_SummaryColumns> LC_Summary;  // (c, k) of case c, columns k_Summary...
    Arr2<double, k_MaxLoadCases, k_HeadResultColumns> KM_CaseResults;  // (c, k) of case or stiffness step c,
                                                     // columns k_HeadResult...
    Arr1<bool, k_MaxLoadCases> b_KM_StepSolved;      // stiffness step c converged with a non-zero head
                                                     // deflection (steps 1..n) or rotation (n+1..2n)
    Arr3<double, k_MaxResultCases, k_MaxNodes, 5> LRFD_NodeResults;  // (c, i, k) of node i in case c
                                                     // (a case's nodes side by side, so that a run
                                                     // touches the pages of its own cases only):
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
