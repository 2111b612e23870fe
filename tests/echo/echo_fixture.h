// A cleared model with the run-start tables and the unit labels of a run, and the report
// and run-message channels captured in temporary files, for tests of the echo blocks.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/text_format.h"

namespace quarn_test {

using Lines = std::vector<std::string>;

class EchoTest : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    // Unit system of the run (also sets the unit labels); US customary until changed.
    void Use_Units(int system);
    // Reopens both channels with the decimal comma.
    void Use_Decimal_Comma();
    // What the channels received so far (closes them).
    Lines Report();
    Lines Messages();

  private:
    void Open(quarn::Decimal_Mark mark);
    std::string report_path_, messages_path_;
    Lines report_, messages_;
    bool closed_ = false;
};

// Appends lines to a list: test expectations are built block by block.
void Append(Lines& to, const Lines& more);

// Compares two reports line by line and names the first line that differs.
void Expect_Same_Lines(const Lines& actual, const Lines& expected);

// A line of the given text with blanks up to the "= " at column 56, then the rest.
std::string Row(const std::string& label, const std::string& rest);

// A heading as the report writes it: empty line, rule, text centred, rule, empty line.
Lines Heading(const std::string& text);

// A block under its heading: the heading as the report writes it, then the body lines.
Lines Headed_Block(const std::string& heading, const Lines& body);

}  // namespace quarn_test
