// Soil criteria through VOD on input files: a layered profile in US and SI units, a
// drilled shaft in soft clay that converges and is in equilibrium, and API sand whose
// curves follow their nodes' depths; static stiff clay with free water printing one
// curve in US and SI units; soft clay without cohesion at the top of its layer; user-input
// curves over cemented silt without cohesion at the interface.

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/load_case_results.h"
#include "engine/model.h"
#include "engine/node_results.h"
#include "engine/unit_constants.h"
#include "print_pass_model.h"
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

// The plot records 8 of a run's printed curves: y and p of each point.
std::vector<std::vector<double>> Printed_Points(const Vod_Run& run) {
    std::vector<std::vector<double>> points;
    for (const std::string& record : run.plot)
        if (record.find("Line 8(") != std::string::npos) points.push_back(Plot_Numbers(record, 2));
    return points;
}

// Static stiff clay with free water printed at 10 ft in a 24 in pile: point 13 lies at
// 6 As y50, the end of the dip branch, and takes that branch in both unit systems, so the
// SI curve is the US curve to 1e-6 at every point.
TEST(SoilThroughVod, StaticStiffClayWithFreeWaterPrintsOneCurveInUSAndSIUnits) {
    const Vod_Run us = Run_Vod(Soil_Data("stiff_clay_water_us.dat"));
    ASSERT_EQ(us.status, 0);
    const Vod_Run si = Run_Vod(Soil_Data("stiff_clay_water_si.dat"));
    ASSERT_EQ(si.status, 0);
    const std::vector<std::vector<double>> u = Printed_Points(us), s = Printed_Points(si);
    ASSERT_EQ(u.size(), 17u);
    ASSERT_EQ(s.size(), 17u);
    for (std::size_t k = 0; k < u.size(); ++k) {
        EXPECT_NEAR(s[k][0] / k_MetresPerInch, u[k][0], 1e-6 * u[k][0]) << "point " << k + 1 << " y";
        EXPECT_NEAR(s[k][1] / k_KNPerMPerLbPerIn, u[k][1], 1e-6 * u[k][1]) << "point " << k + 1 << " p";
    }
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

// The lines that contain tag, in order.
std::vector<std::string> Lines_With(const std::vector<std::string>& lines, const std::string& tag) {
    std::vector<std::string> out;
    for (const std::string& line : lines)
        if (line.find(tag) != std::string::npos) out.push_back(line);
    return out;
}

// Two layers of API sand whose unit weight and friction angle vary with depth, around a
// shaft of 36 in over 30 in, with printed curves between the nodes and the pile-length study
// on the 40 ft shaft: each printed curve reads the pile and the soil at its own depth (hand
// values), and the trial on the pile shortened to 38 ft gives, to the last digit, the first
// row of a run on a 38 ft shaft.
TEST(SoilThroughVod, APISandCurvesFollowTheDepthsOfPrintedCurvesAndShortenedPiles) {
    const std::string input = Soil_Data("api_sand_us.dat");
    const Vod_Run full = Run_Vod(input);
    Expect_Converged_And_Verified(full);
    // Layer 1 (0 to 10 ft): 50 to 60 pcf, 30 to 31 degrees; layer 2 (10 to 50 ft): 62 pcf,
    // 32 to 34 degrees. At 5.3 ft: (50 + 55.3) / 2 = 52.65 pcf and 30.53 degrees; at 17.7 ft:
    // (10 x 55 + 7.7 x 62) / 17.7 = 58.045 pcf and 32 + 2 x 7.7 / 40 = 32.385 degrees; at
    // 25.3 ft, below the 20 ft of the 36 in section: (550 + 15.3 x 62) / 25.3 = 59.233 pcf
    // and 32.765 degrees.
    const std::string depth = "Depth of p-y curve below pile head                     =       ";
    const std::string diameter = "Pile diameter                                          =       ";
    const std::string gamma = "Average effective unit weight                          =       ";
    const std::string phi = "Angle of friction                                      =       ";
    const std::tuple<const char*, const char*, const char*, const char*> curves[] = {
        {" 5.300", "36.000", "52.650", "30.530"}, {"17.700", "36.000", "58.045", "32.385"},
        {"25.300", "30.000", "59.233", "32.765"}};
    for (const auto& [z, b, g, f] : curves) {
        const std::vector<std::string> block = Lines_From(full.report, depth + z + " ft", 9);
        ASSERT_EQ(block.size(), 9u) << z;
        EXPECT_EQ(block[3], diameter + b + " in");
        EXPECT_EQ(block[4], gamma + g + " pcf");
        EXPECT_EQ(block[8], phi + f + " degrees");
    }
    std::string shorter = input;
    const std::string second_section = "\n11\n20.00\n";
    ASSERT_EQ(shorter.find(second_section), shorter.rfind(second_section));
    shorter.replace(shorter.find(second_section), second_section.size(), "\n11\n18.00\n");
    const Vod_Run cut = Run_Vod(shorter);
    Expect_Converged_And_Verified(cut);
    const std::string rule = "------------  ------------  ------------  ------------";
    const std::vector<std::string> full_rows = Lines_From(full.report, rule, 3), cut_rows = Lines_From(cut.report, rule, 2);
    ASSERT_EQ(full_rows.size(), 3u);
    ASSERT_EQ(cut_rows.size(), 2u);
    EXPECT_EQ(full_rows[2].substr(0, 15), "   38.00000    ");
    EXPECT_EQ(full_rows[2], cut_rows[1]);
    const std::string line_12 = "Line 12: pile length (in)";
    const std::vector<std::string> full_12 = Lines_With(full.plot, line_12), cut_12 = Lines_With(cut.plot, line_12);
    ASSERT_GE(full_12.size(), 2u);
    ASSERT_GE(cut_12.size(), 1u);
    EXPECT_EQ(full_12[1], cut_12[0]);
}

// Soft clay with and without an input J, without cohesion at its top below 12 ft of sand:
// the bearing factor of the curve printed there is unbounded, and its static resistance
// for flat ground is the limit gamma' x b = (57.6 / 1728 pci) 144 in 36 in = 172.8 lb/in;
// the flow resistance 9 c b = 0 caps the curve's own, which is then 0.
TEST(SoilThroughVod, SoftClayWithoutCohesionAtItsTopPrintsTheLimitOfItsStaticResistance) {
    const std::string sand = "6 0.0 12.0\n57.6 32.0 60.0\n57.6 34.0 60.0\n";
    const struct {
        const char* name;
        std::string clay;
        const char* line;
        const char* pu;  // the curve's ultimate resistance
    } rows[] = {
        {"soft clay", "1 12.0 60.0\n57.6 0.0 0.01\n57.6 1200.0 0.01\n",
         "Static pu_s for flat ground                            =      172.800 lb/in",
         "Positive-y, static pu                                  =        0.000 lb/in"},
        {"soft clay with J", "2 12.0 60.0\n57.6 0.0 0.01 0.5\n57.6 1200.0 0.01 0.5\n",
         "pu_s                                                   =      172.800 lb/in",
         "pu_static                                              =        0.000 lb/in"},
    };
    std::string input = Soil_Data("field_soils_us.dat");
    const std::size_t from = input.find("SOIL LAYERS\n"), to = input.find("PILE BATTER AND SLOPE\n");
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const Vod_Run run = Run_Vod(input.substr(0, from) + "SOIL LAYERS\n2\n" + sand + r.clay + input.substr(to));
        Expect_Converged_And_Verified(run);
        const std::vector<std::string> block =
            Lines_From(run.report, "Depth of p-y curve below pile head                     =       12.000 ft", 23);
        ASSERT_EQ(block.size(), 23u);
        EXPECT_TRUE(Has_Line(block, "Undrained cohesion                                     =        0.000 psf"));
        EXPECT_TRUE(Has_Line(block, r.line));
        EXPECT_TRUE(Has_Line(block, r.pu));
    }
}

