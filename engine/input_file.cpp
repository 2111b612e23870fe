// Line reader of the input data file: the file is read in blocks, and each line taken
// from the block up to its line end, never more of it than the room a line has.

#include "input_file.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace quarn {

namespace {
std::FILE* g_input = nullptr;
int g_line_number = 0;
constexpr std::string_view k_ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t k_BlockSize = 16384;  // bytes read from the file at a time
char g_block[k_BlockSize];                  // the block read last
std::size_t g_next = 0, g_end = 0;          // its unread bytes: g_block[g_next .. g_end)

// Reads the next block; false at the end of the file or on a read error.
bool Read_Block() {
    g_next = 0;
    g_end = std::fread(g_block, 1, k_BlockSize, g_input);
    return g_end > 0;
}

// What Take_Line found.
enum class Take { Line, End_Of_File, Full };

bool Is_Line_End(char c) { return c == '\n' || c == '\r'; }

// After a carriage return: consumes the line feed that follows it, if one does (CR LF is
// one line end), reading the next block when the return ended this one.
void Skip_Line_Feed() {
    if (g_next == g_end && !Read_Block()) return;
    if (g_block[g_next] == '\n') ++g_next;
}

// Appends to line the bytes up to the next line end (LF, CR LF or CR alone), which is
// consumed, but at most room bytes: Full when room bytes came without a line end among them
// (the rest stays unread), End_Of_File when the file has no byte left.
Take Take_Line(std::string& line, std::size_t room) {
    if (g_next == g_end && !Read_Block()) return Take::End_Of_File;
    do {
        const char* from = g_block + g_next;
        const char* to = from + std::min(g_end - g_next, room - line.size());
        const char* end = std::find_if(from, to, Is_Line_End);
        line.append(from, end);
        g_next += static_cast<std::size_t>(end - from);
        if (end != to) {
            ++g_next;
            if (*end == '\r') Skip_Line_Feed();
            return Take::Line;
        }
        if (line.size() == room) return Take::Full;
    } while (Read_Block());
    return Take::Line;
}
}  // namespace

bool Open_Input_File(const std::string& path) {
    Close_Input_File();
    g_input = std::fopen(path.c_str(), "rb");
    g_line_number = 0;
    g_next = g_end = 0;
    return g_input != nullptr;
}

bool Input_File_Is_Open() { return g_input != nullptr; }

void Close_Input_File() {
    if (g_input) std::fclose(g_input);
    g_input = nullptr;
    g_next = g_end = 0;
}

long Input_File_Size() {
    if (!g_input) return -1;
    const long here = std::ftell(g_input);
    if (std::fseek(g_input, 0, SEEK_END) != 0) return -1;
    const long size = std::ftell(g_input);
    std::fseek(g_input, here, SEEK_SET);
    return size;
}

// Scans the file from its start, then returns to where the reader stands.
bool Input_File_Holds_Nul() {
    if (!g_input) return false;
    const long here = std::ftell(g_input);
    if (here < 0 || std::fseek(g_input, 0, SEEK_SET) != 0) return false;
    char chunk[k_BlockSize];
    bool found = false;
    for (std::size_t n; !found && (n = std::fread(chunk, 1, k_BlockSize, g_input)) > 0;)
        found = std::memchr(chunk, '\0', n) != nullptr;
    std::fseek(g_input, here, SEEK_SET);
    return found;
}

Line_Read Read_Input_Line(std::string& line) {
    line.clear();
    if (!g_input) return Line_Read::End_Of_File;
    // Room for the longest line and one byte more, which tells a line that is too long;
    // the first line may also carry a byte-order mark.
    const std::size_t mark = g_line_number == 0 ? k_ByteOrderMark.size() : 0;
    const std::size_t longest = static_cast<std::size_t>(k_MaxInputLineLength);
    if (Take_Line(line, mark + longest + 1) == Take::End_Of_File) return Line_Read::End_Of_File;
    // Editors on Windows may start a file with a UTF-8 byte-order mark: not part of the text.
    if (g_line_number == 0 && line.rfind(k_ByteOrderMark, 0) == 0) line.erase(0, k_ByteOrderMark.size());
    ++g_line_number;
    if (line.size() <= longest) return Line_Read::Line;
    line.resize(longest);
    return Line_Read::Too_Long;
}

int Input_Line_Number() { return g_line_number; }

}  // namespace quarn
