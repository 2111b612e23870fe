// Input files of the test data folder, read whole.
#pragma once

#include <string>

#include "vod_run.h"

namespace quarn_test {

// The file at path below the test data folder, e.g. "lrfd/shaft_si.dat".
inline std::string Test_Data(const std::string& path) { return Read_File(std::string(QUARN_TEST_DATA) + "/" + path); }

// A pile input file of the test data folder.
inline std::string Pile_Data(const std::string& name) { return Test_Data("pile/" + name); }

}  // namespace quarn_test
