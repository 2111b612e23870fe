// Text channels of a run.

#include "output_files.h"

#include <cstdio>

namespace quarn {

namespace {

struct Channel_File {
    std::FILE* file = nullptr;
    std::string path;
    std::string pending;      // text of the current line not yet ended
    bool line_open = false;   // something was appended since the last end of line
    Decimal_Mark mark = Decimal_Mark::Point;
};

Channel_File g_channels[3];

Channel_File& Of(Channel ch) { return g_channels[static_cast<int>(ch)]; }

// Where the lines of a channel go while its file is not open.
std::FILE* Fallback(Channel ch) { return ch == Channel::Plot ? nullptr : stderr; }

void Emit(Channel ch, const std::string& line) {
    Channel_File& c = Of(ch);
    std::FILE* f = c.file ? c.file : Fallback(ch);
    if (f) {
        std::fwrite(line.data(), 1, line.size(), f);
        std::fputc('\n', f);
    }
}

}  // namespace

bool Open_Channel(Channel ch, const std::string& path, Decimal_Mark mark) {
    Close_Channel(ch);
    Channel_File& c = Of(ch);
    c.file = std::fopen(path.c_str(), "w");
    c.path = path;
    c.mark = mark;
    return c.file != nullptr;
}

bool Channel_Is_Open(Channel ch) { return Of(ch).file != nullptr; }

void Rewind_Channel(Channel ch) {
    Channel_File& c = Of(ch);
    c.pending.clear();
    c.line_open = false;
    if (c.file) c.file = std::freopen(c.path.c_str(), "w", c.file);
}

void Close_Channel(Channel ch) {
    Channel_File& c = Of(ch);
    if (c.line_open) Out_End_Line(ch);
    if (c.file) std::fclose(c.file);
    c.file = nullptr;
    c.mark = Decimal_Mark::Point;
}

Decimal_Mark Channel_Mark(Channel ch) { return Of(ch).mark; }

void Out(Channel ch, std::string_view text) {
    Channel_File& c = Of(ch);
    c.pending.append(text);
    c.line_open = true;
}

void Out_End_Line(Channel ch) {
    Channel_File& c = Of(ch);
    Emit(ch, c.pending);
    c.pending.clear();
    c.line_open = false;
}

void Out_Line(Channel ch, std::string_view text) {
    Out(ch, text);
    Out_End_Line(ch);
}

void Out_Blank_Lines(Channel ch, int n) {
    if (Of(ch).line_open) Out_End_Line(ch);
    for (int i = 0; i < n; ++i) Out_End_Line(ch);
}

void Msg_And_Rpt_Line(std::string_view text) {
    Msg_Line(text);
    Rpt_Line(text);
}

}  // namespace quarn
