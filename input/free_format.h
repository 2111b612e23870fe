// Free-format values of the input data file: values separated by blanks, a comma
// or both; a text value may be quoted with ' or ".
#pragma once

#include <string>
#include <string_view>

#include "engine/input_file.h"

namespace quarn {

// Splits the next value off the front of rest; false when rest holds no more values.
bool Next_Free_Format_Value(std::string_view& rest, std::string& value);

// The first value of the input data file read as a text of width characters (cut
// or blank-padded); reads lines until one holds a value, the last of them into line.
// End_Of_File when no line holds one. Too_Long when the last line is longer than a line
// may be: value then comes from the part of it that was read (blanks when that part holds
// no value).
[[nodiscard]] Line_Read Read_First_Text_Value(int width, std::string& value, std::string& line);

}  // namespace quarn
