// Errors end a run through Stop_Run and the stop code; warnings are counted per code and
// summarised in the report at the end of the run.
#pragma once

#include <string_view>
#include <vector>

#include "error_codes.h"

namespace quarn {

// Whether a stop writes the run's closing "ended prematurely" line to the report; a few
// errors record their stop code without it.
enum class Closing_Line { Write, Omit };

// Stops the run with error number of its kind: writes the closing line naming the error's
// identifier ("INP000nn", "RUN000nn", "RUN00999") unless omitted, and sets the stop code
// (100 + n, 200 + n, 999). With Take_Back_Stop, the only writer of the stop code.
void Stop_Run(Error_Kind kind, int number, Closing_Line closing = Closing_Line::Write);

// Takes back the stops set within a solution solved for a verdict only, whose blocks went
// nowhere: the stop code returns to code, the one it held before that solution.
void Take_Back_Stop(int code);

// The error behind a stop code: its kind and number.
struct Stop_Reason {
    Error_Kind kind;
    int number;
};

// The error that set stop code (above 0): input error code - 100 below 200, runtime error
// code - 200 below 300, otherwise the internal error of that code.
Stop_Reason Stop_Reason_Of(int code);

// Counts one occurrence of warning code (negative, -1 to -10000).
void Record_Warning(int code);

// While it lives, each Record_Warning counts `times` occurrences: a computation run once
// records the warnings of the same computation repeated `times` times (each count still
// stops at 10000).
class Warning_Repeats {
public:
    explicit Warning_Repeats(int times);
    ~Warning_Repeats();
    Warning_Repeats(const Warning_Repeats&) = delete;
    Warning_Repeats& operator=(const Warning_Repeats&) = delete;

private:
    int previous_;
};

// Writes the warning summary to the report and returns the warning status:
// 0 when no code was counted, the one code counted, or k_Status_ManyWarnings for two or more.
int Write_Warning_Summary();

// The report lines of a warning code's text; empty when the code has none.
const std::vector<std::string_view>& Warning_Text(int code);

// Clears the warning counts, except those of the input file and its echo, which count for
// the whole run, and the printed-text flags (start of a load case).
void Clear_Warning_Counts();

// The stop code is set: the caller returns at once.
bool Stopped();

}  // namespace quarn
