// The command-line host: runs one analysis of an input data file through VOD from
// a private working folder and puts the run's files beside the input (or in a
// chosen folder).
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
    std::string report_path;  // the output report
    std::string error;        // set when the host could not run VOD at all
};

Host_Result Run_Analysis(const Host_Request& request);

// One line saying what a status means, e.g. "input error 25".
std::string Status_Meaning(int status);

}  // namespace quarn_host
