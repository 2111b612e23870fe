// The first rock pass of a case set-up: a 68 ft pile in 40 increments (41 nodes) through
// sand (0 to 20 ft), vuggy limestone (20 to 40 ft, nodes 13 to 24) and massive rock (40 ft
// to the tip, nodes 25 to 41). The pass stands for running both rock criteria after the
// initial modulus of each of the 41 nodes: the rock nodes end with the criteria's moduli,
// every other node with the initial modulus, and each warning counts 41 times per node
// that records it.

#include <gtest/gtest.h>

#include "engine/case_loop.h"
#include "engine/errors_warnings.h"
#include "engine/model.h"
#include "soil/py_curves.h"
#include "support/channel_capture.h"
#include "support/elastic_pile.h"

namespace quarn_test {
namespace {

using namespace quarn;

constexpr int k_Sand = 6, k_VuggyLimestone = 11, k_MassiveRock = 13;
constexpr int k_Nodes = 41, k_VuggyNodes = 12, k_MassiveNodes = 17;

// The elastic pile's model with the three layers; vuggy limestone of 900 psi (warning -308
// at each node) and massive rock whose intact modulus is 50 times its strength (-331).
void Fill_Rock_Pile(double poisson) {
    Elastic_Pile p;
    p.increments = 40;
    Fill_Elastic_Pile_Model(p);
    Soil_Profile_Data& sp = Soil_Profile;
    sp.i_Number_of_Layers = 3;
    sp.n_ProfilePoints = sp.n_UnitWeightPoints = 6;
    const int codes[] = {k_Sand, k_VuggyLimestone, k_MassiveRock};
    const double depths[] = {0.0, 240.0, 480.0, 816.0};
    for (int a = 1; a <= 3; ++a) {
        sp.i_SoilLayer_py_Type(a) = codes[a - 1];
        sp.XLayerTop(a) = depths[a - 1];
        sp.XLayerBottom(a) = depths[a];
        for (int k : {2 * a - 1, 2 * a}) {
            sp.X_ProfilePoint(k) = sp.X_UnitWeightPoint(k) = k % 2 == 1 ? depths[a - 1] : depths[a];
            sp.Gamma_ProfilePoint(k) = 0.04;
        }
    }
    sp.Phi_ProfilePoint(1) = sp.Phi_ProfilePoint(2) = 35.0;
    sp.c_ProfilePoint(3) = sp.c_ProfilePoint(4) = 900.0;
    for (int k : {5, 6}) {
        sp.qu_ProfilePoint(k) = 4000.0;
        sp.mi_ProfilePoint(k) = 10.0;
        sp.GSI_ProfilePoint(k) = 60.0;
        sp.Poisson_ProfilePoint(k) = poisson;
        sp.Ei_ProfilePoint(k) = 200000.0;
    }
}

TEST(FirstRockPass, StandsForOnePassAfterEveryNode) {
    Channel_Capture capture;
    Fill_Rock_Pile(0.25);
    Set_Up_Case_Nodes(1);
    ASSERT_EQ(Run_State.i_ErrorFlag, 0);
    ASSERT_EQ(Pile_Nodes.n_Nodes, k_Nodes);
    ASSERT_EQ(Soil_Profile.i_TopNodeInLayer(2), 13);
    ASSERT_EQ(Soil_Profile.i_TopNodeInLayer(3), 25);
    EXPECT_EQ(Warning_Log.WarnCount(308), k_VuggyNodes * k_Nodes);
    EXPECT_EQ(Warning_Log.WarnCount(331), k_MassiveNodes * k_Nodes);
    EXPECT_EQ(Warning_Log.n_WarningCount, k_MassiveNodes * k_Nodes);
    // From the second round on rock lies above both rock layers.
    EXPECT_TRUE(Current_py_Params.b_BelowRockLayer(2));
    EXPECT_TRUE(Current_py_Params.b_BelowRockLayer(3));
    EXPECT_EQ(Current_py_Params.n_RockLayersAbove, 2 * k_Nodes);
    double set_up[k_Nodes + 1];
    for (int i = 1; i <= k_Nodes; ++i) set_up[i] = Pile_Nodes.Es_Node(i);
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(set_up[i], 50000.0) << "node " << i;
    // The criteria at zero deflection give the rock nodes the same moduli again.
    for (int layer : {2, 3}) {
        Current_py_Params.i_LayerFirstNode = Soil_Profile.i_TopNodeInLayer(layer);
        Current_py_Params.i_LayerLastNode = Soil_Profile.i_BottomNodeInLayer(layer);
        Pile_Nodes.Es_Node.Fill(0.0);
        ASSERT_TRUE(Call_Layer_Criterion(layer));
        for (int i = Current_py_Params.i_LayerFirstNode; i <= Current_py_Params.i_LayerLastNode; ++i) {
            EXPECT_GT(set_up[i], 0.0) << "node " << i;
            EXPECT_EQ(set_up[i], Pile_Nodes.Es_Node(i)) << "node " << i;
        }
    }
}

// A criterion's fatal error in the first round ends the pass: the warnings recorded before
// it count once (Poisson's ratio is checked before the modulus ratio).
TEST(FirstRockPass, AnErrorEndsThePassInItsFirstRound) {
    Channel_Capture capture;
    Fill_Rock_Pile(0.5);
    Set_Up_Case_Nodes(1);
    EXPECT_EQ(Run_State.i_ErrorFlag, 186);
    EXPECT_EQ(Warning_Log.WarnCount(308), k_VuggyNodes);
    EXPECT_EQ(Warning_Log.WarnCount(331), 0);
}

}  // namespace
}  // namespace quarn_test
