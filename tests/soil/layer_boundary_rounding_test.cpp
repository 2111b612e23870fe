// Nodes on a layer boundary only up to rounding: the depth predicates, and runs whose node
// depths (multiples of the node spacing) miss a boundary of the input by an ulp, each
// ending as the same run with the boundary moved onto the node exactly.

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "soil/soil_lookups.h"
#include "soil_vod_checks.h"
#include "vod_run.h"

namespace quarn_test {
namespace {

using namespace quarn;

TEST(DepthPredicates, DepthOnABoundaryUpToRounding) {
    constexpr double b = 2.4;  // boundary (m)
    struct Row {
        const char* name;
        double x;
        bool below, above, on;
    };
    const Row rows[] = {
        {"exact", b, false, false, true},
        {"one ulp below", std::nextafter(b, 10.0), false, false, true},
        {"one ulp above", std::nextafter(b, 0.0), false, false, true},
        {"node 13 at 0.2 m spacing", 12 * 0.2, false, false, true},
        {"clearly below", b + 2e-6, true, false, false},
        {"clearly above", b - 2e-6, false, true, false},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(fn_Depth_Below(r.x, b), r.below) << r.name;
        EXPECT_EQ(fn_Depth_Above(r.x, b), r.above) << r.name;
        EXPECT_EQ(fn_Depth_On(r.x, b), r.on) << r.name;
    }
}

// The shortest text that reads back as x.
std::string Exact_Text(double x) {
    char text[32];
    const std::to_chars_result r = std::to_chars(text, text + sizeof text, x);
    return std::string(text, r.ptr);
}

// The input with every layer line naming the boundary depth `from` (as a top or a bottom)
// naming `to` instead; the printed depths are left alone.
std::string With_Boundary(std::string input, const std::string& from, const std::string& to) {
    const std::size_t layers = input.find("SOIL LAYERS\n"), end = input.find("PILE BATTER AND SLOPE\n");
    std::string block = input.substr(layers, end - layers);
    for (const std::string& pattern : {" " + from + " ", " " + from + "\n"}) {
        const std::string replacement = " " + to + pattern.substr(pattern.size() - 1);
        for (std::size_t at = block.find(pattern); at != std::string::npos; at = block.find(pattern, at + 1))
            block.replace(at, pattern.size(), replacement);
    }
    return input.substr(0, layers) + block + input.substr(end);
}

// The run-message lines with each iteration line cut after its head deflection: the
// changes of deflection of a converged pass lie at the rounding of the deflections, where
// two runs of data equal but for rounding may differ.
std::vector<std::string> Without_Iteration_Changes(std::vector<std::string> lines) {
    for (std::string& line : lines)
        if (line.rfind("Iteration ", 0) == 0) line = line.substr(0, line.find(", dYmax"));
    return lines;
}

// The run ends normally, verified, and writes the same report, plot file and run-message
// file as the run with the boundary exactly on the node, but for the changes of deflection
// of its iterations. Returns the report.
std::vector<std::string> Expect_As_On_The_Exact_Boundary(const std::string& input, double boundary, double node) {
    EXPECT_NE(node, boundary);
    const std::string exact_input = With_Boundary(input, Exact_Text(boundary), Exact_Text(node));
    EXPECT_NE(exact_input, input);
    const Vod_Run rounded = Run_Vod(input);
    Expect_Converged_And_Verified(rounded);
    const Vod_Run exact = Run_Vod(exact_input);
    Expect_Converged_And_Verified(exact);
    EXPECT_EQ(Without_Date_Time(rounded.report), Without_Date_Time(exact.report));
    EXPECT_EQ(rounded.plot, exact.plot);
    EXPECT_EQ(Without_Iteration_Changes(Without_Run_Times(rounded.messages)),
              Without_Iteration_Changes(Without_Run_Times(exact.messages)));
    return rounded.report;
}

// The layer lines after the count of the input's SOIL LAYERS block replaced by layers.
std::string With_Layers(const std::string& input, const std::string& layers) {
    const std::size_t from = input.find("SOIL LAYERS\n"), to = input.find("PILE BATTER AND SLOPE\n");
    return input.substr(0, from) + "SOIL LAYERS\n2\n" + layers + input.substr(to);
}

// A layer of user-input curves from top to bottom (m): 20 and 40 kN/m at 0.01 and 0.05 m at
// its top, 30 and 60 kN/m at its bottom.
std::string User_Curves_Layer(const std::string& top, const std::string& bottom) {
    return "17 " + top + " " + bottom +
           "\n18.0 3\n0.0 0.0\n0.01 20.0\n0.05 40.0\n18.0 3\n0.0 0.0\n0.01 30.0\n0.05 60.0\n";
}

// Cemented silt without cohesion at its top, 2.4 m, under sand and under user-input curves:
// node 13 of the 10 m pile in 50 increments lies at 12 x 0.2 m = 2.4000000000000004 m, on
// the silt's top only by rounding, and the zero cohesion there is accepted as at the top.
// The sand's curve printed at 2.4 m, the sand's bottom, reads the friction angle of the
// interface in both runs, the mean of the sand's 31 and the silt's 34 degrees.
TEST(LayerBoundaryRounding, CementedSiltWithoutCohesionAtItsTopRunsAsWithTheNodeOnIt) {
    const std::string input = Soil_Data("silt_top_by_rounding_si.dat");
    const std::string silt = "15 2.4 12.0\n9.0 0.0 34.0 0.01 27000.0\n9.0 100.0 34.0 0.01 27000.0\n";
    const double node_13 = 12 * (10.0 / 50);
    {
        SCOPED_TRACE("under sand");
        EXPECT_TRUE(Has_Line(Expect_As_On_The_Exact_Boundary(input, 2.4, node_13),
                             "Angle of Friction                                      =       32.500 degrees"));
    }
    SCOPED_TRACE("under user-input curves");
    Expect_As_On_The_Exact_Boundary(With_Layers(input, User_Curves_Layer("0.0", "2.4") + silt), 2.4, node_13);
}

// A 15 m pile in 50 increments: node 4 lies at 3 x 0.3 m = 0.8999999999999999 m, above the
// interface at 0.9 m only by rounding, and belongs to the layer below as on the exact
// depth. Soft clay whose strength falls to 0 at its bottom over sand: the node is no longer
// checked as a soft clay node without strength. Sand over user-input curves: the node reads
// the top curve of the user layer.
TEST(LayerBoundaryRounding, NodeAboveAnInterfaceByRoundingBelongsToTheLayerBelow) {
    const std::string input =
        Replaced(Replaced(Soil_Data("silt_top_by_rounding_si.dat"), "11\n10.0\n", "11\n15.0\n"), "1 2.4\nEND", "1 0.9\nEND");
    const struct {
        const char* name;
        std::string layers;
    } runs[] = {
        {"soft clay without strength at its bottom over sand",
         "1 0.0 0.9\n9.0 20.0 0.02\n9.0 0.0 0.02\n6 0.9 20.0\n9.0 32.0 16000.0\n9.0 34.0 16000.0\n"},
        {"sand over user-input curves", "6 0.0 0.9\n9.0 30.0 16000.0\n9.0 31.0 16000.0\n" + User_Curves_Layer("0.9", "20.0")},
    };
    for (const auto& r : runs) {
        SCOPED_TRACE(r.name);
        Expect_As_On_The_Exact_Boundary(With_Layers(input, r.layers), 0.9, 3 * (15.0 / 50));
    }
}

// The rows of the pile-length study tables whose length column reads length.
std::vector<std::string> Study_Rows(const std::vector<std::string>& report, const std::string& length) {
    constexpr std::size_t k_LengthColumn = 11;
    const std::string start = std::string(k_LengthColumn - length.size(), ' ') + length + "    ";
    std::vector<std::string> rows;
    for (const std::string& line : report)
        if (line.rfind(start, 0) == 0) rows.push_back(line);
    return rows;
}

// The example shaft socketed through weak rock (3 to 6 m) into massive rock, 12 m long in
// 120 increments, with the pile-length study of both load cases: the trial lengths
// 0.6 x 12 = 7.199999999999999 m and 0.4 x 12 = 4.799999999999999 m put nodes above the
// rock tops by rounding (node 51 at 2.9999999999999996 m and node 101 at 5.999999999999999 m;
// node 76 at 2.9999999999999996 m). Each trial gives, to the last digit, the study's first
// rows of a shaft of that length, whose nodes lie on the tops or below them by rounding.
TEST(LayerBoundaryRounding, PileLengthTrialsMatchShaftsOfTheirLengths) {
    const std::string input = Replaced(Read_File(std::string(QUARN_EXAMPLES) + "/rock_socket_si.dat"),
                                       "3\n1 1.5\n2 4.5\n3 9.0\n", "1\n1 1.5\n");
    const Vod_Run full = Run_Vod(input);
    ASSERT_EQ(full.status, 0);
    for (const char* length : {"7.2", "4.8"}) {
        SCOPED_TRACE(length);
        const Vod_Run shorter = Run_Vod(Replaced(input, "11\n12.0\n", "11\n" + std::string(length) + "\n"));
        ASSERT_EQ(shorter.status, 0);
        const std::vector<std::string> rows = Study_Rows(full.report, std::string(length) + "0000");
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows, Study_Rows(shorter.report, std::string(length) + "0000"));
    }
}

// Three sections of 0.8 m add up to a tip at 2.4000000000000004 m, on the bottom of the sand
// at 2.4 m only by rounding: the soil profile reaches the tip, and the tip node reads the
// friction angle of the deepest point, as the pile of one 2.4 m section does. The run
// stopped with input error 18 ("2.4000E+00 m ... higher than the tip of the pile at
// 2.4000E+00 m"), and past it with input error 4. The same holds in API sand.
TEST(LayerBoundaryRounding, TipOnTheSoilBottomByRoundingRunsAsOneSection) {
    const std::string three = Soil_Data("tip_on_bottom_by_rounding_si.dat");
    const std::size_t from = three.find("SECTIONS\n"), to = three.find("SOIL LAYERS\n");
    const std::string one =
        three.substr(0, from) + "SECTIONS\n1\n1\n11\n2.4\n2\n200000000.0\n600.0\n600.0\n1.0e4\n1.0e4\n1.0e9\n1.0e9\n" +
        three.substr(to);
    for (const char* sand : {"6 0.0 2.4\n9.0 30.0 16000.0\n9.0 31.0 16000.0\n",
                             "7 0.0 2.4\n9.0 30.0 16000.0\n9.0 31.0 16000.0\n"}) {
        SCOPED_TRACE(sand);
        const std::string layer = "6 0.0 2.4\n9.0 30.0 16000.0\n9.0 31.0 16000.0\n";
        const Vod_Run rounded = Run_Vod(Replaced(three, layer, sand));
        const Vod_Run exact = Run_Vod(Replaced(one, layer, sand));
        EXPECT_EQ(rounded.status, 0);
        EXPECT_EQ(exact.status, 0);
        ASSERT_FALSE(Head_Deflection_And_Moment(rounded.report).empty());
        EXPECT_EQ(Head_Deflection_And_Moment(rounded.report), Head_Deflection_And_Moment(exact.report));
    }
}

}  // namespace
}  // namespace quarn_test
