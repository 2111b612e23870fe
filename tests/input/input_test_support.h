// Helpers of the input reader's tests: input files of the test data, error blocks found in
// a run's output, and reading an input file into the model without the rest of the run.
#pragma once

#include <string>
#include <vector>

namespace quarn_test {

using Lines = std::vector<std::string>;

// The text of a file under tests/data/input, or of an example input file.
std::string Input_Test_File(const std::string& name);
std::string Example_File(const std::string& name);

// The lines of output aligned with block on the first non-empty line of block: as many
// lines as block holds (fewer at the end of output; none when that line is absent).
Lines Aligned_Block(const Lines& output, const Lines& block);

// A block of a numbered input error added by the reader: an empty line, the banner
// "**** Input Data Error No. n ****", an empty line and the text lines.
Lines Input_Error_Block(int n, const Lines& text);

// The text lines of the block of input error 26: the value of what on line lies outside
// range (value and range as the block writes them); or_zero when 0 is accepted too.
Lines Range_Error_Text(const std::string& what, int line, const std::string& value, const std::string& range,
                       bool or_zero = false);

// The Input Error 99 block naming line_no and showing line as read (256 characters).
Lines Unrecognized_Line_Block(int line_no, const std::string& line);

// Reads an input text into the model the way a run does (clean model, criterion code
// table, tag, keyword loop) but stops after the reader; returns the stop code. The report
// and run-message lines the reader wrote go to report and messages.
int Read_Into_Model(const std::string& input, Lines* report = nullptr, Lines* messages = nullptr);

}  // namespace quarn_test
