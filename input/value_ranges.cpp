// The range check of a value in the units of the run's unit system.

#include "input/value_ranges.h"

#include "engine/run_options.h"
#include "input/input_errors.h"

namespace quarn {

bool Value_In_Range(double value, const Unit_Range& range, std::string_view what, Left_Out left_out) {
    if (left_out == Left_Out::Zero && value == 0.0) return true;
    if (left_out == Left_Out::Not_Positive && value <= 0.0) return true;
    if (Run_In_US_Units()) return Value_Within(value, range.us_lo, range.us_hi, what, range.us_unit);
    return Value_Within(value, range.si_lo, range.si_hi, what, range.si_unit);
}

}  // namespace quarn
