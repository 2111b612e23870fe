// Helper that runs VOD in a scratch folder.

#include "vod_run.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/text_format.h"
#include "engine/vod.h"

namespace fs = std::filesystem;

namespace quarn_test {

namespace {

// Removes the process's scratch folder after the last test.
class Scratch_Cleanup : public testing::Environment {
  public:
    // The path is spelled out again rather than taken from Test_Scratch_Root, which would create
    // the folder anew. With the error_code overload a failed removal does not throw at the end of
    // the run.
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(fs::temp_directory_path() / ("quarn-tests-" + std::to_string(getpid())), ec);
    }
};
// Initialising this pointer registers the environment before main runs the tests. GoogleTest owns
// the object and deletes it.
[[maybe_unused]] testing::Environment* const k_ScratchCleanup = testing::AddGlobalTestEnvironment(new Scratch_Cleanup);

// The counter gives each run of the process its own folder (run-1, run-2 and so on). Process ids
// can recur, so what an earlier process left under the same name is removed first.
std::string Scratch_Dir() {
    static int counter = 0;
    const fs::path dir = fs::path(Test_Scratch_Root()) / ("run-" + std::to_string(++counter));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir.string();
}

void Write_File(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// The working folder belongs to the whole process, so it is switched just around the call and then
// put back. The three outputs are read under fixed names: a run that lists other names leaves
// these vectors empty.
Vod_Run Call_In(const std::string& dir, int decimal_style) {
    Vod_Run run;
    run.dir = dir;
    const fs::path previous = fs::current_path();
    fs::current_path(dir);
    run.status = VOD(0, decimal_style);
    fs::current_path(previous);
    run.report = Read_Lines(dir + "/run.out");
    run.plot = Read_Lines(dir + "/run.plt");
    run.messages = Read_Lines(dir + "/run.msg");
    // Probing by number keeps numeric order, mei-2 before mei-10, and passes over gaps. The limit
    // equals the default mei_names, so files numbered above it would not be listed.
    for (int k = 1; k <= 2000; ++k) {
        const std::string mei = dir + "/mei-" + std::to_string(k) + ".txt";
        if (fs::exists(mei)) run.mei_files.push_back(mei);
    }
    return run;
}

}  // namespace

std::string Test_Scratch_Root() {
    const fs::path root = fs::temp_directory_path() / ("quarn-tests-" + std::to_string(getpid()));
    fs::create_directories(root);
    return root.string();
}

// A file that cannot be opened gives no lines, the same as an empty one. A final line feed adds no
// empty line, and a carriage return stays in its line.
std::vector<std::string> Read_Lines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path, std::ios::binary);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string Read_File(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

Vod_Run Run_Vod(const std::string& input, int decimal_style, int mei_names) {
    const std::string dir = Scratch_Dir();
    Write_File(fs::path(dir) / "run.dat", input);
    Write_File(fs::path(dir) / "NAMES.DAT", "run.dat\nrun.out\nrun.plt\nrun.msg\n");
    std::string names;
    // A count of 3 lists mei-1.txt to mei-3.txt; 0 still writes the names file, but empty.
    for (int k = 1; k <= mei_names; ++k) names += "mei-" + std::to_string(k) + ".txt\n";
    Write_File(fs::path(dir) / "M_vs_EI_report_names.txt", names);
    return Call_In(dir, decimal_style);
}

Vod_Run Run_Vod_With_Names(const std::string& names_dat, const std::string& input, const std::string& mei_names) {
    const std::string dir = Scratch_Dir();
    Write_File(fs::path(dir) / "run.dat", input);
    Write_File(fs::path(dir) / "NAMES.DAT", names_dat);
    Write_File(fs::path(dir) / "M_vs_EI_report_names.txt", mei_names);
    return Call_In(dir, 1);
}

Vod_Run Run_Vod_Without_Report_Names(const std::string& input) {
    const std::string dir = Scratch_Dir();
    Write_File(fs::path(dir) / "run.dat", input);
    Write_File(fs::path(dir) / "NAMES.DAT", "run.dat\nrun.out\nrun.plt\nrun.msg\n");
    return Call_In(dir, 1);
}

std::vector<std::string> Without_Run_Times(std::vector<std::string> lines) {
    for (std::string& l : lines) {
        for (const char* head : {"Runtime in moment-curvature computations = ",
                                 "Total runtime for analysis               = "}) {
            // rfind from position 0 matches at the start of the line only.
            if (l.rfind(head, 0) == 0) l = head;
        }
    }
    return lines;
}

std::vector<std::string> Without_Date_Time(std::vector<std::string> lines) {
    const std::string head = "               Date:  ";
    for (std::string& l : lines)
        if (l.rfind(head, 0) == 0) l = head;
    return lines;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    // EXPECT_NE does not end the test, so the guard below keeps replace from throwing on npos; the
    // text then comes back unchanged.
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

std::vector<std::string> Lines_From(const std::vector<std::string>& lines, const std::string& first,
                                    std::size_t count) {
    const auto it = std::find(lines.begin(), lines.end(), first);
    if (it == lines.end()) return {};
    // The lines left are compared with count before the iterator moves, so it cannot pass the end:
    // with 10 lines, a match at index 7 and count 5, the 3 left are returned.
    const auto end = lines.end() - it > static_cast<long>(count) ? it + static_cast<long>(count) : lines.end();
    return {it, end};
}

std::vector<std::string> Head_Deflection_And_Moment(const std::vector<std::string>& report) {
    std::vector<std::string> found;
    // Each text is searched from the top, so the deflection comes first whatever the report's
    // order.
    for (const std::string head : {"Pile-head deflection             = ", "Maximum bending moment           = "}) {
        const auto it = std::find_if(report.begin(), report.end(),
                                     [&](const std::string& l) { return l.rfind(head, 0) == 0; });
        if (it != report.end()) found.push_back(*it);
    }
    return found;
}

bool Shows_Unprintable_Number(const std::string& line) {
    const std::string text = quarn::Trim(line);
    // This is the number of leading asterisks, or npos when the text is empty or all asterisks;
    // the npos test must precede text[stars]. "**** Warning ****" gives 4, a blank at index 4 and
    // the same run at the end, so it is a banner. "*****" alone is not one and counts as an
    // overflowed field.
    const std::size_t stars = text.find_first_not_of('*');
    const bool banner = stars >= 4 && stars != std::string::npos && text[stars] == ' ' &&
                        text.ends_with(" " + std::string(stars, '*'));
    // A banner is excused its asterisks only; a NaN or infinity inside it still counts.
    return (!banner && text.find("**") != std::string::npos) || text.find("NaN") != std::string::npos ||
           text.find("Infinity") != std::string::npos || text.find("Not-a-Number") != std::string::npos;
}

}  // namespace quarn_test
