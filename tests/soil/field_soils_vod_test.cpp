// Loess, Piedmont residual soil, liquefied and hybrid liquefied sand and cemented silt
// through VOD: a 36 in elastic shaft through all five in US and SI units, and one shaft
// per criterion, each converging in equilibrium with its output verified.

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

// The run converged, ended normally and verified its output; the soil reactions balance
// the head shear within 1%.
void Expect_Converged_In_Equilibrium(const Vod_Run& run, double head_shear) {
    Expect_Converged_And_Verified(run);
    EXPECT_NEAR(Solved_Soil_Reactions().force, head_shear, 0.01 * head_shear);
}

// Liquefied sand, hybrid liquefied sand, loess, cemented silt and Piedmont residual soil
// from the top down: the SI run gives the US head deflection to 6 significant figures.
TEST(FieldSoilsThroughVod, FiveCriteriaGiveTheSameResponseInUSAndSIUnits) {
    constexpr double k_HeadShearUS = 20000.0, k_MetresPerInch = 0.0254;
    const Vod_Run us = Run_Vod(Soil_Data("field_soils_us.dat"));
    Expect_Converged_In_Equilibrium(us, k_HeadShearUS);
    const double y_us = Pile_Nodes.y_Node(1);
    const Vod_Run si = Run_Vod(Soil_Data("field_soils_si.dat"));
    Expect_Converged_In_Equilibrium(si, k_HeadShearUS * 0.0044482216152605);
    const double y_si = Pile_Nodes.y_Node(1);
    EXPECT_GT(y_us, 0.0);
    EXPECT_NEAR(y_si / k_MetresPerInch, y_us, 5e-6 * y_us);
}

// The US input with its soil layers replaced by layers (the lines after the count).
std::string With_Layers(int count, const std::string& layers) {
    std::string in = Soil_Data("field_soils_us.dat");
    const std::size_t start = in.find("SOIL LAYERS\n"), end = in.find("PILE BATTER AND SLOPE");
    return in.substr(0, start) + "SOIL LAYERS\n" + std::to_string(count) + "\n" + layers + in.substr(end);
}

// The same shaft with one criterion's layer over Piedmont residual soil (or Piedmont soil
// alone): every run converges in equilibrium and verifies its output.
TEST(FieldSoilsThroughVod, EachCriterionConvergesInEquilibrium) {
    const std::string piedmont = "12 18.0 60.0\n62.0 1 30.0 0.0 0.0 0.0\n62.0 1 40.0 0.0 0.0 0.0\n";
    const struct {
        const char* name;
        std::string layers;
    } k_Runs[] = {
        {"liquefied sand", "8 0.0 18.0\n52.0\n52.0\n" + piedmont},
        {"hybrid liquefied sand", "9 0.0 18.0\n55.0 10.0 0.0 0.0\n55.0 12.0 0.0 0.0\n" + piedmont},
        {"loess", "14 0.0 18.0\n58.0 400.0\n58.0 600.0\n" + piedmont},
        {"cemented silt", "15 0.0 18.0\n60.0 300.0 32.0 0.01 100.0\n60.0 400.0 32.0 0.01 100.0\n" + piedmont},
        {"cemented silt without cohesion at its top, the ground surface",
         "15 0.0 18.0\n60.0 0.0 32.0 0.01 100.0\n60.0 400.0 32.0 0.01 100.0\n" + piedmont},
        {"Piedmont residual soil", "12 0.0 60.0\n62.0 1 30.0 0.0 0.0 0.0\n62.0 1 40.0 0.0 0.0 0.0\n"},
    };
    for (const auto& r : k_Runs) {
        SCOPED_TRACE(r.name);
        const int count = r.layers.find("\n12 18.0") == std::string::npos ? 1 : 2;
        Expect_Converged_In_Equilibrium(Run_Vod(With_Layers(count, r.layers)), 20000.0);
    }
}

// The example of these soils: a reinforced shaft under cyclic loading, three load cases,
// each converging with its output verified and a p-y curve printed in each of the five layers.
TEST(FieldSoilsThroughVod, ExampleRunsNormally) {
    const Vod_Run run = Run_Vod(Read_File(std::string(QUARN_EXAMPLES) + "/field_soils_si.dat"));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(std::count(run.report.begin(), run.report.end(),
                         "Output Verification: Computed forces and moments are within specified convergence limits."),
              3);
    for (const char* heading : {"p-y Curve Computed Using Liquefied Sand Criteria",
                                "p-y Curve Computed Using the Hybrid Model for Liquefied Sand", "p-y Curve for Loess",
                                "p-y Curve Computed Using the Cyclic Criteria for Cemented Silt",
                                "p-y Curve Computed Using the Piedmont Residual Soil Criteria"})
        EXPECT_TRUE(Has_Line(run.report, heading)) << heading;
}

// A static run (no load cycles) in loess alone resists as with one cycle: its head
// deflects as much as under two cycles of cyclic loading in loess whose cone resistance is
// larger by the factor 1 + 0.24 ln 2 of two cycles.
TEST(FieldSoilsThroughVod, StaticLoessResistsAsOneCycle) {
    const Vod_Run run = Run_Vod(With_Layers(1, "14 0.0 60.0\n58.0 400.0\n58.0 600.0\n"));
    Expect_Converged_In_Equilibrium(run, 20000.0);
    const double y_static = Pile_Nodes.y_Node(1);
    const double f = 1.0 + 0.24 * std::log(2.0);
    std::string cyclic = With_Layers(1, "14 0.0 60.0\n58.0 " + std::to_string(400.0 * f) + "\n58.0 " +
                                            std::to_string(600.0 * f) + "\n");
    cyclic.replace(cyclic.find("Loading STATIC"), 14, "Loading CYCLIC\n2.0");
    ASSERT_EQ(Run_Vod(cyclic).status, 0);
    EXPECT_GT(y_static, 0.0);
    EXPECT_NEAR(Pile_Nodes.y_Node(1), y_static, 1e-5 * y_static);
}

}  // namespace
}  // namespace quarn_test
