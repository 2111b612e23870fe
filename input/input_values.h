// Reads of the input data file. A value read starts on a new line, takes its values
// separated by blanks, commas or both, goes on to the following lines while it needs
// more, and ignores what is left on its last line. A text line is a whole line taken as
// 256 characters. A file that ends inside a read is k_Inp_EndOfFile; a value that is not
// of the form its item needs is k_Inp_UnreadableValue (both name the line); a line longer
// than k_MaxInputLineLength is k_Inp_UnrecognizedLine.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/capacities.h"
#include "engine/fixed_array.h"

namespace quarn {

// What a read expects where the line before it asks for a value (such as the cycle count
// after "Loading CYCLIC"): the blocks of input errors 52 and 54 met by the read add the
// problem lines and give the solution line in place of their own.
struct Expected_Value {
    std::vector<std::string> problem;
    std::string solution;
};

// One free-format read; each call takes the next value. Every call returns false once an
// error has stopped the read.
class Value_Read {
  public:
    Value_Read() = default;
    explicit Value_Read(const Expected_Value& expected) : expected_(&expected) {}
    Value_Read(const Value_Read&) = delete;  // the values left are a view of its own line
    Value_Read& operator=(const Value_Read&) = delete;

    bool Int(int& value);        // an integer, written without a decimal point
    bool Real(double& value);    // a finite real in decimal or exponent notation
    bool Word(std::string& value);  // the next value as text

  private:
    // Passes readable on; when false, k_Inp_UnreadableValue for text as a value of this kind.
    bool Accept(bool readable, const std::string& text, const char* kind);

    std::string line_;
    std::string_view rest_;
    bool started_ = false;
    bool failed_ = false;
    const Expected_Value* expected_ = nullptr;  // what the read expects; none: the plain blocks
};

// One read of a single value on a line of its own; with expected, the error blocks of the
// read say what the line was to give.
bool Read_Int(int& value);
bool Read_Real(double& value);
bool Read_Real(double& value, const Expected_Value& expected);

// The next line as a 256-character text (keyword, option and title lines).
bool Read_Text_Line(Text<k_FileNameLength>& line);

}  // namespace quarn
