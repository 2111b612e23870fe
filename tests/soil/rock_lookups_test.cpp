// Rock values at a depth: the massive rock's compressive strength with its interface
// rules and its own wording of the below-the-table error, RQD and k_rm on interfaces.

#include <gtest/gtest.h>

#include "engine/model.h"
#include "engine/report_primitives.h"
#include "lookup_fixture.h"
#include "soil/rock_lookups.h"
#include "soil/soil_lookups.h"
#include "soil_profile_builder.h"
#include "support/channel_capture.h"
#include "vod_run.h"

namespace quarn_test {
namespace {

using namespace quarn;

constexpr int k_SoftClay = 1, k_Sand = 6, k_HybridLiquefiedSand = 9, k_WeakRock = 10, k_MassiveRock = 13;

class RockLookup : public Lookup_Test {};

// Two layers meeting at 120 in, with the strength column c and the massive rock's own
// column qu: each layer's value at the interface comes from its own column.
TEST_F(RockLookup, MassiveRockStrengthAtAnInterface) {
    struct Row {
        const char* name;
        int above, below;
        double expected;
    };
    // Clay c = 10 psi, weak rock q = 800 psi in the strength column; massive rock q_u =
    // 1000 psi above and 3000 psi below in its own column.
    const Row rows[] = {
        {"clay over massive rock", k_SoftClay, k_MassiveRock, (2.0 * 10.0 + 3000.0) * 0.5},
        {"massive rock over clay", k_MassiveRock, k_SoftClay, (1000.0 + 2.0 * 10.0) * 0.5},
        {"sand over massive rock", k_Sand, k_MassiveRock, 3000.0},
        {"hybrid liquefied sand over massive rock", k_HybridLiquefiedSand, k_MassiveRock, 3000.0},
        {"massive rock over sand", k_MassiveRock, k_Sand, 1000.0},
        {"massive rock over massive rock", k_MassiveRock, k_MassiveRock, 2000.0},
        {"weak rock over massive rock", k_WeakRock, k_MassiveRock, (800.0 + 3000.0) * 0.5},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const double c_above = r.above == k_WeakRock ? 800.0 : 10.0;
        Fill_Soil_Layers({{r.above, 0.0, 120.0, c_above, c_above}, {r.below, 120.0, 240.0, 10.0, 10.0}});
        Soil_Profile.qu_ProfilePoint(1) = Soil_Profile.qu_ProfilePoint(2) = 1000.0;
        Soil_Profile.qu_ProfilePoint(3) = Soil_Profile.qu_ProfilePoint(4) = 3000.0;
        EXPECT_DOUBLE_EQ(fn_HB_qu_at_Depth_X(120.0), r.expected);
        EXPECT_TRUE(Current_py_Params.b_AtNode);
        EXPECT_DOUBLE_EQ(fn_HB_qu_at_Depth_X(180.0), 3000.0);
        EXPECT_EQ(Run_State.i_ErrorFlag, 0);
    }
}

TEST(RockLookupErrors, MassiveRockStrengthBelowTheTableIsInputError5) {
    Clear_Model();
    Set_Unit_Labels(k_USCS);
    Run_Options.IUNITS = k_USCS;
    Channel_Capture capture;
    Fill_Soil_Layers({{k_MassiveRock, 0.0, 120.0}});
    EXPECT_DOUBLE_EQ(fn_HB_qu_at_Depth_X(120.5), 0.0);
    EXPECT_EQ(Run_State.i_ErrorFlag, 105);
    const std::vector<std::string> report = capture.Report();
    const std::vector<std::string> block = {"**** Input Data Error No. 5 ****", "",
                                            "An error was detected that is related to an incompatibility between ",
                                            "the input data defining pile embedment depth and values of uniaxial ",
                                            "compressive strength of rock versus depth.", "",
                                            "Problem:  The value for a pile station depth is 120.5000 in",
                                            "This depth is below the deepest extent of the input curve for ",
                                            "uniaxial compressive strength versus depth at 120.0000 in", "",
                                            "Solution:  Please revise the input data by either extending the ",
                                            "maximum depth for uniaxial compressive strength or shorten the ",
                                            "pile to be entirely within the defined soil layers.", ""};
    EXPECT_EQ(Lines_From(report, block.front(), block.size()), block);
}

// Between two weak rock layers: RQD is the mean of the two values, k_rm the lower layer's
// top value (the upper layer's bottom value at the pile tip); inside a layer both are linear.
TEST_F(RockLookup, RQDAndKrmAtAnInterfaceBetweenWeakRockLayers) {
    Fill_Soil_Layers({{k_WeakRock, 0.0, 120.0}, {k_WeakRock, 120.0, 240.0}});
    Soil_Profile_Data& sp = Soil_Profile;
    const double rqd[] = {20.0, 40.0, 60.0, 80.0}, krm[] = {0.0001, 0.0002, 0.0004, 0.0008};
    for (int k = 1; k <= 4; ++k) {
        sp.RQD_ProfilePoint(k) = rqd[k - 1];
        sp.krm_ProfilePoint(k) = krm[k - 1];
    }
    EXPECT_DOUBLE_EQ(fn_RQD_at_Depth_X(120.0), 50.0);
    EXPECT_DOUBLE_EQ(fn_k_rm_at_Depth_X(120.0, 1), 0.0004);
    EXPECT_DOUBLE_EQ(fn_RQD_at_Depth_X(60.0), 30.0);
    EXPECT_DOUBLE_EQ(fn_k_rm_at_Depth_X(180.0, 2), 0.0006);
    EXPECT_DOUBLE_EQ(fn_RQD_at_Depth_X(240.0), 80.0);
    EXPECT_DOUBLE_EQ(fn_k_rm_at_Depth_X(240.0, 2), 0.0008);
    // With the pile tip on the interface k_rm is the upper layer's bottom value; RQD keeps
    // the mean.
    Pile_Geometry.X_PileTip = 120.0;
    EXPECT_DOUBLE_EQ(fn_k_rm_at_Depth_X(120.0, 1), 0.0002);
    EXPECT_DOUBLE_EQ(fn_RQD_at_Depth_X(120.0), 50.0);
    EXPECT_EQ(Run_State.i_ErrorFlag, 0);
}

}  // namespace
}  // namespace quarn_test
