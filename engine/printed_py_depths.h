// Depths at which p-y curves are reported, and the depths of the temporary nodes placed
// there while the curves are written.
#pragma once

#include "capacities.h"
#include "fixed_array.h"

namespace quarn {

// One requested output depth with its optional list of deflections.
struct Printed_PY_Record {
    double Depth;                                            // depth below the head (ft, in after conversion; m)
    int n_UserDeflections;                                   // deflections listed
    Arr1<double, k_MaxPrintedDeflections> UserDeflection;    // user deflections of the printed curve (in; m)
};

struct Printed_py_Depths_Data {
    Arr1<Printed_PY_Record, k_MaxPyOutputDepths> PrintedPYRecord;  // the requested depths, by depth
    int n_pyOutputDepths;                                          // number of requested depths
    Arr1<double, k_MaxPyOutputDepths> PyOutputDepth;  // depth of temporary node j while the curves are written
                                                      // (in; m)
};
extern Printed_py_Depths_Data Printed_py_Depths;

}  // namespace quarn
