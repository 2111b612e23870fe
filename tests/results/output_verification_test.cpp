// The equilibrium check on small hand-made segments: the moment limit in US and SI runs,
// the flags that silence the confirmation, the nodes reported, a solution holding a
// value that is not a number, and a node at rest whose secant modulus is infinite.

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/codes.h"
#include "engine/load_case_results.h"
#include "engine/model.h"
#include "engine/report_primitives.h"
#include "results/output_verification.h"
#include "support/channel_capture.h"

namespace quarn_test {
namespace {

using namespace quarn;
using Lines = std::vector<std::string>;

const Lines k_Confirmation = {"", "Output Verification: Computed forces and moments are within specified convergence limits.",
                              ""};

// Four nodes 1 apart, no deflection, soil or load: the first segment's moment imbalance
// is the head moment itself, every other imbalance is 0 but the tip's force, which is
// minus the tip shear.
void Fill_Segments(int units, double head_moment, double tip_shear = 0.0) {
    Clear_Model();
    Set_Unit_Labels(units);
    Run_Options.IUNITS = units;
    Pile_Nodes.n_Nodes = 4;
    Pile_Nodes.h_NodeSpacing = 1.0;
    Solver_State.M_Head = head_moment;
    Solver_State.V_TipShear = tip_shear;
}

// The calls of a case: node 3 (its moment equal to the head moment: no shear), then the
// closing call.
void Check_Segments() {
    Clear_Output_Verification_Maxima();
    Load_Case_Results.Cur_Moment = Solver_State.M_Head;
    Verify_Output_Equilibrium(3);
    Load_Case_Results.Cur_Moment = 0.0;
    Verify_Output_Equilibrium(5);
}

Lines Us_Report_Warning(double moment, double force) {
    return {"", "", "**** Warning - POSSIBLE Solution ERROR 5501 ****", "",
            "Problem: The force and moment imbalances may be too large for a good solution.", "",
            "The cause of the imbalance may be due to extreme changes in magnitude",
            "of nonlinear bending stiffness within three nodal points of the top of the pile",
            "which may affect the finite difference computation of shear force.", "",
            "Solution: Please examine curves and printed output for deflection, moment, ",
            "shear force, and number of iterations to determine if computed values are ",
            "reasonable. If the shear force shows large changes, increase the number of ",
            "pile increments and repeat the analysis.", "",
            "Maximum internal moment imbalance for pile        = " + Real_Field(moment, 12, Decimal_Mark::Point) +
                " in-lbs",
            "Maximum internal lateral force imbalance for pile = " + Real_Field(force, 12, Decimal_Mark::Point) +
                " lbs"};
}

Lines Si_Report_Warning(double moment, double force) {
    return {"", "", "**** Warning - Possible Solution Error 5501 ****", "",
            "Force and moment imbalances may be too large for a good solution.", "",
            "The cause of the imbalance may be due to extreme changes in magnitude",
            "of nonlinear bending stiffness within the top three nodal points of the pile",
            "which may affect the finite difference computation of shear force.", "",
            "Please examine curves and printed output for deflection, moment, shear force,",
            "and number of iterations to determine if computed values are reasonable.",
            "If the shear force shows large changes, increase the number of nodal points",
            "(pile increments) and repeat the analysis.", "",
            "Maximum internal moment imbalance for pile        = " + Real_Field(moment, 12, Decimal_Mark::Point) +
                " m-kN",
            "",
            "Maximum internal lateral force imbalance for pile = " + Real_Field(force, 12, Decimal_Mark::Point) +
                " kN",
            ""};
}

Lines Message_Warning(const std::string& title, const std::string& moment, const std::string& force) {
    return {"", "", title, "", "Force and moment imbalances may be too large for a good solution.", "",
            "The cause of the imbalance may be due to extreme changes in magnitude",
            "of nonlinear bending stiffness within three nodal points of the top of the pile",
            "which may affect the finite difference computation of shear force.", "",
            "Please examine curves and printed output for deflection, moment, shear force,",
            "and number of iterations to determine if computed values are reasonable.",
            "If the shear force shows large changes, increase the number of nodal points",
            "(pile increments) and repeat the analysis.", "",
            "Maximum internal moment imbalance for pile solution         = " + moment,
            "Maximum internal lateral force imbalance for pile  solution = " + force};
}

TEST(OutputVerification, MomentLimitDecidesInEachUnitSystem) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        int units;
        double moment;
        bool confirmed;
        double force;     // largest force imbalance
        int force_node;
    };
    // A head moment that is not a number also spoils the first segment's shear.
    const Case cases[] = {
        {"US at the limit", k_USCS, 1.0, true, 0.0, 0},
        {"US above the limit", k_USCS, 1.0000001, false, 0.0, 0},
        {"US negative above the limit", k_USCS, -1.5, false, 0.0, 0},
        {"SI at the limit", k_SI, 0.00011298, true, 0.0, 0},
        {"SI above the limit", k_SI, 0.000113, false, 0.0, 0},
        {"US not a number", k_USCS, nan, false, nan, 3},
        {"SI not a number", k_SI, nan, false, nan, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Channel_Capture capture;
        Fill_Segments(c.units, c.moment);
        Check_Segments();
        if (c.confirmed) {
            EXPECT_EQ(capture.Report(), k_Confirmation);
            EXPECT_TRUE(capture.Messages().empty());
            continue;
        }
        const bool us = c.units == k_USCS;
        const std::string unit = us ? " in-lbs" : " m-kN";
        EXPECT_EQ(capture.Report(), us ? Us_Report_Warning(c.moment, c.force) : Si_Report_Warning(c.moment, c.force));
        EXPECT_EQ(capture.Messages(),
                  Message_Warning(us ? "**** Warning - POSSIBLE Solution ERROR 550 ****"
                                     : "**** Warning - Possible Solution Error 550 ****",
                                  Fmt_ES(c.moment, 12, 5) + unit + " at node 3",
                                  Fmt_ES(c.force, 12, 5) + (us ? " lbs" : " kN") + " at node " +
                                      std::to_string(c.force_node)));
    }
}

// Summary-only and stiffness runs write no confirmation, but the warning all the same.
TEST(OutputVerification, ConfirmationOnlyInFullReports) {
    for (int flag = 0; flag < 2; ++flag) {
        for (double moment : {0.5, 2.0}) {
            Channel_Capture capture;
            Fill_Segments(k_USCS, moment);
            Run_Options.b_PrintSummaryOnly = flag == 0;
            Run_Options.b_ComputeKmatrix = flag == 1;
            Check_Segments();
            const Lines report = capture.Report();
            if (moment < 1.0) EXPECT_TRUE(report.empty());
            else EXPECT_EQ(report, Us_Report_Warning(moment, 0.0));
        }
    }
}

// The tip shear unbalances the tip segment only in force, which does not decide; the node
// of that imbalance is the closing call's, n + 1.
TEST(OutputVerification, ForceImbalanceIsReportedAtTheClosingNodeWithoutDeciding) {
    Channel_Capture capture;
    Fill_Segments(k_USCS, 0.25, 2.0);
    Check_Segments();
    EXPECT_EQ(capture.Report(), k_Confirmation);
    EXPECT_EQ(Output_Verification.ForceImbalanceMax, -2.0);
    EXPECT_EQ(Output_Verification.i_ForceImbalanceNode, 5);
    EXPECT_EQ(Output_Verification.MomentImbalanceMax, 0.25);
    EXPECT_EQ(Output_Verification.i_MomentImbalanceNode, 3);
}

// A node deep in stiff rock can rest at exactly zero deflection under an infinite secant
// modulus; it takes no reaction, so the segments stay balanced instead of not a number.
TEST(OutputVerification, NodeAtRestTakesNoReactionWhateverItsModulus) {
    Channel_Capture capture;
    Fill_Segments(k_USCS, 0.25);
    Pile_Nodes.Es_Node(2) = std::numeric_limits<double>::infinity();
    Check_Segments();
    EXPECT_EQ(capture.Report(), k_Confirmation);
    EXPECT_EQ(Output_Verification.ForceImbalanceMax, 0.0);
    EXPECT_EQ(Output_Verification.MomentImbalanceMax, 0.25);
}

}  // namespace
}  // namespace quarn_test
