// p-y curves at the output depths on a model filled directly: which layers print, the
// blank lines after each, plot Line 6, the curve at the ground surface, the layering rule
// handed to the criteria, and the analysis node grid restored afterwards.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "echo/echo_fixture.h"
#include "engine/case_loop.h"
#include "engine/model.h"
#include "engine/plot_file.h"
#include "soil/nodes_and_layers.h"
#include "soil/py_print_pass.h"
#include "support/channel_capture.h"
#include "support/elastic_pile.h"

namespace quarn_test {
namespace {

using namespace quarn;

constexpr double k_Ground = 24.0;      // ground surface below the head (in)
constexpr double k_Interface = 300.0;  // bottom of layer 1, top of layer 2 (in)

class PyCurvesOutput : public testing::Test {
  protected:
    // The elastic pile in two "Elast SG" layers, case 1 set up, and the output depths.
    void SetUp() override {
        Elastic_Pile p;
        p.ground = k_Ground;
        p.increments = 40;
        Fill_Elastic_Pile_Model(p);
        Soil_Profile_Data& sp = Soil_Profile;
        sp.i_Number_of_Layers = 2;
        sp.n_ProfilePoints = 4;
        sp.XLayerBottom(1) = sp.XLayerTop(2) = k_Interface;
        sp.XLayerBottom(2) = p.length;
        sp.i_SoilLayer_py_Type(2) = k_ElasticSubgradeCode;
        const double depth[4] = {k_Ground, k_Interface, k_Interface, p.length};
        const double modulus[4] = {100.0, 100.0, 400.0, 400.0};
        for (int k = 1; k <= 4; ++k) {
            sp.X_ProfilePoint(k) = depth[k - 1];
            sp.kElastic_ProfilePoint(k) = modulus[k - 1];
        }
        Run_Options.IUNITS = k_USCS;
        Set_Up_Case_Nodes(1);
    }
    void Print_At(const std::vector<double>& depths) {
        Printed_py_Depths.n_pyOutputDepths = static_cast<int>(depths.size());
        for (std::size_t j = 0; j < depths.size(); ++j)
            Printed_py_Depths.PrintedPYRecord(static_cast<int>(j) + 1).Depth = depths[j];
        Run_Options.b_Print_pyCurves = 1;
        Write_PY_Curves_At_Output_Depths();
        Run_Options.b_Print_pyCurves = 0;
    }
    Channel_Capture capture_;
};

long Count(const Lines& lines, const std::string& line) { return std::count(lines.begin(), lines.end(), line); }

// Layer 1 holds no output depth: it runs no criterion and adds no blank lines; layer 2's
// curves are followed by three blank lines, the last lines of the block.
TEST_F(PyCurvesOutput, OnlyLayersHoldingDepthsPrint) {
    Print_At({400.0, 500.0});
    const Lines report = capture_.Report();
    Lines expected_start = Heading("p-y Curves Reported for Specified Depths");
    ASSERT_GT(report.size(), expected_start.size());
    EXPECT_EQ(Lines(report.begin(), report.begin() + 5), expected_start);
    EXPECT_EQ(Count(report, "p-y Curve for Elastic Subgrade"), 2);
    EXPECT_EQ(Count(report, Row("Soil Layer Number", "         2")), 2);
    EXPECT_EQ(Count(report, Row("Soil Layer Number", "         1")), 0);
    ASSERT_GE(report.size(), 4u);
    EXPECT_EQ(Lines(report.end() - 3, report.end()), (Lines{"", "", ""}));
    EXPECT_FALSE(report[report.size() - 4].empty());
    const Lines plot = capture_.Plot();
    ASSERT_FALSE(plot.empty());
    EXPECT_EQ(plot[0], Plot_Int(2) + std::string(99, ' ') + "Line 6 : number of output p-y curves");
    const Lines messages = capture_.Messages();
    EXPECT_EQ(Lines(messages.end() - 2, messages.end()),
              (Lines{"", "Computing p-y curves for output at user-specified depths."}));
}

// A depth at the ground surface gets its curve; each layer with depths ends with three
// blank lines.
TEST_F(PyCurvesOutput, DepthAtTheGroundSurfaceGetsItsCurve) {
    Print_At({k_Ground, 400.0});
    const Lines report = capture_.Report();
    EXPECT_EQ(Count(report, Row("Depth of p-y curve below ground surface", "       0.000 ft")), 1);
    EXPECT_EQ(Count(report, Row("Soil Layer Number", "         1")), 1);
    EXPECT_EQ(Count(report, Row("Soil Layer Number", "         2")), 1);
    const Lines between = Lines_From(report, Row("Soil Layer Number", "         2"), 1);
    std::size_t second = 0;
    while (report[second] != between[0]) ++second;
    // Before layer 2's title: layer 1's last row, its three blank lines, the criterion's two.
    const auto title = report.begin() + static_cast<long>(second) - 2;
    EXPECT_EQ(*title, "p-y Curve for Elastic Subgrade");
    EXPECT_EQ(Lines(title - 5, title), (Lines{"", "", "", "", ""}));
    EXPECT_FALSE((title - 6)->empty());
}

// The analysis grid, its spacing and its layer and section assignments come back; the last
// node lies exactly at the tip.
TEST_F(PyCurvesOutput, AnalysisGridIsRestored) {
    const int n = Pile_Nodes.n_Nodes;
    const double h = Pile_Nodes.h_NodeSpacing;
    Print_At({k_Ground, 100.0, 400.0});
    EXPECT_EQ(Pile_Nodes.n_Nodes, n);
    EXPECT_EQ(Pile_Nodes.h_NodeSpacing, h);
    for (int i = 1; i < n; ++i) EXPECT_EQ(Pile_Nodes.X_Node(i), (i - 1) * h);
    EXPECT_EQ(Pile_Nodes.X_Node(n), Pile_Geometry.X_PileTip);
    const Soil_Profile_Data restored = Soil_Profile;
    Assign_Nodes_To_Layers(n);
    for (int a = 1; a <= 2; ++a) {
        EXPECT_EQ(restored.i_TopNodeInLayer(a), Soil_Profile.i_TopNodeInLayer(a));
        EXPECT_EQ(restored.i_BottomNodeInLayer(a), Soil_Profile.i_BottomNodeInLayer(a));
    }
    EXPECT_EQ(Soil_Profile.i_TopNodeInLayer(2), 16);  // the first node at or below 300 in (20.4 in apart)
    EXPECT_EQ(Pile_Sections.SectionLastNode(1), n);
}

// A layer whose analysis ran below rock uses its actual depths in the print pass too: the
// criterion sees the rock count 1 for it and 0 otherwise.
TEST_F(PyCurvesOutput, LayeringRuleOfTheAnalysisIsHandedToTheCriteria) {
    for (bool below_rock : {false, true}) {
        Current_py_Params.b_BelowRockLayer(2) = below_rock;
        Print_At({400.0});
        EXPECT_EQ(Current_py_Params.n_RockLayersAbove, below_rock ? 1 : 0);
    }
}

}  // namespace
}  // namespace quarn_test
