// Records of the plot output file: numbers in fixed columns (integers I5, reals
// ES15.7, gaps of 10 blanks), then from column 105 the record's label. Always
// written with the decimal point.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace quarn {

std::string Plot_Int(int i);      // I5
std::string Plot_Real(double x);  // ES15.7
std::string Plot_Gap();           // 10X

// Writes a record of reals (ES15.7 each), blanks up to column 104, and the label from
// column 105, each field appended straight to the plot line.
void Write_Plot_Reals(std::initializer_list<double> values, std::string_view label);

// The same record with its label still to come: the plot line, at column 105, for the
// caller to put the label in and end with Out_End_Line(Channel::Plot).
std::string& Start_Plot_Reals(std::initializer_list<double> values);

// Writes the numbers, blanks up to column 104, and the label from column 105.
void Write_Plot_Record(std::string_view numbers, std::string_view label);
// Writes the numbers followed directly by the label (record 15), or alone (record 1).
void Write_Plot_Record_Unpadded(std::string_view numbers, std::string_view label = {});

}  // namespace quarn
