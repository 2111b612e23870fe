// Splitting of free-format value lines.

#include "free_format.h"

#include "engine/input_file.h"
#include "engine/text_format.h"

namespace quarn {

namespace {
bool Is_Separator(char c) { return c == ' ' || c == '\t' || c == ','; }
}  // namespace

// Separators before a value are skipped as one run, so "1,,2" holds two values, with no empty one
// between the commas. On false, value keeps its old content.
bool Next_Free_Format_Value(std::string_view& rest, std::string& value) {
    std::size_t i = 0;
    while (i < rest.size() && Is_Separator(rest[i])) ++i;
    if (i == rest.size()) {
        rest = {};
        return false;
    }
    const char quote = rest[i];
    std::size_t end;
    if (quote == '\'' || quote == '"') {
        end = rest.find(quote, i + 1);
        // A quote that is never closed takes the rest of the line as its text.
        if (end == std::string_view::npos) end = rest.size();
        value.assign(rest.substr(i + 1, end - i - 1));
        // Steps past the closing quote, which the next call would otherwise take as opening a new
        // value.
        if (end < rest.size()) ++end;
    } else {
        end = i;
        while (end < rest.size() && !Is_Separator(rest[end])) ++end;
        value.assign(rest.substr(i, end - i));
    }
    rest.remove_prefix(end);
    return true;
}

Line_Read Read_First_Text_Value(int width, std::string& value, std::string& line) {
    for (;;) {
        const Line_Read read = Read_Input_Line(line);
        if (read == Line_Read::End_Of_File) return read;
        std::string_view rest = line;
        const bool found = Next_Free_Format_Value(rest, value);
        if (found || read == Line_Read::Too_Long) {
            // When nothing was found, value may still hold the caller's text, so blanks are
            // formatted instead.
            value = Fmt_A(found ? value : "", width);
            return read;
        }
    }
}

}  // namespace quarn
