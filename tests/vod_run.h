// Runs VOD on an input text in a fresh temporary folder and returns what it wrote,
// line by line, for end-to-end tests.
#pragma once

#include <string>
#include <vector>

namespace quarn_test {

struct Vod_Run {
    int status = 0;
    std::vector<std::string> report;    // output report lines
    std::vector<std::string> plot;      // plot output file lines
    std::vector<std::string> messages;  // run-message file lines
    std::string dir;                    // the folder the run used (kept until the next run)
    std::vector<std::string> mei_files; // moment-vs-EI report files written, in name order
};

// Writes input as the input data file and calls VOD; decimal_style is VOD's second
// argument. With names_dat empty the four usual names are listed.
Vod_Run Run_Vod(const std::string& input, int decimal_style = 1, int mei_names = 2000);

// Runs VOD with a NAMES.DAT and an M_vs_EI_report_names.txt of the given texts (for the
// file-list errors).
Vod_Run Run_Vod_With_Names(const std::string& names_dat, const std::string& input,
                           const std::string& mei_names = "");

// Runs VOD in a folder without "M_vs_EI_report_names.txt".
Vod_Run Run_Vod_Without_Report_Names(const std::string& input);

// A folder of this test process under the temporary folder, removed when the tests end.
std::string Test_Scratch_Root();

std::vector<std::string> Read_Lines(const std::string& path);
std::string Read_File(const std::string& path);

// The run-message file's run-time lines cut after their text: they hold wall-clock seconds.
std::vector<std::string> Without_Run_Times(std::vector<std::string> lines);

// The report's date and time line cut after its text: it holds the wall-clock time.
std::vector<std::string> Without_Date_Time(std::vector<std::string> lines);

// The text with its first occurrence of from replaced by to; a test failure when from is
// not in it.
std::string Replaced(std::string text, const std::string& from, const std::string& to);

// Lines from the first one equal to first, count lines long (fewer at the end).
std::vector<std::string> Lines_From(const std::vector<std::string>& lines, const std::string& first,
                                    std::size_t count);

// True when the line holds a number too wide for its field (asterisks; a banner such as
// "**** Warning ... ****" or "***** Warning *****" holds none) or one that is not finite.
bool Shows_Unprintable_Number(const std::string& line);

// The "Pile-head deflection" and "Maximum bending moment" lines of the first output summary
// of a report (fewer when it has none).
std::vector<std::string> Head_Deflection_And_Moment(const std::vector<std::string>& report);

}  // namespace quarn_test
