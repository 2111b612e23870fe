// Whole runs of an elastic pile in elastic subgrade with three load cases: the report
// compared line by line with expected reports (US, SI with the decimal comma, narrow),
// and the plot records of the results against the closed form of a beam on an elastic
// foundation.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "echo/echo_fixture.h"
#include "vod_run.h"

namespace quarn_test {
namespace {

const std::string k_DataDir = std::string(QUARN_TEST_DATA) + "/results/";
const std::string k_DateLine = "               Date:  ";
const std::string k_PathHeading = "Path to file locations";
constexpr std::size_t k_PlotLabelColumn = 105;

// The report with its wall-clock line and the path line under the path heading masked.
Lines Masked(const Lines& report) {
    Lines out;
    std::string previous;
    for (const std::string& line : report) {
        if (line.rfind(k_DateLine, 0) == 0) out.push_back("<date and time>");
        else if (previous.rfind(k_PathHeading, 0) == 0) out.push_back("<path>");
        else out.push_back(line);
        previous = line;
    }
    return out;
}

std::string Us_Input() { return Read_File(k_DataDir + "elastic_pile_us.dat"); }

std::string Narrow(std::string input) {
    const std::string from = "PrintNarrowReport NO";
    input.replace(input.find(from), from.size(), "PrintNarrowReport YES");
    return input;
}

struct Report_Case {
    const char* name;
    std::string input;
    int decimal_style;
    const char* expected;
};

TEST(ResultsReport, WholeReportMatchesTheExpectedReport) {
    const Report_Case cases[] = {
        {"US", Us_Input(), 1, "elastic_pile_us.out"},
        {"SI, decimal comma", Read_File(k_DataDir + "elastic_pile_si.dat"), 2, "elastic_pile_si_comma.out"},
        {"narrow", Narrow(Us_Input()), 1, "elastic_pile_us_narrow.out"},
    };
    for (const Report_Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vod_Run run = Run_Vod(c.input, c.decimal_style);
        EXPECT_EQ(run.status, 0);
        Expect_Same_Lines(Masked(run.report), Read_Lines(k_DataDir + c.expected));
    }
}

// The result blocks in run order: p-y curves, then per case heading, node table and
// summary, then the summary of all cases and the closing line.
TEST(ResultsReport, BlocksFollowTheRunOrder) {
    const Lines report = Run_Vod(Us_Input()).report;
    const std::vector<std::string> order = {
        "                    p-y Curves Reported for Specified Depths",
        "                   for Lateral Loading for Load Case Number 1",
        "Output Summary for Load Case No. 1:",
        "                   for Lateral Loading for Load Case Number 2",
        "Output Summary for Load Case No. 2:",
        "                   for Lateral Loading for Load Case Number 3",
        "Output Summary for Load Case No. 3:",
        "            Summary of Pile-head Responses for Conventional Analyses",
        "The analysis ended normally. ",
    };
    std::size_t at = 0;
    for (const std::string& text : order) {
        while (at < report.size() && report[at] != text) ++at;
        EXPECT_LT(at, report.size()) << "missing or out of order: " << text;
    }
}

// The input with one text replaced by another.
std::string Replaced(std::string input, const std::string& from, const std::string& to) {
    const std::size_t at = input.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) input.replace(at, from.size(), to);
    return input;
}

// The plot records of the nodes: Line 10 of every node of every case.
Lines Node_Records(const Lines& plot) {
    Lines nodes;
    for (const std::string& line : plot)
        if (line.find("Line 10(") != std::string::npos) nodes.push_back(line);
    return nodes;
}

// A soil-movement profile of no movement leaves the pile as it is: deflections, moments,
// shears and soil reactions equal those of the run without soil movement, also where a
// distributed load acts on nodes above the ground, which have no soil spring and so no
// soil reaction.
TEST(ResultsPlot, SoilMovementOfZeroChangesNoNodeResult) {
    const std::string loads = "3 5 0.5 0.0 50000.0 1\n";
    const std::string loaded = Replaced(Replaced(Us_Input(), "UseDistributedLoading NO", "UseDistributedLoading ONE"),
                                        loads, loads + "2\n1 0.0 20.0\n2 10.0 0.0\n");
    const std::string moving = Replaced(Replaced(loaded, "UseSoilMovement NO", "UseSoilMovement ONE"),
                                        "DEPTHS OF PRINTED", "SOIL MOVEMENTS\n2\n1 0.0 0.0\n2 60.0 0.0\nDEPTHS OF PRINTED");
    const Vod_Run fixed = Run_Vod(loaded);
    const Vod_Run moved = Run_Vod(moving);
    ASSERT_EQ(fixed.status, 0);
    ASSERT_EQ(moved.status, 0);
    const Lines nodes = Node_Records(fixed.plot);
    ASSERT_EQ(nodes.size(), 3u * 101u);
    Expect_Same_Lines(Node_Records(moved.plot), nodes);
    // Node 1 lies 2 ft above the ground and carries 20 lb/in: its soil reaction is 0.
    EXPECT_EQ(nodes[0].substr(60, 15), "  0.0000000E+00");
}

// A plot record: its numbers (before the label column) and its label.
struct Plot_Record {
    std::vector<double> numbers;
    std::string label;
};

std::vector<Plot_Record> Records(const Lines& plot, const std::string& label_start) {
    std::vector<Plot_Record> records;
    for (const std::string& line : plot) {
        if (line.size() < k_PlotLabelColumn || line.compare(k_PlotLabelColumn - 1, label_start.size(), label_start) != 0)
            continue;
        Plot_Record r;
        r.label = line.substr(k_PlotLabelColumn - 1);
        std::istringstream numbers(line.substr(0, k_PlotLabelColumn - 1));
        for (double x; numbers >> x;) r.numbers.push_back(x);
        records.push_back(r);
    }
    return records;
}

// The long pile of tests/data/pile in the units of its file, loaded by H in cases 1 (free
// head) and 3 (fixed head).
struct Long_Pile_Run {
    const char* file;
    int units;
    double diameter, modulus, subgrade, shear;

