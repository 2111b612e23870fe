// The input data file of the run, read line by line. Lines may end in LF, CR LF or CR
// alone, in any mix: CR LF is one line end, and neither byte is ever part of a line.
#pragma once

#include <string>

namespace quarn {

// Characters a line of the input data file may hold (its line end aside): far more than any
// line of the file needs, and the most the reader ever holds of one line.
inline constexpr int k_MaxInputLineLength = 4096;

// What a read of one line found.
enum class Line_Read {
    Line,         // a whole line
    End_Of_File,  // no byte left
    Too_Long,     // a line longer than k_MaxInputLineLength: its first k_MaxInputLineLength
                  // characters, the rest left unread (the run stops on it)
};

bool Open_Input_File(const std::string& path);
bool Input_File_Is_Open();
void Close_Input_File();
long Input_File_Size();                 // bytes; -1 when it cannot be told
bool Input_File_Holds_Nul();            // a NUL byte anywhere in the file (plain text holds none)
[[nodiscard]] Line_Read Read_Input_Line(std::string& line);  // the next line, without its line end
int Input_Line_Number();                // number of the line read last (0 before the first)

}  // namespace quarn
