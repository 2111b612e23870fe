// The command-line host: runs one analysis of an input data file through VOD in a
// private work folder made in the output folder, then puts the run's files in place
// beside the input (or in a chosen folder) by renaming them, so that earlier outputs are
// replaced only by a whole new set.
#pragma once

#include <string>

namespace quarn_host {

struct Host_Request {
    std::string input_path;   // the input data file
    std::string output_dir;   // where the run's files go; empty: beside the input
    bool decimal_comma = false;
};

struct Host_Result {
    int status = 0;           // VOD's status
    bool files_kept = false;  // the run's files were put in place
    std::string report_path;  // the output report, in the folder as the user named it
    std::string error;        // set when the analysis could not be run or its files not put in place
};

Host_Result Run_Analysis(const Host_Request& request);

// One line saying what a status means, e.g. "input error 25".
std::string Status_Meaning(int status);

}  // namespace quarn_host