    double EI() const { return modulus * std::numbers::pi * std::pow(diameter, 4) / 64.0; }
    double Kb() const { return subgrade * diameter; }
    double Beta() const { return std::pow(Kb() / (4.0 * EI()), 0.25); }  // (k b / 4 EI)^(1/4)
};

const Long_Pile_Run k_LongPileRuns[] = {
    {"long_elastic_pile_us.dat", 1, 24.0, 4.0e6, 100.0, 10000.0},
    {"long_elastic_pile_si.dat", 2, 0.6096, 27579029.172672, 27144.713752631, 44.482216152605},
};

constexpr int k_Cases = 6, k_Nodes = 101;

// Line 9 gives the counts; Line 10 carries every node of every case in order, and Line 13
// of each case repeats its head deflection and the largest moment and shear of its nodes.
TEST(ResultsPlot, Lines9To13CarryEveryCaseAndAgreeWithTheClosedForm) {
    for (const Long_Pile_Run& r : k_LongPileRuns) {
        SCOPED_TRACE(r.file);
        const Vod_Run run = Run_Vod(Read_File(std::string(QUARN_TEST_DATA) + "/pile/" + r.file));
        ASSERT_EQ(run.status, 0);
        const std::vector<Plot_Record> line9 = Records(run.plot, "Line 9:");
        ASSERT_EQ(line9.size(), 1u);
        EXPECT_EQ(line9[0].numbers, (std::vector<double>{k_Cases, k_Nodes, static_cast<double>(r.units)}));
        const std::vector<Plot_Record> line10 = Records(run.plot, "Line 10(");
        const std::vector<Plot_Record> line13 = Records(run.plot, "Line 13:");
        ASSERT_EQ(line10.size(), static_cast<std::size_t>(k_Cases * k_Nodes));
        ASSERT_EQ(line13.size(), static_cast<std::size_t>(k_Cases));
        for (int c = 0; c < k_Cases; ++c) {
            SCOPED_TRACE("case " + std::to_string(c + 1));
            double max_moment = 0.0, max_shear = 0.0;
            for (int i = 0; i < k_Nodes; ++i) {
                const Plot_Record& node = line10[static_cast<std::size_t>(c * k_Nodes + i)];
                char label[16];
                std::snprintf(label, sizeof label, "Line 10(%3d)", i + 1);
                EXPECT_EQ(node.label.substr(0, 12), label);
                ASSERT_EQ(node.numbers.size(), 6u);
                if (std::fabs(node.numbers[2]) > std::fabs(max_moment)) max_moment = node.numbers[2];
                if (std::fabs(node.numbers[3]) > std::fabs(max_shear)) max_shear = node.numbers[3];
            }
            const std::vector<double>& s = line13[static_cast<std::size_t>(c)].numbers;
            ASSERT_EQ(s.size(), 5u);
            EXPECT_EQ(s[1], line10[static_cast<std::size_t>(c * k_Nodes)].numbers[1]);
            EXPECT_EQ(s[2], max_moment);
            EXPECT_EQ(s[3], max_shear);
        }
        const double b = r.Beta(), h = r.shear, kb = r.Kb();
        const std::vector<double>& free_head = line13[0].numbers;
        const double y0 = 2.0 * h * b / kb;
        EXPECT_NEAR(free_head[0], h, 1e-6 * h);
        EXPECT_NEAR(free_head[1], y0, 0.01 * y0);
        EXPECT_NEAR(free_head[2], 0.3224 * h / b, 0.01 * 0.3224 * h / b);
        EXPECT_NEAR(free_head[3], h, 0.01 * h);
        for (int i = 0; i < k_Nodes; ++i) {
            const std::vector<double>& node = line10[static_cast<std::size_t>(i)].numbers;
            const double x = b * node[0];
            EXPECT_NEAR(node[1], y0 * std::exp(-x) * std::cos(x), 0.01 * y0) << "node " << i + 1;
        }
        const std::vector<double>& fixed_head = line13[2].numbers;
        EXPECT_NEAR(fixed_head[1], h * b / kb, 0.01 * h * b / kb);
        EXPECT_NEAR(line10[static_cast<std::size_t>(2 * k_Nodes)].numbers[2], -h / (2.0 * b), 0.01 * h / (2.0 * b));
    }
}

}  // namespace
}  // namespace quarn_test
