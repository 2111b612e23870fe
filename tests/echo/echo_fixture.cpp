// Fixture of the echo block tests.

#include "echo_fixture.h"

#include <algorithm>
#include <filesystem>
#include <unistd.h>

#include "engine/codes.h"
#include "engine/model.h"
#include "engine/output_files.h"
#include "engine/report_primitives.h"
#include "support/channel_capture.h"
#include "vod_run.h"

namespace quarn_test {

// Clears the model, opens the report and message channels on two files under the scratch
// directory, and reads both files back as lines for comparison. SetUp has to run first, since it
// sets the paths that a later reopening uses again. A test then writes to the channels and calls
// Report or Messages; the first such call closes both channels, and later calls return the stored
// lines. The free functions build expected lines and compare them with captured ones.
void EchoTest::SetUp() {
    using namespace quarn;
    Clear_Model();
    Build_Criterion_Codes();
    Run_Files.c_DecimalStyle.Set("POINT");
    Use_Units(k_USCS);
    const std::string base = (std::filesystem::path(quarn_test::Test_Scratch_Root()) / "echo").string();
    report_path_ = base + ".out";
    messages_path_ = base + ".msg";
    Open(Decimal_Mark::Point);
}

void EchoTest::TearDown() {
    quarn::Close_Channel(quarn::Channel::Report);
    quarn::Close_Channel(quarn::Channel::Messages);
}

void EchoTest::Use_Units(int system) {
    quarn::Run_Options.IUNITS = system;
    quarn::Set_Unit_Labels(system);
}

void EchoTest::Use_Decimal_Comma() {
    quarn::Run_Files.c_DecimalStyle.Set("COMMA");
    Open(quarn::Decimal_Mark::Comma);
}

void EchoTest::Open(quarn::Decimal_Mark mark) {
    // Reopening makes the stored lines stale, so the next Report call reads the files again.
    closed_ = false;
    Open_New_Channel(quarn::Channel::Report, report_path_, mark);
    Open_New_Channel(quarn::Channel::Messages, messages_path_, mark);
}

Lines EchoTest::Report() {
    // Closes before reading, and reads both files together because one flag covers both.
    if (!closed_) {
        TearDown();
        report_ = Read_Lines(report_path_);
        messages_ = Read_Lines(messages_path_);
        closed_ = true;
    }
    return report_;
}

Lines EchoTest::Messages() {
    // Called only to fill messages_.
    Report();
    return messages_;
}

void Append(Lines& to, const Lines& more) { to.insert(to.end(), more.begin(), more.end()); }

void Expect_Same_Lines(const Lines& actual, const Lines& expected) {
    const std::size_t n = std::min(actual.size(), expected.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (actual[i] != expected[i]) {
            ADD_FAILURE() << "line " << i + 1 << " differs\n  actual:   \"" << actual[i] << "\"\n  expected: \""
                          << expected[i] << "\"";
            // Stops at the first difference, since one missing line would shift those after it.
            return;
        }
    }
    if (actual.size() != expected.size())
        ADD_FAILURE() << "line counts differ: actual " << actual.size() << ", expected " << expected.size()
                      << "; first extra line: \"" << (actual.size() > n ? actual[n] : expected[n]) << "\"";
}

std::string Row(const std::string& label, const std::string& rest) {
    std::string line = label;
    // A longer label is not cut: with 60 characters the "= " starts at column 61.
    if (line.size() < 55) line.resize(55, ' ');
    return line + "= " + rest;
}

Lines Heading(const std::string& text) {
    // The subtraction is unsigned, so the text may have at most 81 characters; 19 characters get
    // 40 - 9 = 31 blanks.
    return {"", std::string(80, '-'), std::string(40 - text.size() / 2, ' ') + text, std::string(80, '-'), ""};
}

Lines Headed_Block(const std::string& heading, const Lines& body) {
    Lines block = Heading(heading);
    Append(block, body);
    return block;
}

}  // namespace quarn_test
