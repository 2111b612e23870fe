// Free-format value reads and text lines of the input data file.

#include "input/input_values.h"

#include <charconv>
#include <cmath>

#include "engine/input_file.h"
#include "input/free_format.h"
#include "input/input_errors.h"

namespace quarn {

namespace {

bool Is_Digit(char c) { return c >= '0' && c <= '9'; }

// Skips a run of digits from position i; returns how many there were.
std::size_t Skip_Digits(std::string_view s, std::size_t& i) {
    const std::size_t start = i;
    while (i < s.size() && Is_Digit(s[i])) ++i;
    return i - start;
}

// An optional sign followed by digits only.
bool Is_Integer_Form(std::string_view s) {
    std::size_t i = (!s.empty() && (s[0] == '+' || s[0] == '-')) ? 1 : 0;
    return Skip_Digits(s, i) > 0 && i == s.size();
}

// An optional sign, digits with an optional decimal point (at least one digit), and an
// optional exponent: e or E, an optional sign and digits.
bool Is_Real_Form(std::string_view s) {
    std::size_t i = (!s.empty() && (s[0] == '+' || s[0] == '-')) ? 1 : 0;
    std::size_t digits = Skip_Digits(s, i);
    if (i < s.size() && s[i] == '.') {
        ++i;
        digits += Skip_Digits(s, i);
    }
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        if (Skip_Digits(s, i) == 0) return false;
    }
    return i == s.size();
}

// The text without a leading plus sign, which the number parsers do not take.
std::string_view Without_Plus(std::string_view s) { return (!s.empty() && s[0] == '+') ? s.substr(1) : s; }

// Stores the number of text in value when text has the form of its item (form_ok) and the
// number is representable (and finite); false otherwise, value unchanged.
template <class Number>
bool Parse_Number(const std::string& text, bool form_ok, Number& value) {
    const std::string_view digits = Without_Plus(text);
    Number v{};
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    if (!form_ok || ec != std::errc() || end != digits.data() + digits.size() || !std::isfinite(double(v)))
        return false;
    value = v;
    return true;
}

// The lines of an input error block: its problem lines, then those that expected adds, then
// expected's solution or its own.
std::vector<std::string> With_Expected(std::vector<std::string> problem, const std::string& solution,
                                       const Expected_Value* expected) {
    if (expected != nullptr) problem.insert(problem.end(), expected->problem.begin(), expected->problem.end());
    problem.push_back(expected != nullptr ? expected->solution : solution);
    return problem;
}

// k_Inp_UnreadableValue: the value on the line just read is not of the form of its item (kind).
void Stop_On_Unreadable(const std::string& value, const char* kind, const Expected_Value* expected) {
    Stop_On_Input_Error(k_Inp_UnreadableValue,
                        With_Expected({"Problem:  The value \"" + Shown_Input(value) + "\" on line " + Line_No() +
                                           " of the input data file",
                                       "          cannot be read as " + std::string(kind) + "."},
                                      "Solution: Correct the value on line " + Line_No() + ".", expected));
}

// k_Inp_EndOfFile: the file ended inside a read, before the line "END".
void Stop_On_End_Of_File(const Expected_Value* expected) {
    Stop_On_Input_Error(k_Inp_EndOfFile,
                        With_Expected({"Problem:  The input data file ends after line " + Line_No() +
                                       " before the line \"END\"."},
                                      "Solution: Complete the input data and close the file with the line \"END\".",
                                      expected));
}

// The file ended before the line a read needs (k_Inp_EndOfFile), or that line is too long
// (k_Inp_UnrecognizedLine): text holds what was read of it.
void Stop_On_Unread_Line(Line_Read read, const std::string& text, const Expected_Value* expected = nullptr) {
    if (read == Line_Read::Too_Long) Stop_On_Overlong_Line(text);
    else Stop_On_End_Of_File(expected);
}

}  // namespace

bool Value_Read::Word(std::string& value) {
    while (!failed_) {
        if (started_ && Next_Free_Format_Value(rest_, value)) return true;
        const Line_Read read = Read_Input_Line(line_);
        if (read != Line_Read::Line) {
            Stop_On_Unread_Line(read, line_, expected_);
            failed_ = true;
            break;
        }
        started_ = true;
        rest_ = line_;
    }
    return false;
}

bool Value_Read::Accept(bool readable, const std::string& text, const char* kind) {
    if (!readable) {
        Stop_On_Unreadable(text, kind, expected_);
        failed_ = true;
    }
    return readable;
}

bool Value_Read::Int(int& value) {
    std::string text;
    return Word(text) && Accept(Parse_Number(text, Is_Integer_Form(text), value), text, "an integer");
}

bool Value_Read::Real(double& value) {
    std::string text;
    return Word(text) && Accept(Parse_Number(text, Is_Real_Form(text), value), text, "a real number");
}

bool Read_Int(int& value) {
    Value_Read read;
    return read.Int(value);
}

bool Read_Real(double& value) {
    Value_Read read;
    return read.Real(value);
}

bool Read_Real(double& value, const Expected_Value& expected) {
    Value_Read read(expected);
    return read.Real(value);
}

bool Read_Text_Line(Text<k_FileNameLength>& line) {
    std::string text;
    const Line_Read read = Read_Input_Line(text);
    if (read != Line_Read::Line) {
        Stop_On_Unread_Line(read, text);
        return false;
    }
    line.Set(text);
    return true;
}

}  // namespace quarn
