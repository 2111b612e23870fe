// The run's three text channels: the output report, the plot output file and the
// run-message file. Writers append text to a channel's current line and end lines;
// a channel whose file is not open (before the run files are opened, or after the
// run) sends the report and the run messages to the standard error stream and drops
// plot records. Output files are created new: never over an existing file and never
// through a symbolic link. The first output that cannot be written (created, written,
// flushed or closed) is recorded and stops the run (k_Run_OutputNotWritten).
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "text_format.h"

namespace quarn {

enum class Channel { Report, Plot, Messages };

// Creates path as a new file for channel ch; false when it cannot (errno says why).
bool Open_Channel(Channel ch, const std::string& path, Decimal_Mark mark);
bool Channel_Is_Open(Channel ch);
void Rewind_Channel(Channel ch);     // discard everything written so far
void Close_Channel(Channel ch);      // ends a pending line, then closes
// The file opened for channel ch, or for an output file of the run's own (the
// moment-versus-EI report files), as a new file; null when it cannot be created (errno
// says why).
std::FILE* Create_Output_File(const std::string& path);
Decimal_Mark Channel_Mark(Channel ch);  // decimal mark of the numbers written to ch

void Out(Channel ch, std::string_view text);       // append to the current line
std::string& Out_Buffer(Channel ch);               // the current line, for fields appended in place
void Out_End_Line(Channel ch);                     // end the current line (an empty one if none)
void Out_Line(Channel ch, std::string_view text);  // text ending the current line
void Out_Blank_Lines(Channel ch, int n);           // n empty lines (ends a pending line first)

// Shorthands for the two log-like channels.
inline void Msg_Line(std::string_view text) { Out_Line(Channel::Messages, text); }
inline void Rpt_Line(std::string_view text) { Out_Line(Channel::Report, text); }
inline Decimal_Mark Rpt_Mark() { return Channel_Mark(Channel::Report); }
inline Decimal_Mark Msg_Mark() { return Channel_Mark(Channel::Messages); }

// Writes the same complete line to the run-message file and then to the report.
void Msg_And_Rpt_Line(std::string_view text);

// While it lives, every channel drops what is written to it (a line pending before keeps
// waiting for its end): a solution solved only for a verdict writes nothing.
class Muted_Channels {
public:
    Muted_Channels();
    ~Muted_Channels();
    Muted_Channels(const Muted_Channels&) = delete;
    Muted_Channels& operator=(const Muted_Channels&) = delete;

private:
    bool previous_;
};

// The first output file of the run that could not be written, and why.
struct Output_Failure {
    std::string path;
    int error = 0;  // errno of the failure; 0: every output was written
};

// Records a failure to write the output file path (errno error) unless one is recorded
// already, and stops the run with k_Run_OutputNotWritten when it is not stopped yet.
void Note_Output_Failure(const std::string& path, int error);
const Output_Failure& First_Output_Failure();
void Clear_Output_Failure();  // start of a run

}  // namespace quarn
