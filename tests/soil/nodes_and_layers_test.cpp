// Nodes to soil layers, soil movement at the nodes, p- and y-multipliers.

#include <array>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/model.h"
#include "soil/nodes_and_layers.h"
#include "soil/py_multipliers.h"
#include "soil_profile_builder.h"

namespace quarn_test {
namespace {

using namespace quarn;

// Nodes every 2 ft (24 in) from the head, the head at the ground surface.
void Place_Nodes(int n) {
    Pile_Nodes.n_Nodes = n;
    for (int j = 1; j <= n; ++j) Pile_Nodes.X_Node(j) = Pile_Nodes.Z_Node(j) = (j - 1) * 24.0;
}

struct Layer_Nodes {
    int top, bottom;
};

void Expect_Layers(std::initializer_list<Layer_Nodes> expected) {
    int a = 0;
    for (const Layer_Nodes& e : expected) {
        ++a;
        EXPECT_EQ(Soil_Profile.i_TopNodeInLayer(a), e.top) << "layer " << a;
        EXPECT_EQ(Soil_Profile.i_BottomNodeInLayer(a), e.bottom) << "layer " << a;
    }
}

TEST(NodesToLayers, NodeOnAnInterfaceBelongsToTheLowerLayer) {
    Clear_Model();
    Fill_Soil_Layers({{1, 0.0, 120.0}, {1, 120.0, 240.0}});
    Place_Nodes(11);
    Assign_Nodes_To_Layers(11);
    Expect_Layers({{1, 5}, {6, 11}});
}

// Node depths that miss an interface by rounding, one way or the other, are on it: the
// node begins the lower layer, and the last node on the bottom of a layer ends that layer,
// as on the exact depths.
TEST(NodesToLayers, NodeOnAnInterfaceUpToRoundingCountsAsOnIt) {
    for (double toward : {0.0, 1000.0}) {
        SCOPED_TRACE(toward);
        Clear_Model();
        Fill_Soil_Layers({{1, 0.0, 120.0}, {1, 120.0, 240.0}, {1, 240.0, 300.0}});
        Place_Nodes(11);
        Pile_Nodes.Z_Node(6) = std::nextafter(120.0, toward);
        Pile_Nodes.Z_Node(11) = std::nextafter(240.0, toward);
        Assign_Nodes_To_Layers(11);
        Expect_Layers({{1, 5}, {6, 11}, {0, 0}});
    }
}

TEST(NodesToLayers, ThinLayerBetweenNodesHoldsNone) {
    Clear_Model();
    Fill_Soil_Layers({{1, 0.0, 30.0}, {6, 30.0, 36.0}, {1, 36.0, 240.0}});
    Place_Nodes(11);
    Assign_Nodes_To_Layers(11);
    Expect_Layers({{1, 2}, {0, 0}, {3, 11}});
}

TEST(NodesToLayers, NodesBelowTheLastLayerBelongToIt) {
    Clear_Model();
    Fill_Soil_Layers({{1, 0.0, 60.0}, {1, 60.0, 100.0}});
    Place_Nodes(11);
    Assign_Nodes_To_Layers(11);
    Expect_Layers({{1, 3}, {4, 11}});
}

TEST(NodesToLayers, NodesAboveTheGroundBelongToNoLayer) {
    Clear_Model();
    Fill_Soil_Layers({{1, 50.0, 240.0}});
    Place_Nodes(11);
    Assign_Nodes_To_Layers(11);
    Expect_Layers({{4, 11}});
    for (int j = 1; j <= 11; ++j) Pile_Nodes.X_Node(j) = 100.0 + j;  // output depths use X_Node
    Assign_PY_Output_Depths_To_Layers(11);
    Expect_Layers({{1, 11}});
}

// Two points at the top depth give the mean of their movements there.
TEST(SoilMovement, InterpolatedWithinTheProfileOnly) {
    Clear_Model();
    Place_Nodes(11);
    Soil_Movement_Data& sm = Soil_Movement;
    sm.n_SoilMovementPoints(0) = 4;
    const double d[4] = {72.0, 72.0, 120.0, 168.0}, y[4] = {1.0, 3.0, 4.0, 4.0};
    for (int k = 1; k <= 4; ++k) {
        sm.X_SoilMovementProfile(k, 0) = d[k - 1];
        sm.Y_SoilMovementProfile(k, 0) = y[k - 1];
    }
    Interpolate_Soil_Movement_At_Nodes(11, 0);
    const double expected[11] = {0.0, 0.0, 0.0, 2.0, 3.5, 4.0, 4.0, 4.0, 0.0, 0.0, 0.0};
    for (int j = 1; j <= 11; ++j) EXPECT_NEAR(sm.y_SoilMovement(j), expected[j - 1], 1e-12) << "node " << j;
}

void Fill_Modifiers(std::initializer_list<std::array<double, 3>> rows) {
    Clear_Model();
    Run_Options.b_UsePYModifiers = true;
    int r = 0;
    for (const auto& row : rows) {
        ++r;
        py_Modifiers.X_pyMod(r) = row[0];
        py_Modifiers.pMult_pyMod(r) = row[1];
        py_Modifiers.yMult_pyMod(r) = row[2];
    }
    py_Modifiers.n_pyModRows = r;
}

TEST(Multipliers, LinearBetweenRowsAndTheDeeperRowAtARepeatedDepth) {
    Fill_Modifiers({{0.0, 1.0, 1.0}, {120.0, 0.5, 2.0}, {120.0, 0.8, 3.0}, {240.0, 0.8, 1.0}});
    struct Row {
        double x, p, y;
    };
    for (const Row& r : {Row{60.0, 0.75, 1.5}, Row{120.0, 0.8, 3.0}, Row{180.0, 0.8, 2.0}, Row{240.0, 0.8, 1.0},
                         Row{300.0, 1.0, 1.0}, Row{-1.0, 1.0, 1.0}}) {
        EXPECT_DOUBLE_EQ(fn_pMultiplier_at_Depth_X(r.x), r.p) << "depth " << r.x;
        EXPECT_DOUBLE_EQ(fn_yMultiplier_at_Depth_X(r.x), r.y) << "depth " << r.x;
    }
    Run_Options.b_UsePYModifiers = false;
    EXPECT_DOUBLE_EQ(fn_pMultiplier_at_Depth_X(60.0), 1.0);
}

// One row spans no depth range, also at its own depth; an empty table reads nothing.
TEST(Multipliers, TableOfOneRowOrNoneGivesOne) {
    Fill_Modifiers({{120.0, 0.5, 2.0}});
    for (double x : {0.0, 120.0, 240.0}) EXPECT_DOUBLE_EQ(fn_pMultiplier_at_Depth_X(x), 1.0);
    Fill_Modifiers({});
    EXPECT_DOUBLE_EQ(fn_yMultiplier_at_Depth_X(0.0), 1.0);
}

}  // namespace
}  // namespace quarn_test
