// Text channels of a run.

#include "output_files.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "errors_warnings.h"

namespace quarn {

namespace {

// Ended lines are gathered and written in blocks of this size: a report of 500 nodes in
// a few writes, and no library call per line.
constexpr std::size_t k_ChannelBlockBytes = 16 * 1024;

struct Channel_File {
    std::FILE* file = nullptr;  // unbuffered: the channel writes whole blocks
    std::string path;
    std::string pending;      // text of the current line not yet ended
    std::string ended;        // ended lines not yet written to the file
    bool line_open = false;   // something was appended since the last end of line
    Decimal_Mark mark = Decimal_Mark::Point;
};

Channel_File g_channels[3];
Output_Failure g_failure;
bool g_muted = false;        // Muted_Channels: writes go to g_dropped and are lost
std::string g_dropped;       // the dropped line being written

Channel_File& Of(Channel ch) { return g_channels[static_cast<int>(ch)]; }

// Where the lines of a channel go while its file is not open.
std::FILE* Fallback(Channel ch) { return ch == Channel::Plot ? nullptr : stderr; }

// Writes text (whole lines) to the channel's file, or where its lines go while it is not open.
void Emit(Channel ch, const std::string& text) {
    Channel_File& c = Of(ch);
    std::FILE* f = c.file ? c.file : Fallback(ch);
    if (!f || text.empty()) return;
    const bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    if (!written && c.file) Note_Output_Failure(c.path, errno);
}

// Writes the ended lines gathered so far.
void Write_Ended_Lines(Channel ch) {
    Channel_File& c = Of(ch);
    Emit(ch, c.ended);
    c.ended.clear();
}

}  // namespace

std::FILE* Create_Output_File(const std::string& path) {
    constexpr int k_NewFileOnly = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    constexpr mode_t k_ReadWriteForAll = 0666;  // less the process's file-creation mask
    const int fd = open(path.c_str(), k_NewFileOnly, k_ReadWriteForAll);
    if (fd < 0) return nullptr;
    std::FILE* file = fdopen(fd, "w");
    if (!file) {
        const int error = errno;
        close(fd);
        errno = error;
    }
    return file;
}

bool Open_Channel(Channel ch, const std::string& path, Decimal_Mark mark) {
    Close_Channel(ch);
    Channel_File& c = Of(ch);
    c.file = Create_Output_File(path);
    c.path = path;
    c.mark = mark;
    if (c.file) std::setvbuf(c.file, nullptr, _IONBF, 0);
    c.ended.reserve(k_ChannelBlockBytes + k_ChannelBlockBytes / 4);
    return c.file != nullptr;
}

bool Channel_Is_Open(Channel ch) { return Of(ch).file != nullptr; }

void Rewind_Channel(Channel ch) {
    Channel_File& c = Of(ch);
    c.pending.clear();
    c.ended.clear();
    c.line_open = false;
    if (!c.file) return;
    // Emptied in place: the file is never opened again by its name. A file still empty is
    // left alone: truncating makes some file systems write the file back at once on close.
    if (std::fflush(c.file) != 0) return Note_Output_Failure(c.path, errno);
    struct stat status {};
    if (fstat(fileno(c.file), &status) != 0) return Note_Output_Failure(c.path, errno);
    if (status.st_size == 0) return;
    if (ftruncate(fileno(c.file), 0) != 0 || std::fseek(c.file, 0, SEEK_SET) != 0) Note_Output_Failure(c.path, errno);
}

void Close_Channel(Channel ch) {
    Channel_File& c = Of(ch);
    if (c.line_open) Out_End_Line(ch);
    Write_Ended_Lines(ch);
    if (c.file && std::fclose(c.file) != 0) Note_Output_Failure(c.path, errno);
    c.file = nullptr;
    c.mark = Decimal_Mark::Point;
}

Decimal_Mark Channel_Mark(Channel ch) { return Of(ch).mark; }

void Out(Channel ch, std::string_view text) {
    if (g_muted) return;
    Channel_File& c = Of(ch);
    c.pending.append(text);
    c.line_open = true;
}

std::string& Out_Buffer(Channel ch) {
    if (g_muted) {
        g_dropped.clear();
        return g_dropped;
    }
    Channel_File& c = Of(ch);
    c.line_open = true;
    return c.pending;
}

void Out_End_Line(Channel ch) {
    if (g_muted) return;
    Channel_File& c = Of(ch);
    c.ended.append(c.pending).push_back('\n');
    c.pending.clear();
    c.line_open = false;
    if (!c.file || c.ended.size() >= k_ChannelBlockBytes) Write_Ended_Lines(ch);
}

void Out_Line(Channel ch, std::string_view text) {
    Out(ch, text);
    Out_End_Line(ch);
}

void Out_Blank_Lines(Channel ch, int n) {
    if (g_muted) return;
    if (Of(ch).line_open) Out_End_Line(ch);
    for (int i = 0; i < n; ++i) Out_End_Line(ch);
}

void Msg_And_Rpt_Line(std::string_view text) {
    Msg_Line(text);
    Rpt_Line(text);
}

Muted_Channels::Muted_Channels() : previous_(g_muted) { g_muted = true; }

Muted_Channels::~Muted_Channels() { g_muted = previous_; }

// Stops without the closing line: the report may be the file that cannot take it.
void Note_Output_Failure(const std::string& path, int error) {
    if (g_failure.error != 0) return;
    g_failure = {path, error};
    if (!Stopped()) Stop_Run(Error_Kind::Runtime, k_Run_OutputNotWritten, Closing_Line::Omit);
}

const Output_Failure& First_Output_Failure() { return g_failure; }

void Clear_Output_Failure() { g_failure = {}; }

}  // namespace quarn
