// The fixture of the soil and rock lookup tests: a cleared model in US units with the pile
// tip at 1000 in and the nodes 10 in apart, the run's output captured.
#pragma once

#include <gtest/gtest.h>

#include "engine/model.h"
#include "engine/report_primitives.h"
#include "support/channel_capture.h"

namespace quarn_test {

class Lookup_Test : public testing::Test {
  protected:
    void SetUp() override {
        using namespace quarn;
        Clear_Model();
        Set_Unit_Labels(k_USCS);
        Run_Options.IUNITS = k_USCS;
        Pile_Geometry.X_PileTip = 1000.0;
        Pile_Nodes.h_NodeSpacing = 10.0;
    }
    Channel_Capture capture_;
};

}  // namespace quarn_test
