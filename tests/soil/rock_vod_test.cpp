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
#include "soil_vod_checks.h"
#include "vod_run.h"

namespace quarn_test {
namespace {

using namespace quarn;

// The run converged, ended normally and passed the output verification, and the soil
// reactions balance the head shear and, about the head, its zero moment within 1 %.
// Returns the head deflection. (in; m)
double Checked_Run(const std::string& file, double head_shear) {
    SCOPED_TRACE(file);
    Expect_Converged_And_Verified(Run_Vod(Soil_Data(file)));
    const Soil_Reactions r = Solved_Soil_Reactions();
    EXPECT_NEAR(r.force, head_shear, 0.01 * head_shear);
    EXPECT_NEAR(r.moment, 0.0, 0.01 * head_shear * Pile_Nodes.X_Node(Pile_Nodes.n_Nodes) / 10.0);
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

// The number of plot records whose label, from column 105, is label.
long Records_Labelled(const std::vector<std::string>& plot, const std::string& label) {
    return std::count_if(plot.begin(), plot.end(),
                         [&](const std::string& l) { return l.size() > 104 && l.substr(104) == label; });
}

// The p-y curves printed in the rock through the run: the block's heading in the report
// and plot Line 7 with the output depth's number.
TEST(RockThroughVod, CurvesPrintedInRock) {
    const Vod_Run shaft = Run_Vod(Soil_Data("shaft_weak_rock_us.dat"));
    EXPECT_TRUE(Has_Line(shaft.report, "p-y Curve Computed Using Weak Rock Criteria"));
    EXPECT_EQ(Records_Labelled(shaft.plot, "Line 7:  Weak rock p-y curve depth (in), no. p-y points on curve no. 2"), 1);
    const Vod_Run pipe = Run_Vod(Soil_Data("pipe_massive_rock_si.dat"));
    EXPECT_TRUE(Has_Line(pipe.report, "p-y Curve Computed Using the Criteria for Massive Rock by Liang, et al., 2009"));
    EXPECT_TRUE(Has_Line(pipe.report, "   The rock type is (sedimentary) sandstones, Hoek-Brown Material Constant mi = 17"));
    EXPECT_EQ(Records_Labelled(pipe.plot, "Line 7:  Massive rock p-y curve depth (m), no. p-y points on curve no. 1"), 1);
}

}  // namespace
}  // namespace quarn_test
