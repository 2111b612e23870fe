// Counts of the warnings recorded since the last clearing, and which warning texts
// the summary has printed.
#pragma once

#include "capacities.h"
#include "fixed_array.h"

namespace quarn {

struct Warning_Log_Data {
    Arr1<int, k_MaxWarningCode> WarnCount;  // occurrences of warning code -k at entry k (capped)
    int n_WarningCount;    // count of the code recorded last; after the summary: codes reported
    Arr1<bool, k_MaxWarningCode> b_WarningTextPrinted;  // per warning code: its text was printed
};
extern Warning_Log_Data Warning_Log;

}  // namespace quarn
