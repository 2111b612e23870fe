// Line reader of the input data file.

#include "input_file.h"

#include <cstdio>
#include <string_view>

namespace quarn {

namespace {
std::FILE* g_input = nullptr;
int g_line_number = 0;
constexpr std::string_view k_ByteOrderMark = "\xEF\xBB\xBF";
}  // namespace

bool Open_Input_File(const std::string& path) {
    Close_Input_File();
    g_input = std::fopen(path.c_str(), "rb");
    g_line_number = 0;
    return g_input != nullptr;
}

bool Input_File_Is_Open() { return g_input != nullptr; }

void Close_Input_File() {
    if (g_input) std::fclose(g_input);
    g_input = nullptr;
}

long Input_File_Size() {
    if (!g_input) return -1;
    const long here = std::ftell(g_input);
    if (std::fseek(g_input, 0, SEEK_END) != 0) return -1;
    const long size = std::ftell(g_input);
    std::fseek(g_input, here, SEEK_SET);
    return size;
}

bool Read_Input_Line(std::string& line) {
    line.clear();
    if (!g_input) return false;
    int ch = std::fgetc(g_input);
    if (ch == EOF) return false;
    while (ch != EOF && ch != '\n') {
        line.push_back(static_cast<char>(ch));
        ch = std::fgetc(g_input);
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Editors on Windows may start a file with a UTF-8 byte-order mark: not part of the text.
    if (g_line_number == 0 && line.rfind(k_ByteOrderMark, 0) == 0) line.erase(0, k_ByteOrderMark.size());
    ++g_line_number;
    return true;
}

int Input_Line_Number() { return g_line_number; }

}  // namespace quarn
