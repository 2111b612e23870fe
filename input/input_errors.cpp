// Error blocks of the input reader.

#include "input/input_errors.h"

#include "engine/message_blocks.h"
#include "engine/errors_warnings.h"
#include "engine/input_file.h"
#include "engine/text_format.h"

namespace quarn {

// The number is taken at the moment of the call, so a block about an earlier line has to be given
// its own number instead.
std::string Line_No() { return Fmt_I0(Input_Line_Number()); }

// The block goes out before the stop. The checks below still return false after calling this, so
// their callers should give up on false and not count on the stop to end the function.
void Stop_With_Block(int n, const std::vector<std::string>& lines) {
    Write_Block_To_Messages_And_Report(lines);
    Stop_Run(Error_Kind::Input, n);
}

void Stop_On_Input_Error(int n, const std::vector<std::string>& lines) {
    // The heading is built here so that callers pass only their Problem and Solution lines; the
    // empty string after it separates the two.
    std::vector<std::string> block = {"", "**** Input Data Error No. " + Fmt_I0(n) + " ****", ""};
    block.insert(block.end(), lines.begin(), lines.end());
    Stop_With_Block(n, block);
}

std::string Shown_Input(std::string_view text) {
    constexpr unsigned char k_FirstPrintable = 0x20, k_Delete = 0x7F;
    constexpr unsigned k_Radix = 16;
    constexpr const char* k_HexDigits = "0123456789ABCDEF";
    std::string shown;
    shown.reserve(text.size());
    for (const char c : text) {
        // Where char is signed, bytes from 128 up are negative: without the cast they would
        // compare below 32 and be escaped, with negative indexes into the digit table.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= k_FirstPrintable && byte != k_Delete) {
            shown += c;
        } else {
            shown += "\\x";
            // The quotient gives the high digit and the remainder the low one: ESC, 27, gives 1
            // and 11, shown as \x1B, and TAB, 9, gives \x09.
            shown += k_HexDigits[byte / k_Radix];
            shown += k_HexDigits[byte % k_Radix];
        }
    }
    return shown;
}

std::string Shown_Line(const Text<k_FileNameLength>& line, bool trimmed) {
    std::string_view chars = line.Chars();
    // For a line of blanks find_last_not_of returns npos, and adding 1 wraps it to 0, so the
    // result is empty. The blank-line test in Write_Unrecognized_Line_Block relies on this.
    if (trimmed) chars = chars.substr(0, chars.find_last_not_of(' ') + 1);
    return Shown_Input(chars);
}

namespace {

// The k_Inp_UnrecognizedLine block to one channel: what is wrong with the line, the line as
// shown and, after an empty line, the lines of note.
void Write_Line_Block(Channel ch, const std::string& what, const std::string& shown,
                      const std::vector<std::string>& note = {}) {
    Out_Blank_Lines(ch, 2);
    Out_Line(ch, "***** Input Error No. 99 *****");
    Out_Blank_Lines(ch, 1);
    Out_Line(ch, what);
    Out_Blank_Lines(ch, 1);
    Out_Line(ch, shown);
    // Without a note its separating empty line is left out too, so the block ends with just the
    // two closing ones.
    if (!note.empty()) {
        Out_Blank_Lines(ch, 1);
        Write_Block(ch, note);
    }
    Out_Blank_Lines(ch, 2);
}

}  // namespace

void Write_Unrecognized_Line_Block(Channel ch, const Text<k_FileNameLength>& line, int line_no,
                                   const std::vector<std::string>& note) {
    // A line of blanks would show as nothing at all.
    const bool blank = Shown_Line(line, true).empty();
    // The trimmed form serves only to detect a blank line; any other line is shown untrimmed.
    Write_Line_Block(ch,
                     "The following line, line " + Fmt_I0(line_no) +
                         " of the input data file, is unrecognized or is out-of-order",
                     blank ? "(a blank line)" : Shown_Line(line, false), note);
}

void Stop_On_Unrecognized_Line(const Text<k_FileNameLength>& line, int line_no, const std::vector<std::string>& note) {
    Write_Unrecognized_Line_Block(Channel::Report, line, line_no, note);
    Write_Unrecognized_Line_Block(Channel::Messages, line, line_no, note);
    Stop_Run(Error_Kind::Input, k_Inp_UnrecognizedLine);
}

void Stop_On_Overlong_Line(const std::string& start) {
    Text<k_FileNameLength> first_part;
    first_part.Set(start);
    const std::string shown = Shown_Line(first_part, false);
    // The number comes from Line_No, so this has to run before another line is read.
    const std::string what = "Line " + Line_No() + " of the input data file is longer than " +
                             Fmt_I0(k_MaxInputLineLength) + " characters; it begins:";
    Write_Line_Block(Channel::Report, what, shown);
    Write_Line_Block(Channel::Messages, what, shown);
    Stop_Run(Error_Kind::Input, k_Inp_UnrecognizedLine);
}

bool Count_Within(long count, int limit, std::string_view what) {
    // The limit itself is accepted: with a limit of 300, a count of 300 passes and 301 stops. Zero
    // and negative counts pass as well, so a lower bound is up to the caller.
    if (count <= limit) return true;
    const std::string limit_text = Fmt_I0(limit);
    Stop_On_Input_Error(k_Inp_CountOutOfRange,
                        {"Problem:  The number of " + std::string(what) + " on line " + Line_No() + " is " +
                             Fmt_I0(count) + ",",
                         "          more than the limit of " + limit_text + ".",
                         "Solution: Give at most " + limit_text + " " + std::string(what) + "."});
    return false;
}

bool Value_Within(double value, double lo, double hi, std::string_view what, std::string_view unit, bool or_zero,
                  int line) {
    // Both ends belong to the range. With or_zero, 0 passes even when it lies outside: for 5 to
    // 10, both 0 and 5 pass but 4 does not.
    if (Value_Lies_In(value, lo, hi, or_zero)) return true;
    const auto text = [unit](double x) { return Fmt_G0(x, Rpt_Mark()) + std::string(unit); };
    // The unit follows each end directly, so it has to bring its own leading blank. The value
    // shown next is formatted against the end it passed: for 1 to 3, a value of 4 against 3 and a
    // value of 0.5 against 1.
    const std::string range = text(lo) + " to " + text(hi);
    // The value with the digits that tell it from the end it lies beyond.
    const std::string shown = Fmt_G0_Beyond(value, value > hi ? hi : lo, Rpt_Mark()) + std::string(unit);
    Stop_On_Input_Error(k_Inp_ValueOutOfRange,
                        {"Problem:  The " + std::string(what) + " on line " + Fmt_I0(line) + " is " + shown + ",",
                         (or_zero ? "          neither 0 nor in the range " : "          outside the range ") + range +
                             ".",
                         (or_zero ? "Solution: Give 0 or a value from " : "Solution: Give a value from ") + range + "."});
    return false;
}

}  // namespace quarn
