// LRFD performance of every pile section in every load combination: developed moment and
// shear against the factored capacities, and the governing pairs.
#pragma once

#include "capacities.h"
#include "fixed_array.h"

namespace quarn {

struct LRFD_Performance_Data {
    Arr2<double, k_MaxSections, k_MaxCombos> Perf_MomentDeveloped;  // (s, c): developed moment (in-lb; kN-m)
    Arr2<double, k_MaxSections, k_MaxCombos> Perf_MomentCapacity;   // (s, c): factored moment capacity
                                                                    // (in-lb; kN-m)
    Arr2<double, k_MaxSections, k_MaxCombos> Perf_MomentFraction;   // (s, c): developed / factored capacity
    Arr2<double, k_MaxSections, k_MaxCombos> Perf_ShearDeveloped;   // (s, c): developed shear (lb; kN)
    Arr2<double, k_MaxSections, k_MaxCombos> Perf_ShearCapacity;    // (s, c): factored shear capacity (lb; kN)
    Arr2<double, k_MaxSections, k_MaxCombos> Perf_ShearFraction;    // (s, c): developed / factored capacity
    Arr2<int, k_MaxSections, k_MaxCombos> i_Perf_MomentNode;  // (s, c): governing node of a tapered section
    Arr2<int, k_MaxSections, k_MaxCombos> i_Perf_ShearNode;   // (s, c): governing node for shear
    int i_GovMomentCase;     // combination of the governing moment fraction
    int i_GovMomentSection;  // section of the governing moment fraction
    int i_GovShearCase;      // combination of the governing shear fraction
    int i_GovShearSection;   // section of the governing shear fraction
    int n_LRFD_Failures;     // FAIL verdicts written by the last table
};
extern LRFD_Performance_Data LRFD_Performance;

}  // namespace quarn
