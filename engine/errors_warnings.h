// Fatal errors end a run through the stop code; warnings are counted per code and
// summarised in the report at the end of the run.
#pragma once

#include <string_view>
#include <vector>

namespace quarn {

// Runtime error 51: an output file of the run cannot be created, written or closed.
inline constexpr int k_ErrOutputNotWritten = 51;
inline constexpr int k_StopOutputNotWritten = 200 + k_ErrOutputNotWritten;

// Warning -321: an option line of the input data file matches no option and is ignored.
// Warnings about the input data count for the whole run, not per load case.
inline constexpr int k_WarnUnknownOption = -321;

// Writes the closing line of a fatal error to the report and sets the stop code.
void Report_Fatal_Error(std::string_view id, int code);

// Counts one occurrence of warning code (negative, -1 to -10000).
void Record_Warning(int code);

// Writes the warning summary to the report and returns the warning status:
// 0 when no code was counted, the one code counted, or -300 for two or more.
int Write_Warning_Summary();

// The report lines of a warning code's text; empty when the code has none.
const std::vector<std::string_view>& Warning_Text(int code);

// Clears the warning counts and the printed-text flags (start of a load case).
void Clear_Warning_Counts();

// The stop code is set: the caller returns at once.
bool Stopped();

}  // namespace quarn
