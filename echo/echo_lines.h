// Line builders shared by the blocks of the input echo: property rows with their
// value at column 58, whole blocks of lines to one or both text channels, and the
// bounds of the tables the echo walks.
#pragma once

#include "engine/message_blocks.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/output_files.h"

namespace quarn {

inline constexpr int k_EchoValueColumn = 56;  // column of the "= " of every property row

// Rows of a table that fit its capacity: the stored count, never beyond the array.
int Rows_In(int count, int capacity);

// A real shown as a whole number: truncated toward zero, 0 for a not-a-number value,
// held within the range of an integer.
long Truncated(double x);

// The label, blanks up to column 56 and "= ": the head of a property row.
std::string Row_Head(std::string_view label);

// One report line: the row head, the value by Write_Real in 12 columns, then the unit text
// as given (with its own leading blank, or empty).
void Write_Property_Row(std::string_view label, double value, std::string_view unit_text);

// The criterion code of soil layer a ("SoftClay" ..., without trailing blanks); blank for a
// criterion number outside the code table.
std::string Layer_Criterion_Code(int layer);



}  // namespace quarn
