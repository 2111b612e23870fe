// Rock criteria through VOD on input files: a drilled shaft socketed from soft clay into
// weak rock and a steel pipe in API sand over massive rock, each given in US and SI units.
// Each run converges, its soil reactions balance the head shear, it passes the output
// verification, and the SI run gives the US head deflection.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/load_case_results.h"
#include "engine/model.h"
#include "engine/node_results.h"
#include "vod_run.h"

namespace quarn_test {
namespace {

using namespace quarn;

std::string Data(const std::string& name) { return Read_File(std::string(QUARN_TEST_DATA) + "/soil/" + name); }

bool Has_Line(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The run converged and ended normally, passed the output verification, and the soil
// reactions p = Es y (trapezoids over the nodes) balance the head shear and, about the
// head, its zero moment within 1 %. Returns the head deflection. (in; m)
double Checked_Run(const std::string& file, double head_shear) {
    SCOPED_TRACE(file);
    const Vod_Run run = Run_Vod(Data(file));
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(Has_Line(run.messages, "The convergence criteria have been met for load case 1"));
    EXPECT_TRUE(Has_Line(run.messages, "The analysis ended normally. "));
    EXPECT_TRUE(Has_Line(run.report, "Output Verification: Computed forces and moments are within specified convergence limits."));
    const int n = Pile_Nodes.n_Nodes;
    const double h = Pile_Nodes.h_NodeSpacing;
    double force = 0.0, moment = 0.0;
    for (int i = 1; i <= n; ++i) {
        EXPECT_GE(Pile_Nodes.Es_Node(i), 0.0) << "node " << i;
        const double p = Pile_Nodes.Es_Node(i) * Pile_Nodes.y_Node(i) * ((i == 1 || i == n) ? h / 2.0 : h);
        force += p;
        moment += p * Pile_Nodes.X_Node(i);
    }
    EXPECT_NEAR(force, head_shear, 0.01 * head_shear);
    EXPECT_NEAR(moment, 0.0, 0.01 * head_shear * Pile_Nodes.X_Node(n) / 10.0);
    return Pile_Nodes.y_Node(1);
}

constexpr double k_MetresPerInch = 0.0254, k_KNPerLb = 0.0044482216152605;

// The weak rock exponent 1.333 of y_A is not 4/3: the two runs agree within 1e-3.
TEST(RockThroughVod, DrilledShaftSocketedFromSoftClayIntoWeakRock) {
    const double us = Checked_Run("shaft_weak_rock_us.dat", 150000.0);
    const double si = Checked_Run("shaft_weak_rock_si.dat", 150000.0 * k_KNPerLb);
    EXPECT_GT(us, 0.0);
    EXPECT_NEAR(si / k_MetresPerInch, us, 1e-3 * us);
}

// Massive rock gives the same head deflection in both unit systems to 6 figures.
TEST(RockThroughVod, SteelPipeInSandOverMassiveRock) {
    const double us = Checked_Run("pipe_massive_rock_us.dat", 60000.0);
    const double si = Checked_Run("pipe_massive_rock_si.dat", 60000.0 * k_KNPerLb);
    EXPECT_GT(us, 0.0);
    EXPECT_NEAR(si / k_MetresPerInch, us, 5e-6 * us);
}

// The p-y curves printed in the rock through the run: the block's heading in the report
// and plot Line 7 with the output depth's number.
TEST(RockThroughVod, CurvesPrintedInRock) {
    const Vod_Run shaft = Run_Vod(Data("shaft_weak_rock_us.dat"));
    EXPECT_TRUE(Has_Line(shaft.report, "p-y Curve Computed Using Weak Rock Criteria"));
    EXPECT_EQ(std::count_if(shaft.plot.begin(), shaft.plot.end(),
                            [](const std::string& l) {
                                return l.size() > 104 &&
                                       l.substr(104) == "Line 7:  Weak rock p-y curve depth (in), no. p-y points on curve no. 2";
                            }),
              1);
    const Vod_Run pipe = Run_Vod(Data("pipe_massive_rock_si.dat"));
    EXPECT_TRUE(Has_Line(pipe.report, "p-y Curve Computed Using the Criteria for Massive Rock by Liang, et al., 2009"));
    EXPECT_TRUE(Has_Line(pipe.report, "   The rock type is (sedimentary) sandstones, Hoek-Brown Material Constant mi = 17"));
    EXPECT_EQ(std::count_if(pipe.plot.begin(), pipe.plot.end(),
                            [](const std::string& l) {
                                return l.size() > 104 &&
                                       l.substr(104) == "Line 7:  Massive rock p-y curve depth (m), no. p-y points on curve no. 1";
                            }),
              1);
}

}  // namespace
}  // namespace quarn_test
