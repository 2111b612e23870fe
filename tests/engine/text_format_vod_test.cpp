// A whole run whose values are too wide for the fixed-point fields that show them: each
// keeps its columns with fewer decimals, and no file of the run holds a field of asterisks.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vod_run.h"

namespace quarn_test {
namespace {

using Lines = std::vector<std::string>;

// wide_values_us.dat: the edge-to-edge spacing of its bars, 115 - 2 = 113 in, was
// "******" in F6.3; the distributed load of -1000 lb/in was "*********" in the node table's
// F9.4 field of every node it acts on (the row at the head holds the round-off of a zero
// moment and shear, and is left out); the head moment of -2E9 in-lb was "************" in
// its F12.1 field and takes one decimal less.
TEST(TextFormatThroughVod, NumbersTooWideForTheirFieldsKeepTheirColumns) {
    const Vod_Run run = Run_Vod(Read_File(std::string(QUARN_TEST_DATA) + "/results/wide_values_us.dat"));
    ASSERT_EQ(run.status, 0);
    const std::string spacing = "Minimum spacing between any two bars not equal to zero = 113.00 inches";
    EXPECT_EQ(Lines_From(run.report, spacing, 1), Lines{spacing});
    const std::string moment = "Applied moment at pile head                            = -2000000000. in-lbs";
    EXPECT_EQ(Lines_From(run.report, moment, 1), Lines{moment});
    const Lines loaded_rows = {
        "    1.0000  -3.61E-04     -6580.     -1348.   1.45E-06    0.00485   6.51E+14   866.7726   2.88E+07  -1000.000",
        "    2.0000  -3.44E-04    -32344.     -3197.   1.45E-06    0.02383   6.51E+14   824.9345   2.88E+07  -1000.000",
        "    3.0000  -3.26E-04    -83318.     -5549.   1.45E-06    0.06139   6.51E+14   783.1136   2.88E+07  -1000.000",
        "    4.0000  -3.09E-04   -165524.     -8402.   1.45E-06     0.1220   6.51E+14   741.3369   2.88E+07  -1000.000",
        "    5.0000  -2.92E-04   -284977.    -11757.   1.44E-06     0.2100   6.51E+14   699.6481   2.88E+07  -1000.000",
        "    6.0000  -2.74E-04   -447681.    -15610.   1.44E-06     0.3299   6.51E+14   658.1104   2.88E+07  -1000.000",
        "    7.0000  -2.57E-04   -659617.    -19960.   1.43E-06     0.4860   6.51E+14   616.8102   2.88E+07  -1000.000",
        "    8.0000  -2.40E-04   -926732.    -24804.   1.41E-06     0.6828   6.51E+14   575.8599   2.88E+07  -1000.000",
        "    9.0000  -2.23E-04  -1254923.    -30137.   1.39E-06     0.9247   6.51E+14   535.4013   2.88E+07  -1000.000",
    };
    EXPECT_EQ(Lines_From(run.report, loaded_rows.front(), loaded_rows.size()), loaded_rows);
    // The run writes no warning: no line of any of its files holds two asterisks.
    std::vector<Lines> outputs = {run.report, run.plot, run.messages};
    for (const std::string& path : run.mei_files) outputs.push_back(Read_Lines(path));
    EXPECT_EQ(outputs.size(), 4u);  // one moment-versus-EI file: the concrete section at thrust 0
    for (const Lines& output : outputs)
        for (const std::string& line : output) EXPECT_EQ(line.find("**"), std::string::npos) << line;
}

}  // namespace
}  // namespace quarn_test
