// The run's file names, title lines and decimal style, filled at every run start
// from "NAMES.DAT", "M_vs_EI_report_names.txt" and the input data file.
#pragma once

#include "capacities.h"
#include "fixed_array.h"

namespace quarn {

struct Run_Files_Data {
    Text<5> c_DecimalStyle;                        // "COMMA" or "POINT": report and run-message file
    Text<11> c_VersionStamp;                       // version printed by the report banner
    Text<k_FileNameLength> c_InputFileName;        // line 1 of NAMES.DAT: input data file
    Text<k_FileNameLength> c_OutputFileName;       // line 2: output report
    Text<k_FileNameLength> c_PlotFileName;         // line 3: plot output file
    Text<k_FileNameLength> c_RunMessageFileName;   // line 4: run-message file
    bool b_MEI_ReportNamesRead;                    // the names below were read in this run
    int n_MEI_ReportNames;                         // names read from M_vs_EI_report_names.txt
    Arr1<Text<k_FileNameLength>, k_MaxMEIReportNames> c_MEI_ReportName;  // moment-vs-EI report names
    Arr1<Text<k_FileNameLength>, 5> TitleLines;    // title lines of the input data file
};
extern Run_Files_Data Run_Files;

}  // namespace quarn
