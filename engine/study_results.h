// Results of the optional analyses: pushover steps, buckling trials and the pile-length
// study.
#pragma once

#include "capacities.h"
#include "fixed_array.h"

namespace quarn {

inline constexpr int k_PushoverResultColumns = 7;  // columns of a pushover step's results

struct Study_Results_Data {
    Arr2<double, k_MaxLoadCases, k_PushoverResultColumns> PushoverResults;  // (i, k) of step i: 1 head
                                                      // deflection (in; m), 2 head moment (in-lb; kN-m), 3 largest
                                                      // |moment| (in-lb; kN-m), 4 its distance from the head (in; m),
                                                      // 5 head shear (lb; kN), 6 largest |shear| (lb; kN), 7 its
                                                      // distance (in; m)
    int n_FreeHeadSteps;                              // converged pushover steps of head condition 4
    int n_FixedHeadSteps;                             // converged pushover steps of head condition 5
    Arr1<double, k_MaxBucklingTrials> P_BucklingTrial;  // thrust of successful trial i (lb; kN)
    Arr1<double, k_MaxBucklingTrials> Y_BucklingTrial;  // head deflection of successful trial i (in; m)
    Arr1<double, k_MaxBucklingTrials> M_BucklingTrial;  // signed moment of largest magnitude, trial i (in-lb; kN-m)
    Arr1<double, k_MaxBucklingTrials> V_BucklingTrial;  // signed shear of largest magnitude, trial i (lb; kN)
    double P_BucklingCapacity;    // buckling capacity (lb; kN)
    double BucklingFitSlope;      // fitting parameter a of the buckling curve
    double BucklingFitIntercept;  // fitting parameter b of the buckling curve
    Arr1<double, k_MaxLengthStudyPoints> X_LengthStudy;  // pile length of result point i (in; m)
    Arr1<double, k_MaxLengthStudyPoints> Y_LengthStudy;  // head deflection (in; m)
    Arr1<double, k_MaxLengthStudyPoints> M_LengthStudy;  // signed moment of largest magnitude (in-lb; kN-m)
    Arr1<double, k_MaxLengthStudyPoints> V_LengthStudy;  // signed shear of largest magnitude (lb; kN)
    Arr1<int, k_MaxLoadCases> n_LengthStudyPoints;       // result points of the study of load case c
};
extern Study_Results_Data Study_Results;

}  // namespace quarn
