// The report banner, the list of the run's files and the date and time of the analysis.

#include <array>
#include <cstdio>

#include "echo/echo_blocks.h"
#include "echo/echo_lines.h"
#include "engine/clock.h"
#include "engine/output_files.h"
#include "engine/report_primitives.h"
#include "engine/run_files.h"
#include "engine/run_options.h"
#include "engine/text_format.h"

namespace quarn {

namespace {

constexpr int k_ReportWidth = 80;         // columns of the banner rules and of a wrapped text line
constexpr int k_LongTextLength = 256;     // a file name or title line
constexpr int k_ExtensionLength = 5;      // period and four characters
constexpr int k_BannerCentre = 41;        // the banner's version line is centred on this column
constexpr int k_VersionTextLength = 27;   // "Quarn for Windows, Version "
constexpr int k_TitleLine2Column = 18;
constexpr int k_TitleLine3Column = 17;
constexpr int k_DateIndent = 15;
constexpr int k_TimeColumn = 51;
constexpr char k_PathSeparator = '/';

const std::array<const char*, 12> k_MonthNames = {"January", "February", "March",     "April",
                                                  "May",     "June",     "July",      "August",
                                                  "September", "October", "November", "December"};

// Labels of the four run files, in the order input, report, plot, run messages.
using File_Labels = std::array<const char*, 4>;
constexpr File_Labels k_WideReportLabels = {"Name of input data file:      ", "Name of output report file:   ",
                                            "Name of plot output file:     ", "Name of runtime message file: "};
constexpr File_Labels k_WideMessageLabels = {"Name of input data file:      ", "Name of output report file:  ",
                                             "Name of plot output file:     ", "Name of runtime message file: "};
constexpr File_Labels k_NarrowReportLabels = {
    "Name of the input data file:      ", "Name of the output report file:   ",
    "Name of the plot output file:     ", "Name of the runtime message file: "};
constexpr File_Labels k_NarrowMessageLabels = {
    "Name of the input data file:      ", "Name of the output report file:  ",
    "Name of the plot output file:     ", "Name of the runtime message file: "};

// The text starting at the given column.
std::string Text_At(int column, std::string_view text) {
    std::string line;
    Tab_To(line, column);
    return line + std::string(text);
}

// Program name and version between two rules of "=".
void Write_Banner() {
    const std::string stamp = Run_Files.c_VersionStamp.Trimmed();
    const int column = k_BannerCentre - (k_VersionTextLength + static_cast<int>(stamp.size())) / 2;
    const std::string rule(k_ReportWidth, '=');
    Write_Block(Channel::Report,
                {rule, "", Text_At(column, "Quarn for Windows, Version " + stamp), "",
                 Text_At(k_TitleLine2Column, "Analysis of Individual Piles and Drilled Shafts"),
                 Text_At(k_TitleLine3Column, "Subjected to Lateral Loading Using the p-y Method"), "", rule, ""});
}

// Base name and extension of each of the four run files.
std::array<std::string, 4> Run_File_Names() {
    const Text<k_FileNameLength>* names[4] = {&Run_Files.c_InputFileName, &Run_Files.c_OutputFileName,
                                              &Run_Files.c_PlotFileName, &Run_Files.c_RunMessageFileName};
    std::array<std::string, 4> result;
    for (int f = 0; f < 4; ++f) {
        const File_Name_Parts parts = Split_File_Name(names[f]->Trimmed());
        result[f] = parts.base + parts.extension;
    }
    return result;
}

// Run-message lines of the file list: the path line, then each file's label and name.
void Write_File_List_Messages(const char* path_label, const File_Labels& labels, const File_Name_Parts& input,
                              const std::array<std::string, 4>& names) {
    Write_Block(Channel::Messages, {"", path_label, input.drive + input.directory});
    for (int f = 0; f < 4; ++f) Write_Block(Channel::Messages, {"", labels[f], names[f]});
    Write_Block(Channel::Messages, {"", ""});
}

// The folder on one line and each file's label and name, in the report and the run-message file.
void Write_Wide_File_List(const File_Name_Parts& input, const std::array<std::string, 4>& names) {
    Write_Block(Channel::Report, {"Path to file locations:", input.directory});
    for (int f = 0; f < 4; ++f) Write_Block(Channel::Report, {"", k_WideReportLabels[f], names[f]});
    Write_Block(Channel::Report, {"", ""});
    Msg_Line("File Path and Names Used for Analysis:");
    Write_File_List_Messages("Path to file locations:       ", k_WideMessageLabels, input, names);
}

// The folder and the names cut into lines of 80 columns in the report; the run-message
// file as in the wide layout with its own labels.
void Write_Narrow_File_List(const File_Name_Parts& input, const std::array<std::string, 4>& names) {
    Msg_Line("File Path and Names Used for Analysis:");
    Rpt_Line("Path to file locations on this computer:");
    Write_Text_80_Column_Lines(input.directory);
    Rpt_Line("");
    for (int f = 0; f < 4; ++f) {
        if (f > 0) Rpt_Line("");
        Rpt_Line(k_NarrowReportLabels[f]);
        Write_Text_80_Column_Lines(names[f]);
    }
    Write_File_List_Messages("Path to file locations on this computer:       ", k_NarrowMessageLabels, input,
                             names);
}

}  // namespace

// Drive (none on this platform), directory up to its last separator, base name and
// the extension from the base name's last period.
File_Name_Parts Split_File_Name(std::string_view name) {
    File_Name_Parts parts;
    const std::size_t slash = name.rfind(k_PathSeparator);
    const std::size_t base_start = slash == std::string_view::npos ? 0 : slash + 1;
    parts.directory = std::string(name.substr(0, base_start));
    const std::string_view file = name.substr(base_start);
    const std::size_t dot = file.rfind('.');
    parts.base = std::string(file.substr(0, dot));
    if (dot != std::string_view::npos) parts.extension = std::string(file.substr(dot, k_ExtensionLength));
    return parts;
}

// The trimmed text in a 256-column field, cut at columns 80, 160 and 240; the first
// piece always as a full 80-column line, the others only when not blank.
void Write_Text_80_Column_Lines(std::string_view text) {
    std::string field = Fmt_A(Trim(text), k_LongTextLength);
    Rpt_Line(field.substr(0, k_ReportWidth));
    for (int start = k_ReportWidth; start < k_LongTextLength; start += k_ReportWidth) {
        std::string piece = field.substr(static_cast<std::size_t>(start), k_ReportWidth);
        piece.erase(piece.find_last_not_of(' ') + 1);
        if (piece.empty()) continue;
        Rpt_Line(start + k_ReportWidth < k_LongTextLength ? Fmt_A(piece, k_ReportWidth) : piece);
    }
}

// Banner, then the run's files in the layout of the report width.
void Write_Report_Header() {
    Write_Banner();
    Write_Centered_Heading("Files Used for Analysis");
    const File_Name_Parts input = Split_File_Name(Run_Files.c_InputFileName.Trimmed());
    const std::array<std::string, 4> names = Run_File_Names();
    if (Run_Options.b_PrintNarrowReport) Write_Narrow_File_List(input, names);
    else Write_Wide_File_List(input, names);
}

// Date with the month's name and time with two-digit minutes and seconds.
std::string Date_Time_Line(int year, int month, int day, int hour, int minute, int second) {
    if (month < 1 || month > 12) return {};
    std::string line = Fmt_X(k_DateIndent) + "Date:  " + k_MonthNames[month - 1] + " " + Fmt_I0(day) + ", " +
                       Fmt_I(year, 4);
    Tab_To(line, k_TimeColumn);
    return line + "Time:  " + Fmt_I(hour, 2) + ":" + Fmt_I(minute, 2, 2) + ":" + Fmt_I(second, 2, 2);
}

// The local date and time from the clock under their heading.
void Write_Date_Time() {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    const std::string now = Local_Date_Time("%Y %m %d %H %M %S");
    if (std::sscanf(now.c_str(), "%d %d %d %d %d %d", &year, &month, &day, &hour, &minute, &second) != 6) month = 0;
    Write_Centered_Heading("Date and Time of Analysis");
    const std::string line = Date_Time_Line(year, month, day, hour, minute, second);
    if (!line.empty()) Write_Block(Channel::Report, {line, "", ""});
}

}  // namespace quarn
