// Wall-clock time and the local date of the run.
#pragma once

#include <string>

namespace quarn {

double Wall_Clock_Seconds();
// Local date and time as strftime would format them with the given format.
std::string Local_Date_Time(const char* format);

}  // namespace quarn