// User-input curves from 0 to 3 m over cemented silt whose cohesion is 0 at its top, with
// a node on the interface: the user layer has no strength of its own there, so the
// strength is the silt's 0 and the run ends normally, its soil reactions balancing the
// head shear (within 1%). It equals, line for line, the run of a silt with 1e-6 kPa at its
// top (cohesive there, the silt's own value taken as before), but for the echo of that
// value. The user layer's integral is its mean last resistance times its thickness,
// (40 + 60) / 2 kN/m x 3 m = 150 kN.
TEST(SoilThroughVod, UserCurvesOverCementedSiltWithoutCohesionAtTheInterface) {
    const std::string input = Soil_Data("user_py_over_silt_si.dat");
    const Vod_Run run = Run_Vod(input);
    Expect_Converged_And_Verified(run);
    constexpr double k_HeadShear = 133.446648457815;  // kN
    EXPECT_NEAR(Solved_Soil_Reactions().force, k_HeadShear, 0.01 * k_HeadShear);
    const std::vector<std::string> layering = {
        "-----  ----------  ----------  ----------  ----------  ----------  ----------",
        "  1          0.00        0.00      N.A.        No            0.00    150.0000",
        "  2        3.0000      1.2984      No          No        150.0000      N.A.  "};
    EXPECT_EQ(Lines_From(run.report, layering[0], layering.size()), layering);
    const Vod_Run cohesive = Run_Vod(Replaced(input, "9.4 0.0 32.0", "9.4 0.000001 32.0"));
    ASSERT_EQ(cohesive.status, 0);
    EXPECT_EQ(cohesive.plot, run.plot);
    const std::vector<std::string> a = Without_Date_Time(run.report), b = Without_Date_Time(cohesive.report);
    ASSERT_EQ(a.size(), b.size());
    std::vector<std::pair<std::string, std::string>> differing;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) differing.emplace_back(a[i], b[i]);
    const std::vector<std::pair<std::string, std::string>> echo = {
        {"   Undrained cohesion at top of layer                  =       0.0000 kPa",
         "   Undrained cohesion at top of layer                  =   1.0000E-06 kPa"},
        {"  2          Cemented             3.0000       9.4000         0.00      32.0000      0.01000       27000.   ",
         "  2          Cemented             3.0000       9.4000     1.00E-06      32.0000      0.01000       27000.   "}};
    EXPECT_EQ(differing, echo);
}

}  // namespace
}  // namespace quarn_test
