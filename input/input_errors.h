// Error blocks of the input reader: the blocks of the numbered input errors, the block that
// shows an unrecognized, out-of-order or overlong line (k_Inp_UnrecognizedLine), the check of a count
// against the capacity of the table that holds what it counts, and the check of a value
// against the range it accepts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/capacities.h"
#include "engine/error_codes.h"
#include "engine/fixed_array.h"
#include "engine/output_files.h"

namespace quarn {

// Writes the lines to the run-message file and the report, then stops the run with input
// error n ("INP000nn", stop code 100 + n).
void Stop_With_Block(int n, const std::vector<std::string>& lines);

// The block of an error added by this reader: an empty line, "**** Input Data Error No. n ****",
// an empty line and the given Problem and Solution lines, to both files; then the stop.
void Stop_On_Input_Error(int n, const std::vector<std::string>& lines);

// Input text as the error blocks quote it: each control character (a byte below 32, such as
// NUL, TAB or ESC, and DEL, 127) written as \xHH with two upper-case hex digits, so that
// no control byte of the input reaches the report or the run-message file; other bytes as
// they are.
std::string Shown_Input(std::string_view text);

// A text line of the input as the error blocks quote it (Shown_Input): all its characters
// as stored, or without its trailing blanks when trimmed.
std::string Shown_Line(const Text<k_FileNameLength>& line, bool trimmed);

// The k_Inp_UnrecognizedLine block to one channel: it names line_no, the number of the input
// line that line holds, and shows line (256 characters), or "(a blank line)" for a line of
// blanks; then, after an empty line, the lines of note (none when it is empty).
void Write_Unrecognized_Line_Block(Channel ch, const Text<k_FileNameLength>& line, int line_no,
                                   const std::vector<std::string>& note = {});

// The k_Inp_UnrecognizedLine block to the report and then the run-message file; then the stop.
void Stop_On_Unrecognized_Line(const Text<k_FileNameLength>& line, int line_no,
                               const std::vector<std::string>& note = {});

// The k_Inp_UnrecognizedLine block of the line just read, which is longer than a line may be:
// its number, the limit and the line's first 256 characters (of start, what was read of it),
// to the report and then the run-message file; then the stop.
void Stop_On_Overlong_Line(const std::string& start);

// True when count is at most limit; otherwise k_Inp_CountOutOfRange naming the count (what: the
// items counted, such as "pile sections"), the line just read and the limit.
bool Count_Within(long count, int limit, std::string_view what);

// True when value lies in lo to hi, or is 0 when or_zero.
inline bool Value_Lies_In(double value, double lo, double hi, bool or_zero) {
    return (or_zero && value == 0.0) || (value >= lo && value <= hi);
}

// True when value lies in lo to hi, or is 0 when or_zero (0 standing for a default, an option
// or the first point of a curve); otherwise k_Inp_ValueOutOfRange naming the value (what: the
// quantity, such as "effective unit weight of layer 2"; the value with the digits that tell
// it from the end of the range it lies beyond), the input line it was read on and the range
// (0 among the values when or_zero), with unit after each number (such as " pcf", or "").
bool Value_Within(double value, double lo, double hi, std::string_view what, std::string_view unit, bool or_zero,
                  int line);

// The number of the input line read last, as text for the error blocks.
std::string Line_No();

}  // namespace quarn
