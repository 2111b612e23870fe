// Line forms of the section reports: a label, "= " from column 56, then a value.
#pragma once

#include <string>
#include <string_view>

namespace quarn {

inline constexpr int k_ValueColumn = 56;  // column of the "= " of every labelled value line

// Starts a report line with the label and "= " from column 56, leaving it open.
void Start_Value_Line(std::string_view label);

// Label, "= ", x by Write_Real in w columns, one blank and the trimmed unit (none when empty).
void Write_Real_Value_Line(std::string_view label, double x, const std::string& unit, int w = 12);

// Label, "= ", x as Fw.d in the report's decimal mark, then tail; ends the line.
void Write_Fixed_Value_Line(std::string_view label, double x, int w, int d, std::string_view tail);

// The report's field Fw.d of x (report decimal mark).
std::string Report_Fixed(double x, int w, int d);

// A heading line followed by a line of as many dashes as given, with an empty line before
// and after.
void Write_Dashed_Heading(std::string_view heading, int dashes);

}  // namespace quarn
