// Soil criteria through VOD on input files: a layered profile in US and SI units, and a
// drilled shaft in soft clay that converges and is in equilibrium.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/load_case_results.h"
#include "engine/model.h"
#include "engine/node_results.h"
#include "soil_vod_checks.h"
#include "vod_run.h"

namespace quarn_test {
namespace {

using namespace quarn;

struct Head_Response {
    double deflection;  // head deflection (in; m)
    double max_moment;  // largest bending moment magnitude along the pile (in-lb; kN-m)
};

// The solved case left in the model by the run: head deflection and largest moment.
Head_Response Solved_Response() {
    double m = 0.0;
    for (int i = 1; i <= Pile_Nodes.n_Nodes; ++i) {
        Compute_Node_Results(i);
        m = std::max(m, std::fabs(Pile_Nodes.Node_Moment(i)));
    }
    return {Pile_Nodes.y_Node(1), m};
}

// Soft clay over sand over stiff clay without free water, with the layering correction:
// the SI run gives the US head deflection and maximum moment to 6 significant figures.
TEST(SoilThroughVod, LayeredProfileGivesTheSameResponseInUSAndSIUnits) {
    const Vod_Run us = Run_Vod(Soil_Data("layered_us.dat"));
    ASSERT_EQ(us.status, 0);
    const Head_Response r_us = Solved_Response();
    const Vod_Run si = Run_Vod(Soil_Data("layered_si.dat"));
    ASSERT_EQ(si.status, 0);
    const Head_Response r_si = Solved_Response();
    constexpr double k_MetresPerInch = 0.0254, k_KNmPerInLb = 0.0044482216152605 * 0.0254;
    EXPECT_GT(r_us.deflection, 0.0);
    EXPECT_NEAR(r_si.deflection / k_MetresPerInch, r_us.deflection, 5e-6 * r_us.deflection);
    EXPECT_NEAR(r_si.max_moment / k_KNmPerInLb, r_us.max_moment, 5e-6 * r_us.max_moment);
}

// A 36 in drilled shaft in soft clay under 50000 lb and 1e6 in-lb at its free head: the run
// converges and ends normally, and the soil reactions p = Es y balance the head shear and
// moment (trapezoids over the nodes, within 1%).
TEST(SoilThroughVod, DrilledShaftInSoftClayConvergesInEquilibrium) {
    const Vod_Run run = Run_Vod(Soil_Data("shaft_soft_clay_us.dat"));
    ASSERT_EQ(run.status, 0);
    EXPECT_NE(std::find(run.messages.begin(), run.messages.end(), "The convergence criteria have been met for load case 1"),
              run.messages.end());
    EXPECT_EQ(run.messages[run.messages.size() - 4], "The analysis ended normally. ");
    EXPECT_NE(std::find(run.report.begin(), run.report.end(),
                        "Output Verification: Computed forces and moments are within specified convergence limits."),
              run.report.end());
    constexpr double k_HeadShear = 50000.0, k_HeadMoment = 1.0e6;
    Compute_Node_Results(1);
    EXPECT_NEAR(Load_Case_Results.Cur_Shear, k_HeadShear, 0.01 * k_HeadShear);
    EXPECT_NEAR(Load_Case_Results.Cur_Moment, k_HeadMoment, 0.01 * k_HeadMoment);
    const Soil_Reactions r = Solved_Soil_Reactions();
    EXPECT_NEAR(r.force, k_HeadShear, 0.01 * k_HeadShear);
    EXPECT_NEAR(r.moment, -k_HeadMoment,
                0.01 * (k_HeadMoment + k_HeadShear * Pile_Nodes.X_Node(Pile_Nodes.n_Nodes) / 10.0));
}

}  // namespace
}  // namespace quarn_test
