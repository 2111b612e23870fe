// Node bending stiffness from the section tables: a reinforced shaft cracks where the
// moment is large and stays at its initial stiffness where it is small.

#include <algorithm>
#include <cmath>
#include <sstream>

#include <gtest/gtest.h>

#include "vod_run.h"

namespace quarn_test {
namespace {

struct Node_Record {
    double depth, y, moment, shear, p, ei;
};

// Plot Line 10 records of the load case with the largest moment, in node order.
std::vector<Node_Record> Most_Loaded_Case_Nodes(const std::vector<std::string>& plot) {
    std::vector<std::vector<Node_Record>> cases;
    for (const std::string& line : plot) {
        if (line.find("Line 10(") == std::string::npos) continue;
        if (line.find("Line 10(  1)") != std::string::npos) cases.emplace_back();
        std::istringstream in(line.substr(0, 90));
        Node_Record r{};
        in >> r.depth >> r.y >> r.moment >> r.shear >> r.p >> r.ei;
        cases.back().push_back(r);
    }
    auto peak = [](const std::vector<Node_Record>& c) {
        double m = 0;
        for (const Node_Record& r : c) m = std::max(m, std::fabs(r.moment));
        return m;
    };
    std::vector<Node_Record> most;
    for (const auto& c : cases)
        if (most.empty() || peak(c) > peak(most)) most = c;
    return most;
}

TEST(NodeBendingStiffness, CrackedWhereTheMomentIsLarge) {
    const Vod_Run run = Run_Vod(Read_File(std::string(QUARN_EXAMPLES) + "/shaft_rebar_si.dat"));
    ASSERT_EQ(run.status, 0);
    const std::vector<Node_Record> nodes = Most_Loaded_Case_Nodes(run.plot);
    ASSERT_GT(nodes.size(), 10u);
    std::size_t at_max = 0;
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (std::fabs(nodes[i].moment) > std::fabs(nodes[at_max].moment)) at_max = i;
    const double initial = nodes.front().ei;  // the head carries no moment: uncracked
    EXPECT_LT(nodes[at_max].ei, 0.9 * initial);
    EXPECT_DOUBLE_EQ(nodes.back().ei, initial);  // the tip has no curvature
    // Stiffness never rises above the initial value, and falls as the moment grows
    // along the upper part of the shaft.
    for (const Node_Record& r : nodes) EXPECT_LE(r.ei, initial * (1 + 1e-12));
    for (std::size_t i = 1; i <= at_max; ++i) {
        if (std::fabs(nodes[i].moment) > std::fabs(nodes[i - 1].moment)) {
            EXPECT_LE(nodes[i].ei, nodes[i - 1].ei * (1 + 1e-9)) << "node " << i + 1;
        }
    }
}

}  // namespace
}  // namespace quarn_test
