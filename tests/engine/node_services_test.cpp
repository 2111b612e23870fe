// Section properties along the pile, nodes to sections, the distributed load on a node
// and the node results.

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "engine/distributed_load.h"
#include "engine/model.h"
#include "engine/node_results.h"
#include "engine/node_services.h"
#include "engine/section_types.h"
#include "support/elastic_pile.h"

namespace quarn_test {
namespace {

using namespace quarn;

double Circle_Inertia(double d) { return std::numbers::pi * std::pow(d, 4) / 64.0; }
double Circle_Area(double d) { return std::numbers::pi * d * d / 4.0; }

// Two elastic sections: a circle tapering from 24 in to 20 in over 0-120 in, then an
// embedded pole of 16 in in a 30 in hole over 120-360 in.
void Fill_Two_Sections() {
    Clear_Model();
    Pile_Sections.n_Sections = 2;
    Section_Record& s1 = Pile_Sections.SectionRecord(1);
    s1.i_PileSectionType = k_SectionElastic;
    s1.i_ElasticShape = 2;
    s1.El_Modulus = 4.0e6;
    s1.El_WidthTop = 24.0;
    s1.El_WidthBottom = 20.0;
    s1.El_InertiaTop = Circle_Inertia(24.0);
    s1.El_InertiaBottom = Circle_Inertia(20.0);
    s1.El_AreaTop = Circle_Area(24.0);
    s1.El_AreaBottom = Circle_Area(20.0);
    Section_Record& s2 = Pile_Sections.SectionRecord(2);
    s2.i_PileSectionType = k_SectionElastic;
    s2.i_ElasticShape = k_ElasticEmbeddedPole;
    s2.El_Modulus = 1.5e6;
    s2.El_WidthTop = s2.El_WidthBottom = 16.0;
    s2.El_InertiaTop = s2.El_InertiaBottom = Circle_Inertia(16.0);
    s2.El_AreaTop = s2.El_AreaBottom = Circle_Area(16.0);
    s2.PileDiameter = 30.0;
    Pile_Geometry.X_PileTip = 360.0;
    Pile_Geometry.NumSectionEnds = 4;
    const double ends[4][6] = {{0.0, 24.0, 0.0, s1.El_InertiaTop, 4.0e6, s1.El_AreaTop},
                               {120.0, 20.0, 0.0, s1.El_InertiaBottom, 4.0e6, s1.El_AreaBottom},
                               {120.0, 30.0, 16.0, s2.El_InertiaTop, 1.5e6, s2.El_AreaTop},
                               {360.0, 30.0, 16.0, s2.El_InertiaBottom, 1.5e6, s2.El_AreaBottom}};
    for (int k = 1; k <= 4; ++k)
        for (int c = 1; c <= 6; ++c) Pile_Geometry.SectionSummary(k, c) = ends[k - 1][c - 1];
}

double Prop(int k) { return Pile_Geometry.CurPileProps(k); }

TEST(PileProperties, TaperedCircleTakesTheDiameterAtTheDepth) {
    Fill_Two_Sections();
    Get_Pile_Properties_At_Depth(60.0);
    EXPECT_DOUBLE_EQ(Prop(k_CurWidth), 22.0);
    EXPECT_NEAR(Prop(k_CurInertia), Circle_Inertia(22.0), 1e-9 * Circle_Inertia(22.0));
    EXPECT_NEAR(Prop(k_CurArea), Circle_Area(22.0), 1e-12 * Circle_Area(22.0));
    EXPECT_NEAR(Prop(k_CurEI), 4.0e6 * Circle_Inertia(22.0), 1e-9 * 4.0e6 * Circle_Inertia(22.0));
}

TEST(PileProperties, InterfaceTakesTheUpperSectionAndTheTipTheLastEnd) {
    Fill_Two_Sections();
    Get_Pile_Properties_At_Depth(120.0);
    EXPECT_DOUBLE_EQ(Prop(k_CurWidth), 20.0);
    EXPECT_DOUBLE_EQ(Prop(k_CurEI), 4.0e6 * Circle_Inertia(20.0));
    for (double x : {360.0, 400.0}) {
        Get_Pile_Properties_At_Depth(x);
        EXPECT_DOUBLE_EQ(Prop(k_CurWidth), 30.0);
        EXPECT_DOUBLE_EQ(Prop(k_CurEI), 1.5e6 * Circle_Inertia(16.0));
    }
}

// The second dimension is that of the queried depth, also at a section end (not the
// value left by an earlier query).
TEST(PileProperties, EmbeddedPoleFacesTheSoilWithItsHole) {
    Fill_Two_Sections();
    Get_Pile_Properties_At_Depth(200.0);
    EXPECT_DOUBLE_EQ(Prop(k_CurWidth), 30.0);
    EXPECT_DOUBLE_EQ(Prop(k_CurSecondDim), 16.0);
    Get_Pile_Properties_At_Depth(120.0);
    EXPECT_DOUBLE_EQ(Prop(k_CurSecondDim), 0.0);
    Get_Pile_Properties_At_Depth(360.0);
    EXPECT_DOUBLE_EQ(Prop(k_CurSecondDim), 16.0);
}

TEST(NodesToSections, NodeAtASectionBottomBelongsToThatSection) {
    Fill_Two_Sections();
    Pile_Nodes.n_Nodes = 13;
    for (int i = 1; i <= 13; ++i) Pile_Nodes.X_Node(i) = (i - 1) * 30.0;
    Assign_Nodes_To_Sections(13);
    for (int i = 1; i <= 13; ++i) EXPECT_EQ(Pile_Sections.NodeSection(i), i <= 5 ? 1 : 2) << "node " << i;
    EXPECT_EQ(Pile_Sections.SectionFirstNode(1), 1);
    EXPECT_EQ(Pile_Sections.SectionLastNode(1), 5);
    EXPECT_EQ(Pile_Sections.SectionFirstNode(2), 6);
    EXPECT_EQ(Pile_Sections.SectionLastNode(2), 13);
}

// A pile shortened above the second section (as the pile-length study does): the second
// section holds no node and is marked empty, not left with the ranges of a longer pile.
TEST(NodesToSections, SectionBelowAShortenedTipIsEmpty) {
    Fill_Two_Sections();
    Pile_Nodes.n_Nodes = 13;
    for (int i = 1; i <= 13; ++i) Pile_Nodes.X_Node(i) = (i - 1) * 30.0;
    Assign_Nodes_To_Sections(13);
    for (int i = 1; i <= 11; ++i) Pile_Nodes.X_Node(i) = (i - 1) * 10.0;
    Assign_Nodes_To_Sections(11);
    EXPECT_EQ(Pile_Sections.SectionFirstNode(1), 1);
    EXPECT_EQ(Pile_Sections.SectionLastNode(1), 11);
    EXPECT_EQ(Pile_Sections.SectionFirstNode(2), 0);
    EXPECT_EQ(Pile_Sections.SectionLastNode(2), 0);
}

// Nodes every 10 in along a 100 in pile; profile 0 given as (depth, load) pairs.
void Set_Profile(std::initializer_list<std::pair<double, double>> points) {
    Clear_Model();
    Pile_Geometry.X_PileTip = 100.0;
    Pile_Nodes.n_Nodes = 11;
    Pile_Nodes.h_NodeSpacing = 10.0;
    for (int i = 1; i <= 11; ++i) Pile_Nodes.X_Node(i) = (i - 1) * 10.0;
    int k = 0;
    for (const auto& [depth, load] : points) {
        ++k;
        Distributed_Loads.DistLoadDepth(k, 0) = depth;
        Distributed_Loads.DistLoadValue(k, 0) = load;
    }
    Distributed_Loads.NumDistLoadPoints(0) = k;
}

TEST(DistributedLoad, SegmentIsClippedToTheProfile) {
    struct Row {
        int node;
        double load;
    };
    Set_Profile({{12.0, 10.0}, {60.0, 10.0}});
    for (const Row& r : {Row{1, 0.0}, Row{2, 3.0}, Row{3, 10.0}, Row{7, 5.0}, Row{8, 0.0}})
        EXPECT_DOUBLE_EQ(fn_Dist_Load_On_Segment(r.node, 0), r.load) << "node " << r.node;
}

TEST(DistributedLoad, StepAtTheSegmentTopCountsTheValueBelowIt) {
    Set_Profile({{0.0, 5.0}, {15.0, 5.0}, {15.0, 20.0}, {100.0, 20.0}});
    EXPECT_DOUBLE_EQ(fn_Dist_Load_On_Segment(3, 0), 20.0);
    EXPECT_DOUBLE_EQ(fn_Dist_Load_On_Segment(2, 0), 5.0);
}

TEST(DistributedLoad, LinearProfileIsIntegratedExactly) {
    Set_Profile({{0.0, 0.0}, {100.0, 100.0}});
    EXPECT_DOUBLE_EQ(fn_Dist_Load_On_Segment(5, 0), 40.0);
    EXPECT_DOUBLE_EQ(fn_Dist_Load_On_Segment(1, 0), 2.5);   // mean of 0..5 over h/2
    EXPECT_DOUBLE_EQ(fn_Dist_Load_On_Segment(11, 0), 97.5);  // mean of 95..100 over h/2
}

TEST(DistributedLoad, OnePointProfileCarriesNoLoad) {
    Set_Profile({{50.0, 7.0}});
    for (int i = 1; i <= 11; ++i) EXPECT_EQ(fn_Dist_Load_On_Segment(i, 0), 0.0);
    Set_Profile({});
    EXPECT_EQ(fn_Dist_Load_On_Segment(5, 0), 0.0);
}

// Under a given head slope (type 5) the head slope reported is the given one.
TEST(NodeResults, GivenHeadSlopeIsTheReportedSlope) {
    Elastic_Pile p;
    p.load_type = 5;
    p.cond1 = 0.05;
    p.cond2 = -0.001;
    Fill_Elastic_Pile_Model(p);
    Assign_Nodes_To_Sections(Pile_Nodes.n_Nodes);
    for (int i = 1; i <= Pile_Nodes.n_Nodes + 1; ++i) Pile_Nodes.y_Node(i) = 0.05 - 0.001 * (i - 1) * 8.16;
    Solver_State.i_Type_BC = 5;
    Solver_State.S_Head = p.cond2;
    Solver_State.y_Imaginary1 = 0.05 + 0.001 * 8.16;
    Compute_Node_Results(1);
    EXPECT_DOUBLE_EQ(Load_Case_Results.Head_Slope, -0.001);
    EXPECT_DOUBLE_EQ(Load_Case_Results.Cur_Slope, -0.001);
}

}  // namespace
}  // namespace quarn_test
