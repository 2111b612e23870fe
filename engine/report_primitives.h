// The report's line writers: numbers, blanks and texts appended to the current
// report line, complete lines, centred headings; and the unit labels of the report.
#pragma once

#include <string>
#include <string_view>

#include "text_format.h"

namespace quarn {

// The field Write_Real writes: x in exactly w columns, format chosen by magnitude;
// appended to line, or as a text of its own.
void Put_Real(std::string& line, double x, int w, Decimal_Mark mark);
std::string Real_Field(double x, int w, Decimal_Mark mark);
// The 12-column field of the p-y curve tables.
void Put_Real_12(std::string& line, double x, Decimal_Mark mark);
std::string Real_Field_12(double x, Decimal_Mark mark);

void Write_Real(double x, int w);
void Write_Real_12(double x);
void Write_Integer(int i, int& w);      // a width outside 1..16 becomes 10, also for the caller
void Write_Blanks(int n);
void Write_Text10(std::string_view text);
void Write_Centered_Text10(std::string_view text, int w);
void Write_Blank_Line();
void Write_Text_Line(std::string_view text);
void Write_Text_Trimmed(std::string_view text);
void Write_Centered_Heading(std::string_view text);

void Set_Unit_Labels(int system);

// A depth in internal units as the report shows it: feet in US runs, metres in SI runs.
double fn_Report_Depth(double x);

// An axial thrust (lb; kN) with its force label, as the load cases' headings give one.
std::string fn_Thrust_Text(double thrust);

}  // namespace quarn
