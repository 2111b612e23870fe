// The input data file of the run, read line by line. Lines may end in LF or CR LF;
// the carriage return is never part of a line.
#pragma once

#include <string>

namespace quarn {

bool Open_Input_File(const std::string& path);
bool Input_File_Is_Open();
void Close_Input_File();
long Input_File_Size();                 // bytes; -1 when it cannot be told
bool Read_Input_Line(std::string& line);  // false at the end of the file
int Input_Line_Number();                // number of the line read last (0 before the first)

}  // namespace quarn
