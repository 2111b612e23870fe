// Sections whose dimensions would leave a node of the pile without area or bending
// stiffness stop the run with the input error of their shape, in a pile analysis with
// section tables and in one without (which takes the elastic stiffness of the sections);
// a tapered elastic pipe whose wall fits at both ends runs with the stiffness its
// dimensions give at each node. A node that still comes out without stiffness (a moment
// curve that falls below zero) stops the run with runtime error 52.

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <numbers>
#include <sstream>

#include <gtest/gtest.h>

#include "section_run.h"
#include "vod_run.h"

namespace quarn_test {
namespace {

// An elastic pipe (SI: mm, kPa) tapered from 609.6 mm to 304.8 mm with a wall of 19.05 mm,
// 12.192 m long in 100 increments, in API sand over massive rock, without section tables.
std::string Tapered_Pipe_Input() { return Read_File(std::string(QUARN_TEST_DATA) + "/section/tapered_elastic_pipe_si.dat"); }

// The lines of section 1 of that file, from its type code to the last shape line.
const std::string k_PipeSection =
    "11\n12.192\n3\n199947961.501872\n609.6\n304.8\n19.05\n19.05\n35342.846667050464\n17101.377419540557\n"
    "1542327391.3638628\n175323246.48660362\n";

// The input with section 1 given by the lines `section`; with `tables` the run computes
// section tables ("ComputeEIOnly NO").
std::string With_Section(const std::string& section, bool tables) {
    std::string input = Replaced(Tapered_Pipe_Input(), k_PipeSection, section);
    return tables ? Replaced(input, "Units SI\n", "Units SI\nComputeEIOnly NO\n") : input;
}

// The bending stiffness (kN-m^2) of node j in plot Line 10 of the first load case.
double Plotted_Node_EI(const Lines& plot, int j) {
    std::ostringstream label;
    label << "Line 10(" << std::setw(3) << j << ")";
    for (const std::string& line : plot) {
        if (line.find(label.str()) == std::string::npos) continue;
        std::istringstream in(line.substr(0, 90));
        double depth, y, moment, shear, p, ei;
        in >> depth >> y >> moment >> shear >> p >> ei;
        return ei;
    }
    ADD_FAILURE() << "no plot record of node " << j;
    return 0.0;
}

// Halfway down, the pipe is 457.2 mm across with its wall of 19.05 mm:
// EI = E pi (D^4 - (D - 2 t)^4) / 64 = 199947961.5 kPa x 6.304432e-4 m^4 = 126055.12 kN-m^2.
TEST(ElasticStiffnessChecks, TaperedPipeTakesTheStiffnessOfItsDimensions) {
    const double d = 0.4572, inner = d - 2.0 * 0.01905;
    const double ei = 199947961.501872 * std::numbers::pi * (std::pow(d, 4) - std::pow(inner, 4)) / 64.0;
    for (bool tables : {false, true}) {
        SCOPED_TRACE(tables ? "with section tables" : "without section tables");
        const Vod_Run run = Run_Vod(With_Section(k_PipeSection, tables));
        ASSERT_EQ(run.status, 0);
        EXPECT_NEAR(Plotted_Node_EI(run.plot, 51), ei, 5e-8 * ei);
    }
}

// The error blocks of sections without area or stiffness at a node, each in both kinds of run.
TEST(ElasticStiffnessChecks, SectionsWithoutStiffnessAtANodeAreInputErrors) {
    const std::string dimensions = "Solution: Correct the dimensions of the section.";
    const std::string properties = "Solution: Correct the properties of the section.";
    const struct {
        const char* name;
        std::string section;
        int error;
        std::string problem;
    } cases[] = {
        // The pipe of the finding: 5 mm across at the bottom inside a wall of 19.05 mm gave
        // the nodes near the tip a negative stiffness.
        {"elastic pipe narrower than its wall at the bottom", Replaced(k_PipeSection, "609.6\n304.8\n", "609.6\n5\n"), 76,
         "Problem:  The wall thickness at the bottom of pile section 1 is not less than half the diameter there."},
        {"elastic pipe whose wall at the top is half its diameter",
         Replaced(k_PipeSection, "19.05\n19.05\n", "304.8\n19.05\n"), 76,
         "Problem:  The wall thickness at the top of pile section 1 is not less than half the diameter there."},
        {"elastic pipe without wall at the bottom", Replaced(k_PipeSection, "19.05\n19.05\n", "19.05\n0\n"), 73,
         "Problem:  The depth or wall thickness at the bottom of pile section 1 is zero or negative."},
        {"elastic-plastic pipe narrower than its wall at the bottom",
         "12\n12.192\n0\n0\n3\n199947961.501872\n1500\n1500\n609.6\n5\n19.05\n19.05\n35342.8\n17101.4\n1542327391.4\n"
         "175323246.5\n",
         76, "Problem:  The wall thickness at the bottom of pile section 1 is not less than half the diameter there."},
        {"elastic rectangle without depth at the bottom",
         "11\n12.192\n1\n25000000\n600\n300\n600\n-600\n360000\n180000\n10800000000\n2700000000\n", 73,
         "Problem:  The depth or wall thickness at the bottom of pile section 1 is zero or negative."},
        {"elastic circle without modulus", "11\n12.192\n2\n0\n600\n600\n282743.3\n282743.3\n6361725124\n6361725124\n", 73,
         "Problem:  The elastic modulus of pile section 1 is zero or negative."},
        {"H-pile whose flanges fill its depth", "11\n12.192\n4\n200000000\n310\n300\n150\n20\n20000\n200000000\n", 76,
         "Problem:  The flange thickness of pile section 1 is not less than half its section depth."},
        {"H-pile without web", "11\n12.192\n5\n200000000\n310\n300\n15\n0\n12000\n70000000\n", 73,
         "Problem:  The web thickness of pile section 1 is zero or negative."},
        {"embedded pole without a pole at the bottom",
         "11\n12.192\n6\n10000000\n300\n0\n70685.8\n70685.8\n397607820\n397607820\n600\n", 73,
         "Problem:  The diameter at the bottom of pile section 1 is zero or negative."},
        {"embedded pole without inertia at the top",
         "11\n12.192\n6\n10000000\n300\n300\n70685.8\n70685.8\n0\n397607820\n600\n", 73,
         "Problem:  The moment of inertia at the top of pile section 1 is zero or negative."},
        {"steel pipe whose wall is half its diameter", "4\n12.192\n0\n609.6\n304.8\n248211\n199947961.5\n", 76,
         "Problem:  The wall thickness of the pipe of pile section 1 is not less than half its diameter."},
        {"steel pipe without modulus", "4\n12.192\n0\n609.6\n19.05\n248211\n0\n", 73,
         "Problem:  The elastic modulus of the pipe of pile section 1 is zero or negative."},
    };
    for (const auto& c : cases) {
        for (bool tables : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (tables ? ", with section tables" : ", without section tables"));
            const Vod_Run run = Run_Vod(With_Section(c.section, tables));
            EXPECT_EQ(run.status, 100 + c.error);
            const std::string n = std::to_string(c.error);
            const Lines block = {"**** Input Data Error No. " + n + " ****", "", c.problem,
                                 c.error == 76 ? dimensions : properties, "", "",
                                 "Quarn ended prematurely due to input error number INP000" + n};
            EXPECT_EQ(Lines_From(run.report, block[0], block.size()), block);
            EXPECT_EQ(Lines_From(run.messages, block[0], 4), Lines(block.begin(), block.begin() + 4));
        }
    }
}

// A moment curve whose last moment is negative gives the first node bent beyond the curve's
// last point a negative secant stiffness after the first pass: the run stops before solving
// with it. Under no head moment the head is not bent: node 2 is that node.
TEST(ElasticStiffnessChecks, MomentCurveFallingBelowZeroIsRuntimeError52) {
    const std::string curve = "13\n12.192\n0\n609.6\n1\n0\n2\n500\n300000\n-500\n300000\n";
    const Vod_Run run = Run_Vod(With_Section(curve, true));
    EXPECT_EQ(run.status, 252);
    const Lines block = {"**** Runtime Error No. 52 ****", "",
                         "Problem:  The bending stiffness of node 2, 0.122 m below the pile head, is zero or negative,",
                         "          or not a number: the pile cannot be solved with it.",
                         "Solution: Check the dimensions, moments of inertia, elastic moduli and moment curves",
                         "          of the pile sections.",
                         "",
                         "",
                         "Quarn ended prematurely due to runtime error number RUN00052"};
    EXPECT_EQ(Lines_From(run.report, block[0], block.size()), block);
    EXPECT_EQ(Lines_From(run.messages, block[0], 6), Lines(block.begin(), block.begin() + 6));
    // No node results were written.
    EXPECT_TRUE(std::none_of(run.plot.begin(), run.plot.end(),
                             [](const std::string& line) { return line.find("Line 10(") != std::string::npos; }));
}

}  // namespace
}  // namespace quarn_test
