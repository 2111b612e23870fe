// Error blocks of the input reader: the numbered input errors it adds, the block that
// shows an unrecognized or out-of-order line (Input Error 99), and the check of a count
// against the capacity of the table that holds what it counts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/capacities.h"
#include "engine/fixed_array.h"
#include "engine/output_files.h"

namespace quarn {

// Input error numbers added by this reader.
inline constexpr int k_ErrCountOutOfRange = 33;      // a count above the capacity of its table
inline constexpr int k_ErrStepCount = 34;            // step count of a stiffness, pushover or buckling block
inline constexpr int k_ErrNoUnits = 35;              // no "Units" option line in the whole file
inline constexpr int k_ErrUnitsNeeded = 36;          // a block needs the unit system before OPTIONS set it
inline constexpr int k_ErrSoilCode = 37;             // a soil code without a p-y criterion
inline constexpr int k_ErrSectionType = 38;          // a section type code that is no section type
inline constexpr int k_ErrElasticShape = 39;         // an elastic shape code outside 1 to 6
inline constexpr int k_ErrMicropile = 40;            // a micropile section (type 14)
inline constexpr int k_ErrRebarArrangement = 41;     // neither "Rebar in circle" nor "Rebar in noncircular pattern"
inline constexpr int k_ErrStrandType = 42;           // a strand type code outside 0 to 5
inline constexpr int k_ErrStrandSize = 43;           // a strand size code outside the table of its type
inline constexpr int k_ErrStrandPattern = 44;        // a strand pattern code outside 0 to 2
inline constexpr int k_ErrSquarePatternCount = 47;   // 2 or 3 strands in a square pattern
inline constexpr int k_ErrUserEI = 51;               // a user moment-EI point with EI of zero or less
inline constexpr int k_ErrEndOfFile = 52;            // the file ends before "END"
inline constexpr int k_ErrUnreadableValue = 54;      // a value that cannot be read as its type
inline constexpr int k_ErrLayerDepths = 57;          // a layer's top differs from the bottom of the layer above
inline constexpr int k_ErrControlCode = 59;          // a mode, head or distribution code of a stiffness,
                                                     // pushover or buckling block outside its range
inline constexpr int k_ErrUserPYCurve = 58;          // a user p-y curve that does not start at the origin with
                                                     // at least two points of rising deflection

// Writes the lines to the run-message file and the report, then stops the run with input
// error n ("INP000nn", stop code 100 + n).
void Stop_With_Block(int n, const std::vector<std::string>& lines);

// The block of an error added by this reader: an empty line, "**** Input Data Error No. n ****",
// an empty line and the given Problem and Solution lines, to both files; then the stop.
void Stop_On_Input_Error(int n, const std::vector<std::string>& lines);

// The Input Error 99 block showing line (256 characters) to one channel.
void Write_Unrecognized_Line_Block(Channel ch, const Text<k_FileNameLength>& line);

// The Input Error 99 block to the report and then the run-message file; stops with 199.
void Stop_On_Unrecognized_Line(const Text<k_FileNameLength>& line);

// True when count is at most limit; otherwise input error 33 naming the count (what: the
// items counted, such as "pile sections"), the line just read and the limit.
bool Count_Within(long count, int limit, std::string_view what);

// The number of the input line read last, as text for the error blocks.
std::string Line_No();

}  // namespace quarn
