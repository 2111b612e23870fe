// The check of a soil-side input value against its range.

#include "input/value_ranges.h"

#include "engine/run_options.h"
#include "input/input_errors.h"

namespace quarn {

bool Value_In_Range(double value, const Value_Range& r, std::string_view what) {
    const bool us = Run_In_US_Units();
    const double lo = us ? r.lo_us : r.lo_si, hi = us ? r.hi_us : r.hi_si;
    const char* unit = us ? r.unit_us : r.unit_si;
    return r.or_zero ? Zero_Or_Value_Within(value, lo, hi, what, unit) : Value_Within(value, lo, hi, what, unit);
}

}  // namespace quarn
