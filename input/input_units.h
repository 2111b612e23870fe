// Values given in millimetres in SI runs, and the check that the unit system is known
// before a block that converts its values.
#pragma once

#include <string_view>

namespace quarn {

// True when a "Units" line has set the unit system; otherwise k_Inp_UnitsNeeded naming the
// block (its keyword) and the line it starts on.
bool Units_Known_For(std::string_view block);

// A length, area or moment of inertia as read: in SI runs given in millimetre units and
// returned in metres; in US runs returned as read.
double From_mm(double value);
double From_mm2(double value);
double From_mm4(double value);

}  // namespace quarn
