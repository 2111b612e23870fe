// Report of the pushover analysis.
#pragma once

namespace quarn {

// Writes the method lines, the control values and the table of the converged pushover
// steps to the report, and plot Lines 16 and 17. Nothing when no pushover was requested.
void Write_Pushover_Results();

}  // namespace quarn
