// Factored loads of LRFD combinations from load groups, by hand: the head loads, the
// batter transform, the thrust list and its indices, the report blocks; and the
// distributed loads of the groups at the nodes.

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "echo/echo_fixture.h"
#include "engine/codes.h"
#include "engine/distributed_load.h"
#include "engine/lrfd_distributed_loads.h"
#include "engine/lrfd_loads.h"
#include "engine/model.h"
#include "engine/report_primitives.h"
#include "support/channel_capture.h"
#include "vod_run.h"

namespace quarn_test {
namespace {

using namespace quarn;

struct Group {
    int type;
    double h, m, p;
    std::vector<std::pair<double, double>> points;  // depth (ft; m), load
};

// A cleared model of the unit system with the groups and, per combination, its factors
// by load type (the others 0) and its name.
void Fill_Groups(int units, const std::vector<Group>& groups,
                 const std::vector<std::vector<std::pair<int, double>>>& combos) {
    Clear_Model();
    Set_Unit_Labels(units);
    Run_Options.IUNITS = units;
    Run_Options.b_UseLRFD = true;
    LRFD_Load_Groups_Data& lg = LRFD_Load_Groups;
    lg.n_LoadGroups = static_cast<int>(groups.size());
    for (int g = 1; g <= lg.n_LoadGroups; ++g) {
        const Group& x = groups[static_cast<std::size_t>(g - 1)];
        lg.LG_Type(g) = x.type;
        lg.LG_HMP(g, 1) = x.h, lg.LG_HMP(g, 2) = x.m, lg.LG_HMP(g, 3) = x.p;
        lg.LG_nDistPts(g) = static_cast<int>(x.points.size());
        for (int j = 1; j <= lg.LG_nDistPts(g); ++j) {
            lg.LG_DistLoad(j, g, 1) = x.points[static_cast<std::size_t>(j - 1)].first;
            lg.LG_DistLoad(j, g, 2) = x.points[static_cast<std::size_t>(j - 1)].second;
        }
    }
    LRFD_Combinations_Data& lc = LRFD_Combinations;
    lc.n_Combos = static_cast<int>(combos.size());
    for (int c = 1; c <= lc.n_Combos; ++c) {
        for (auto [t, f] : combos[static_cast<std::size_t>(c - 1)]) lc.ComboFactors(t, c) = f;
        lc.ComboMRf(c) = 0.9;
        lc.ComboVRf(c) = 0.75;
        lc.ComboName(c).Set("Combination " + std::to_string(c));
    }
}

// Dead load 100 lb, 20 in-lb, 1500 lb and live load 80 lb, 10 in-lb, 400 lb; combination 1
// is 1.25 DL + 1.75 LL, combination 2 is 0.9 DL + 0.5 LL.
void Fill_Two_Groups_Two_Combinations() {
    Fill_Groups(k_USCS, {{1, 100.0, 20.0, 1500.0, {}}, {2, 80.0, 10.0, 400.0, {}}},
                {{{1, 1.25}, {2, 1.75}}, {{1, 0.9}, {2, 0.5}}});
}

TEST(LRFDFactoredLoads, TwoGroupsTwoCombinationsByHand) {
    Channel_Capture capture;
    Fill_Two_Groups_Two_Combinations();
    Compute_LRFD_Factored_Loads();
    const LRFD_Combinations_Data& lc = LRFD_Combinations;
    const double h[] = {1.25 * 100 + 1.75 * 80, 0.9 * 100 + 0.5 * 80};
    const double m[] = {1.25 * 20 + 1.75 * 10, 0.9 * 20 + 0.5 * 10};
    const double p[] = {1.25 * 1500 + 1.75 * 400, 0.9 * 1500 + 0.5 * 400};
    for (int c = 1; c <= 2; ++c) {
        EXPECT_DOUBLE_EQ(lc.ComboH(c), h[c - 1]) << c;
        EXPECT_DOUBLE_EQ(lc.ComboM(c), m[c - 1]) << c;
        EXPECT_DOUBLE_EQ(lc.ComboP(c), p[c - 1]) << c;
    }
    // The thrusts ascend in kips; each combination points at its own.
    EXPECT_EQ(MPhi_Tables.n_Thrusts, 2);
    EXPECT_DOUBLE_EQ(MPhi_Tables.ThrustList(1), 1.55);
    EXPECT_DOUBLE_EQ(MPhi_Tables.ThrustList(2), 2.575);
    EXPECT_EQ(lc.ComboThrustIndex(1), 2);
    EXPECT_EQ(lc.ComboThrustIndex(2), 1);
    const Lines report = capture.Report();
    const std::string name = Fmt_A("Combination 1", 256);
    EXPECT_EQ(Lines_From(report, "Factored Load Combination No. 1", 14),
              (Lines{"Factored Load Combination No. 1", "---------------------------------", "",
                     "Load Combination Name = " + name, "", "Structural Resistance Factor for Flexure = 0.900",
                     "Structural Resistance Factor for Shear   = 0.750", "", "Factored Load =  1.25*DL + 1.75*LL", "",
                     "Factored Horizontal Force =                   265.00 lbs",
                     "Factored Vertical Force   =                  2575.00 lbs",
                     "Factored Moment           =                    42.50 in-lbs", ""}));
    EXPECT_EQ(Lines_From(report, "Number of Unique Axial Thrust Values = 2", 6),
              (Lines{"Number of Unique Axial Thrust Values = 2", "", "Number   Factored Axial Thrust",
                     "------   ---------------------", "   1        1550.000", "   2        2575.000"}));
    EXPECT_EQ(Lines_From(report, "Dead Loads   (DL)        100.00         20.00       1500.00         1", 3),
              (Lines{"Dead Loads   (DL)        100.00         20.00       1500.00         1",
                     "Live Loads   (LL)         80.00         10.00        400.00         1",
                     "Earthquake   (EQ)          0.00          0.00          0.00         0"}));
    std::string factors = "  1    1.25   1.75";
    for (int t = 3; t <= 13; ++t) factors += "    -- ";
    EXPECT_FALSE(Lines_From(report, factors + "   0.90   0.75   " + name, 1).empty());
}

// Shear = cos b H + sin b P and axial = -sin b H + cos b P, from the loads before the
// transform; the moment is kept. A narrow report has no factor table and no names in the
// totals, but the transform table in full.
TEST(LRFDFactoredLoads, BatterTurnsTheLoads) {
    Channel_Capture capture;
    Fill_Two_Groups_Two_Combinations();
    Run_Options.b_PrintNarrowReport = true;
    const double b = 10.0 * std::numbers::pi / 180.0;
    Pile_Geometry.PileBatterAngle = b;
    Compute_LRFD_Factored_Loads();
    const double h = 265.0, p = 2575.0;
    const double shear = std::cos(b) * h + std::sin(b) * p, axial = -std::sin(b) * h + std::cos(b) * p;
    EXPECT_NEAR(LRFD_Combinations.ComboH(1), shear, 1e-9);
    EXPECT_NEAR(LRFD_Combinations.ComboP(1), axial, 1e-9);
    EXPECT_DOUBLE_EQ(LRFD_Combinations.ComboM(1), 42.5);
    EXPECT_NEAR(MPhi_Tables.ThrustList(2), axial / 1000.0, 1e-12);
    const Lines report = capture.Report();
    EXPECT_EQ(Lines_From(report, "Pile PileBatter =  10.000 degrees", 5),
              (Lines{"Pile PileBatter =  10.000 degrees", "", "Transformation Matrix and Equations:", "",
                     "   T(1,1) =  Cos(PileBatter) =   0.9848   T(1,2) = Sin(PileBatter) =   0.1736"}));
    const std::string transform_head =
        "  Combination         Shear Force          Moment          Axial Force      Load Combination Name  ";
    EXPECT_EQ(Lines_From(report, transform_head, 3),
              (Lines{transform_head, std::string(16, '-') + "   " + std::string(16, '-') + "   " + std::string(16, '-') +
                                         "   " + std::string(16, '-') + "   " + std::string(62, '-'),
                     "        1       " + Fmt_F(shear, 19, 2) + "              42.50" + Fmt_F(axial, 19, 2) +
                         Fmt_A("Combination 1", 256)}));
    EXPECT_TRUE(Lines_From(report, "Summary of Load and Resistance Factors:", 1).empty());
    const std::string narrow_head = "   Combination       Horiz. Force          Moment           Vert. Force  ";
    EXPECT_EQ(Lines_From(report, narrow_head, 4),
              (Lines{narrow_head, "     Number               lbs              in-lbs               lbs      ",
                     "----------------   ----------------   ----------------   ----------------",
                     "        1                    265.00              42.50            2575.00"}));
}

// A batter of 1e-6 rad or less writes no transform and turns nothing.
TEST(LRFDFactoredLoads, TinyBatterTurnsNothing) {
    Channel_Capture capture;
    Fill_Two_Groups_Two_Combinations();
    Pile_Geometry.PileBatterAngle = 1e-6;
    Compute_LRFD_Factored_Loads();
    EXPECT_DOUBLE_EQ(LRFD_Combinations.ComboH(1), 265.0);
    EXPECT_TRUE(Lines_From(capture.Report(), "Factored Loads Transformed for Pile Batter by Load Combination:", 1).empty());
}

// Thrusts closer than the merge tolerance are one, and every combination finds its place
// among them; a combination without dead load begins its equation with " +"; a group of an
// unknown load type is left out with warning -401.
TEST(LRFDFactoredLoads, NearEqualThrustsUnknownTypesAndEquations) {
    Channel_Capture capture;
    Fill_Groups(k_SI, {{1, 10.0, 0.0, 0.0, {}}, {2, 20.0, 0.0, 5e-16, {}}, {14, 1000.0, 1000.0, 1000.0, {}}},
                {{{1, 1.0}}, {{2, 1.0}}, {{1, 2.0}, {2, 1.0}}});
    Compute_LRFD_Factored_Loads();
    const LRFD_Combinations_Data& lc = LRFD_Combinations;
    EXPECT_EQ(lc.n_UniqueThrusts, 1);
    EXPECT_EQ(MPhi_Tables.n_Thrusts, 1);
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(lc.ComboThrustIndex(c), 1) << c;
    EXPECT_DOUBLE_EQ(lc.ComboH(3), 40.0);
    EXPECT_EQ(Warning_Log.WarnCount(401), 1);
    const Lines report = capture.Report();
    EXPECT_FALSE(Lines_From(report, "Factored Load =  + 1.00*LL", 1).empty());
    EXPECT_FALSE(Lines_From(report, "Factored Load =  2.00*DL + 1.00*LL", 1).empty());
    EXPECT_FALSE(Lines_From(report, "   3           1000.00       1000.00       1000.00        0", 1).empty());
    EXPECT_FALSE(Lines_From(report, "Special      (Sp)          0.00          0.00          0.00         0", 1).empty());
}

// Nodes every 24 in over a pile of 240 in.
void Lay_Nodes_US() {
    Pile_Geometry.X_PileTip = 240.0;
    Pile_Nodes.n_Nodes = 11;
    Pile_Nodes.h_NodeSpacing = 24.0;
    for (int i = 1; i <= 11; ++i) Pile_Nodes.X_Node(i) = 24.0 * (i - 1);
}

// Depths in feet act where a LOADING profile at the same depths in inches does; groups of
// one type add; the head and tip show the load over their half spacing; a factor of 0
// removes a type, and a combination that does not exist loads nothing.
TEST(LRFDDistributedLoads, GroupsAtTheNodesByType) {
    Channel_Capture capture;
    Fill_Groups(k_USCS,
                {{1, 0, 0, 0, {{0.0, 10.0}, {20.0, 10.0}}},
                 {2, 0, 0, 0, {{10.0, 0.0}, {15.0, 6.0}}},
                 {1, 0, 0, 0, {{0.0, 5.0}, {30.0, 5.0}}}},
                {{{1, 1.2}, {2, 0.0}}, {{2, 2.0}}});
    Lay_Nodes_US();
    Distributed_Loads.NumDistLoadPoints(0) = 2;
    Distributed_Loads.DistLoadDepth(1, 0) = 120.0, Distributed_Loads.DistLoadValue(1, 0) = 0.0;
    Distributed_Loads.DistLoadDepth(2, 0) = 180.0, Distributed_Loads.DistLoadValue(2, 0) = 6.0;
    Compute_LRFD_Distributed_Loads();
    for (int i = 1; i <= 11; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(LRFD_Node_Loads.LRFD_NodeDistLoad(i, 1), 15.0, 1e-12);
        EXPECT_NEAR(LRFD_Node_Loads.LRFD_NodeDistLoad(i, 2), fn_Dist_Load_On_Segment(i, 0), 1e-12);
        EXPECT_NEAR(fn_Factored_Distributed_Load(i, 1), 18.0, 1e-12);
        EXPECT_NEAR(fn_Factored_Distributed_Load(i, 2), 2.0 * fn_Dist_Load_On_Segment(i, 0), 1e-12);
        EXPECT_EQ(fn_Factored_Distributed_Load(i, 3), 0.0);
    }
    EXPECT_GT(LRFD_Node_Loads.LRFD_NodeDistLoad(7, 2), 0.0);
    EXPECT_EQ(LRFD_Node_Loads.LRFD_NodeDistLoad(5, 2), 0.0);
    // By hand: the live load rises 0.1 lb/in per inch from 0 at 120 in to 6 at 180 in, so
    // node 6 (108..132 in) averages 1.2 x 12 / 2 / 24 = 0.3, node 7 (132..156) 2.4 and
    // node 8 (156..180) 4.8; the segments beyond 180 in miss the profile.
    const double live[11] = {0, 0, 0, 0, 0, 0.3, 2.4, 4.8, 0, 0, 0};
    for (int i = 1; i <= 11; ++i) {
        EXPECT_NEAR(LRFD_Node_Loads.LRFD_NodeDistLoad(i, 2), live[i - 1], 1e-12) << "node " << i;
        EXPECT_NEAR(fn_Factored_Distributed_Load(i, 2), 2.0 * live[i - 1], 1e-12) << "node " << i;
    }
}

// The report block of a type: the nodes it loads with their averaged intensities.
TEST(LRFDDistributedLoads, ReportBlockOfAType) {
    Channel_Capture capture;
    Fill_Groups(k_SI, {{5, 0, 0, 0, {{0.0, 10.0}, {2.0, 0.0}}}}, {{{5, 1.0}}});
    Pile_Geometry.X_PileTip = 4.0;
    Pile_Nodes.n_Nodes = 5;
    Pile_Nodes.h_NodeSpacing = 1.0;
    for (int i = 1; i <= 5; ++i) Pile_Nodes.X_Node(i) = i - 1.0;
    Compute_LRFD_Distributed_Loads();
    EXPECT_EQ(capture.Report(),
              (Lines{"", "", "Distributed Lateral Loads for LRFD:", "-----------------------------------", "", "",
                     "Sums of Distributed Lateral Load Per Unit Length due to Wind Loads                    ", "",
                     "   Depth     Distributed Load", "    m             kN/m", "----------   ----------------",
                     "      0.00         8.75", "      1.00         5.00", "      2.00         0.63", "", ""}));
}

}  // namespace
}  // namespace quarn_test
