// The check of an input value against its range in the run's unit system; before a Units
// line has set the system, the check waits for it.

#include "input/value_ranges.h"

#include "engine/fixed_array.h"
#include "engine/run_options.h"
#include "input/input_errors.h"
#include "input/read_options.h"

namespace quarn {

namespace {

constexpr int k_WhatLength = 256;  // room for the what-text of a kept check, far above the longest

// The first value read before the unit system that lies outside its range in one unit
// system, with what its error block names.
struct Kept_Failure {
    bool held;
    double value, lo, hi;
    const char* unit;  // a literal of the range tables
    Text<k_WhatLength> what;
    int line;          // the input line the value was read on
    bool or_zero;
};

Kept_Failure g_FailureUS{}, g_FailureSI{};

// Keeps the check of the value read on line in kept, unless kept holds one already or the
// value lies in lo to hi.
void Keep_First_Failure(Kept_Failure& kept, double value, double lo, double hi, const char* unit,
                        std::string_view what, bool or_zero, int line) {
    if (kept.held || Value_Lies_In(value, lo, hi, or_zero)) return;
    kept.held = true;
    kept.value = value;
    kept.lo = lo;
    kept.hi = hi;
    kept.unit = unit;
    kept.what.Set(what);
    kept.line = line;
    kept.or_zero = or_zero;
}

}  // namespace

bool Value_In_Range(double value, const Value_Range& r, std::string_view what, Left_Out left_out, int line) {
    if (left_out == Left_Out::Not_Positive && value <= 0.0) return true;
    const bool or_zero = left_out == Left_Out::Zero;
    if (!Units_Given()) {
        Keep_First_Failure(g_FailureUS, value, r.lo_us, r.hi_us, r.unit_us, what, or_zero, line);
        Keep_First_Failure(g_FailureSI, value, r.lo_si, r.hi_si, r.unit_si, what, or_zero, line);
        return true;
    }
    const bool us = Run_In_US_Units();
    const double lo = us ? r.lo_us : r.lo_si, hi = us ? r.hi_us : r.hi_si;
    return Value_Within(value, lo, hi, what, us ? r.unit_us : r.unit_si, or_zero, line);
}

void Clear_Kept_Range_Checks() {
    g_FailureUS = {};
    g_FailureSI = {};
}

bool Kept_Values_In_Range() {
    const Kept_Failure& f = Run_In_US_Units() ? g_FailureUS : g_FailureSI;
    return !f.held || Value_Within(f.value, f.lo, f.hi, f.what.Trimmed(), f.unit, f.or_zero, f.line);
}

}  // namespace quarn
