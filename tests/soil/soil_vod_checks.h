// Checks of VOD runs on the soil test inputs: the input files of tests/data/soil, a run
// that converged with its output verified, and the soil reactions of the solved case.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model.h"
#include "vod_run.h"

namespace quarn_test {

// The text of the input file of tests/data/soil.
inline std::string Soil_Data(const std::string& name) {
    return Read_File(std::string(QUARN_TEST_DATA) + "/soil/" + name);
}

inline bool Has_Line(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The run ended normally after load case 1 converged, and it verified its output.
inline void Expect_Converged_And_Verified(const Vod_Run& run) {
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(Has_Line(run.messages, "The convergence criteria have been met for load case 1"));
    EXPECT_TRUE(Has_Line(run.messages, "The analysis ended normally. "));
    EXPECT_TRUE(Has_Line(run.report,
                         "Output Verification: Computed forces and moments are within specified convergence limits."));
}

struct Soil_Reactions {
    double force;   // sum of the soil reactions (lb; kN)
    double moment;  // their moment about the head (in-lb; kN-m)
};

// The soil reactions p = Es y of the solved case left in the model, over the nodes as
// trapezoids; every node's modulus is expected non-negative.
inline Soil_Reactions Solved_Soil_Reactions() {
    using namespace quarn;
    const int n = Pile_Nodes.n_Nodes;
    const double h = Pile_Nodes.h_NodeSpacing;
    Soil_Reactions r{0.0, 0.0};
    for (int i = 1; i <= n; ++i) {
        EXPECT_GE(Pile_Nodes.Es_Node(i), 0.0) << "node " << i;
        const double p = Pile_Nodes.Es_Node(i) * Pile_Nodes.y_Node(i) * ((i == 1 || i == n) ? h / 2.0 : h);
        r.force += p;
        r.moment += p * Pile_Nodes.X_Node(i);
    }
    return r;
}

}  // namespace quarn_test
