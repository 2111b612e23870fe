// The check of an input value against its range in the run's unit system.

#include "input/value_ranges.h"

#include "engine/run_options.h"
#include "input/input_errors.h"

namespace quarn {

bool Value_In_Range(double value, const Value_Range& r, std::string_view what, Left_Out left_out) {
    if (left_out == Left_Out::Not_Positive && value <= 0.0) return true;
    const bool us = Run_In_US_Units();
    const double lo = us ? r.lo_us : r.lo_si, hi = us ? r.hi_us : r.hi_si;
    const char* unit = us ? r.unit_us : r.unit_si;
    return Value_Within(value, lo, hi, what, unit, left_out == Left_Out::Zero);
}

}  // namespace quarn
