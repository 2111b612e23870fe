// Helpers of the input reader's tests.

#include "input_test_support.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/codes.h"
#include "engine/input_file.h"
#include "engine/model.h"
#include "engine/output_files.h"
#include "engine/run_state.h"
#include "input/free_format.h"
#include "input/read_input.h"
#include "vod_run.h"

namespace quarn_test {

namespace fs = std::filesystem;

// Gives the reader's tests their input text, the error blocks they expect and a way to run the
// reader alone. The block builders return lines exactly as the output should hold them, and
// Aligned_Block cuts the matching stretch out of real output, so that a test can compare two whole
// vectors. Read_Into_Model fills the engine's global model, which a test must inspect before the
// next call clears it.
std::string Input_Test_File(const std::string& name) { return Read_File(std::string(QUARN_TEST_DATA) + "/input/" + name); }

std::string Example_File(const std::string& name) { return Read_File(std::string(QUARN_EXAMPLES) + "/" + name); }

Lines Aligned_Block(const Lines& output, const Lines& block) {
    // Blank lines occur all over a report, so the search uses the first line with text: for an
    // Input_Error_Block that is the banner, at lead 1.
    const auto anchor = std::find_if(block.begin(), block.end(), [](const std::string& l) { return !l.empty(); });
    if (anchor == block.end()) return {};
    const long lead = anchor - block.begin();
    const auto found = std::find(output.begin(), output.end(), *anchor);
    // A match with fewer than lead lines before it has no room for the block's opening lines.
    if (found == output.end() || found - output.begin() < lead) return {};
    const auto first = found - lead;
    const auto last = std::min(output.end(), first + static_cast<long>(block.size()));
    return Lines(first, last);
}

Lines Input_Error_Block(int n, const Lines& text) {
    Lines block = {"", "**** Input Data Error No. " + std::to_string(n) + " ****", ""};
    block.insert(block.end(), text.begin(), text.end());
    return block;
}

Lines Range_Error_Text(const std::string& what, int line, const std::string& value, const std::string& range,
                       bool or_zero) {
    return {"Problem:  The " + what + " on line " + std::to_string(line) + " is " + value + ",",
            (or_zero ? "          neither 0 nor in the range " : "          outside the range ") + range + ".",
            (or_zero ? "Solution: Give 0 or a value from " : "Solution: Give a value from ") + range + "."};
}

Lines Unrecognized_Line_Block(int line_no, const std::string& line) {
    std::string padded = line;
    // Pads a short line with blanks and cuts a longer one, since the comparison is exact, trailing
    // blanks included.
    padded.resize(256, ' ');
    return {"", "", "***** Input Error No. 99 *****", "",
            "The following line, line " + std::to_string(line_no) +
                " of the input data file, is unrecognized or is out-of-order",
            "", padded, "", ""};
}

int Read_Into_Model(const std::string& input, Lines* report, Lines* messages) {
    // Numbers a directory for each call; remove_all then clears what an earlier process left under
    // that number.
    static int counter = 0;
    const fs::path dir = fs::path(quarn_test::Test_Scratch_Root()) / ("read-" + std::to_string(++counter));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string input_path = (dir / "run.dat").string();
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // reader opens it; binary mode keeps the line ends as given.
    std::ofstream(input_path, std::ios::binary) << input;
    quarn::Clear_Model();
    quarn::Build_Criterion_Codes();
    quarn::Open_Channel(quarn::Channel::Report, (dir / "run.out").string(), quarn::Decimal_Mark::Point);
    quarn::Open_Channel(quarn::Channel::Messages, (dir / "run.msg").string(), quarn::Decimal_Mark::Point);
    quarn::Open_Input_File(input_path);
    std::string tag, first_line;
    if (quarn::Read_First_Text_Value(7, tag, first_line) == quarn::Line_Read::Line) quarn::Read_Input_Data();
    quarn::Close_Input_File();
    // Closed before the files are read back, so that no line is still waiting in a buffer.
    quarn::Close_Channel(quarn::Channel::Report);
    quarn::Close_Channel(quarn::Channel::Messages);
    if (report) *report = Read_Lines((dir / "run.out").string());
    if (messages) *messages = Read_Lines((dir / "run.msg").string());
    // 0 after a clean read; input error 99, for example, gives 199.
    return quarn::Run_State.i_ErrorFlag;
}

}  // namespace quarn_test
