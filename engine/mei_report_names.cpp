// The moment-versus-EI report names. Most runs write no such report, and a full list (2000
// names of 256 characters) fills half a megabyte of the model: the run checks the list at
// its start and reads the names only when a report is first written.

#include "mei_report_names.h"

#include <cstdio>
#include <string>

#include "errors_warnings.h"
#include "message_blocks.h"
#include "run_files.h"

namespace quarn {

namespace {

constexpr const char* k_ListName = "M_vs_EI_report_names.txt";

// Opens the list, or stops the run with runtime error 12.
std::FILE* Open_List() {
    std::FILE* list = std::fopen(k_ListName, "r");
    if (!list) {
        Write_Message_Block("**** Runtime Error No. 12 ****",
                            {"The file M_vs_EI_report_names.txt cannot be opened.", "No analysis was performed."});
        Stop_Run(Error_Kind::Runtime, k_Run_MEINamesFile);
    }
    return list;
}

}  // namespace

void Check_MEI_Report_Names() {
    if (std::FILE* list = Open_List()) std::fclose(list);
}

void Read_MEI_Report_Names() {
    if (Run_Files.b_MEI_ReportNamesRead) return;
    Run_Files.b_MEI_ReportNamesRead = true;
    Run_Files.n_MEI_ReportNames = 0;
    std::FILE* list = Open_List();
    if (!list) return;
    std::string line;
    int ch;
    while (Run_Files.n_MEI_ReportNames < k_MaxMEIReportNames) {
        line.clear();
        while ((ch = std::fgetc(list)) != EOF && ch != '\n') line.push_back(static_cast<char>(ch));
        if (ch == EOF && line.empty()) break;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        Run_Files.c_MEI_ReportName(++Run_Files.n_MEI_ReportNames).Set(line);
    }
    std::fclose(list);
}

}  // namespace quarn
