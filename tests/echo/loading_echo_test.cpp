// The loading and control-data blocks of the echo, with input error 28.

#include <limits>

#include "echo/echo_blocks.h"
#include "echo_fixture.h"
#include "engine/model.h"
#include "support/stop_code.h"

namespace quarn_test {
namespace {

using namespace quarn;

using LoadingEcho = EchoTest;

// Mode 2 adds the method line and the two maxima to the block. Strings are compared exactly, so
// padding counts: 0.5 must come out as "0.500000 in" in its fixed column, and the three closing
// empty lines are part of the expected text.
TEST_F(LoadingEcho, StiffnessControlWithUserDisplacements) {
    Head_Stiffness_Control.i_StiffMode = 2;
    Head_Stiffness_Control.KmatrixDeflection = 0.5;
    Head_Stiffness_Control.KmatrixRotation = 0.01;
    Head_Stiffness_Control.n_StiffSteps = 20;
    // Zero here is printed as the logarithmic distribution; the next test sets 1 and gets the
    // arithmetic one.
    Head_Stiffness_Control.KmatrixValue3 = 0;
    Write_Stiffness_Control_Echo();
    EXPECT_EQ(Report(),
              Headed_Block("Control Data for Pile-head Stiffness Computations",
                           {"  Computation Method 2 - Use user-specified maximum pile-head displacements", "",
                            "  - Maximum pile-head displacement                     =     0.500000 in",
                            "  - Maximum pile-head rotation                         =     0.010000 radians",
                            "  Number of K-matrix points to generate                =           20",
                            "  Point distribution method                            = logarithmic distribution", "", "", ""}));
}

// A mode the block has no method text for drops the method line and both maxima. The number of
// points and the distribution do not depend on the mode and are still written.
TEST_F(LoadingEcho, StiffnessControlOtherCodesWriteFewerLines) {
    Head_Stiffness_Control.i_StiffMode = 7;
    Head_Stiffness_Control.n_StiffSteps = 5;
    Head_Stiffness_Control.KmatrixValue3 = 1;
    Write_Stiffness_Control_Echo();
    EXPECT_EQ(Report(),
              Headed_Block("Control Data for Pile-head Stiffness Computations",
                           {"  Number of K-matrix points to generate                =            5",
                            "  Point distribution method                            = arithmetic distribution", "", "", ""}));
}

// Distribution code 2 replaces the minimum and maximum deflection with a table of the user's own
// values, as many rows as there are steps. Head code 2 stands for both head conditions in one run.
TEST_F(LoadingEcho, PushoverWithUserList) {
    Pushover_Control.i_PushoverHead = 2;
    Pushover_Control.i_PushoverDist = 2;
    Pushover_Control.n_PushoverSteps = 2;
    // The model arrays are read with parentheses and count from 1, so the index is also the number
    // printed in the "Point" column.
    Pushover_Control.PushoverUserY(1) = 0.5;
    Pushover_Control.PushoverUserY(2) = 1.25;
    Write_Pushover_Control_Echo();
    EXPECT_EQ(Report(),
              Headed_Block("Control Data for Pushover Analysis",
                           {"Pile-head fixity condition                             = free and fixed head", "",
                            "  Number of user-defined pushover displacement values = 2", "",
                            "     Point          Displacement", "      No.                in",
                            "  ------------      ------------", "        1               0.500000",
                            "        2               1.250000", "", "", ""}));
}

// Distribution code 0 is the logarithmic one and shows a range instead of a list. No user values
// are set, since this branch does not print any.
TEST_F(LoadingEcho, PushoverWithDeflectionRangeSI) {
    Use_Units(k_SI);
    Pushover_Control.i_PushoverHead = 0;
    Pushover_Control.i_PushoverDist = 0;
    Pushover_Control.n_PushoverSteps = 10;
    // The format follows the size of the value: 0.001 is expected with seven decimals as
    // 0.0010000, but 0.1 with six as 0.100000. The unit is padded to three characters, "m  ", and
    // the trailing blanks have to match.
    Pushover_Control.PushoverMinY = 0.001;
    Pushover_Control.PushoverMaxY = 0.1;
    Write_Pushover_Control_Echo();
    EXPECT_EQ(Report(),
              Headed_Block("Control Data for Pushover Analysis",
                           {"Pile-head fixity condition                             = free head",
                            "Number of pushover points to generate                  =           10",
                            "Pushover point distribution method                     =  logarithmic", "",
                            "Minimum pushover pile-head deflection                  =    0.0010000 m  ",
                            "Maximum pushover pile-head deflection                  =     0.100000 m  ", "", "", ""}));
}

// Head type 2 gives both a shear line and a rotational stiffness line, so both values are filled
// in.
TEST_F(LoadingEcho, BucklingControlByHeadType) {
    Buckling_Control.i_BucklingHeadType = 2;
    Buckling_Control.n_BucklingTrials = 20;
    // The three magnitudes exercise three number forms: 1000 keeps six decimals, 1.0e9 is written
    // with an exponent as 1.0000E+09, and 2.0e6 loses its decimals but keeps the point, as
    // "2000000.".
    Buckling_Control.V_BucklingHead = 1000.0;
    Buckling_Control.R_BucklingHead = 1.0e9;
    Buckling_Control.P_BucklingMax = 2.0e6;
    Write_Buckling_Control_Echo();
    EXPECT_EQ(Report(),
              Headed_Block("Control Data for Pile Buckling Analysis",
                           {"Pile-head fixity condition for pile buckling analysis  = shear and rotational stiffness",
                            "Number of axial loads for buckling analysis            =           20",
                            "Pile-head shear force for buckling analysis            =  1000.000000 lbs",
                            "Pile-head rotational stiffness for buckling analysis   =   1.0000E+09 in-lb/radian",
                            "Maximum compression load for buckling analysis         =     2000000. lbs", "", "", ""}));
}

TEST_F(LoadingEcho, BucklingControlOfUnknownTypeIsOnlyItsHeading) {
    // Type 3 matches no head condition. Even the number of trials and the maximum load are left
    // out then, so what remains is the heading and the closing empty lines.
    Buckling_Control.i_BucklingHeadType = 3;
    Write_Buckling_Control_Echo();
    EXPECT_EQ(Report(),
              Headed_Block("Control Data for Pile Buckling Analysis",
                           {"", "", ""}));
}

// Angles are held in radians and shown first in degrees: 0.1 * 180 / pi = 5.730 and -0.05 * 180 /
// pi = -2.865. The negative batter checks that the sign survives in both lines.
TEST_F(LoadingEcho, SlopeAndBatterInDegreesAndRadians) {
    Pile_Geometry.GroundSlopeAngle = 0.1;
    Pile_Geometry.PileBatterAngle = -0.05;
    Write_Slope_Batter_Echo();
    EXPECT_EQ(Report(),
              Headed_Block("Ground Slope and Pile Batter Angles",
                           {"Ground Slope Angle                                     =        5.730 degrees",
                            "                                                       =        0.100 radians", "",
                            "Pile Batter Angle                                      =       -2.865 degrees",
                            "                                                       =       -0.050 radians", "", ""}));
}

TEST_F(LoadingEcho, PYModifierTable) {
    // The row count drives both the sentence above the table and the number of rows, so it must
    // agree with the entries filled in below. Each row takes one depth, one p multiplier and one y
    // multiplier at the same index.
    py_Modifiers.n_pyModRows = 2;
    py_Modifiers.X_pyMod(1) = 0.0;
    py_Modifiers.pMult_pyMod(1) = 0.8;
    py_Modifiers.yMult_pyMod(1) = 1.0;
    py_Modifiers.X_pyMod(2) = 30.5;
    py_Modifiers.pMult_pyMod(2) = 0.65;
    py_Modifiers.yMult_pyMod(2) = 1.0;
    Write_PY_Modifiers_Echo();
    EXPECT_EQ(Report(),
              Headed_Block("p-y Modification Factors for Group Action",
                           {"Distribution of p-y modifiers with depth defined using 2 points", "",
                            "Point      Depth X         p-mult         y-mult", " No.          ft",
                            "-----     ----------     ----------     ----------", "  1            0.000         0.8000         1.0000",
                            "  2           30.500         0.6500         1.0000", "", "", ""}));
}

// Profiles are indexed by point and then by load case. Case 0 is the slot for the profile shared
// by all load cases, while cases from 1 up hold the individual ones used in the next test.
TEST_F(LoadingEcho, SoilMovementForAllCases) {
    Run_Options.b_SoilMoveAllCases = true;
    Soil_Movement.n_SoilMovementPoints(0) = 2;
    Soil_Movement.X_SoilMovementProfile(1, 0) = 0.0;
    Soil_Movement.Y_SoilMovementProfile(1, 0) = 1.5;
    Soil_Movement.X_SoilMovementProfile(2, 0) = 20.0;
    Soil_Movement.Y_SoilMovementProfile(2, 0) = 0.0;
    Write_Soil_Movement_Echo();
    EXPECT_EQ(Report(),
              Headed_Block("Lateral Soil Movements Applied to All Load Cases",
                           {"Profile of soil movement with depth defined using 2 points", "",
                            "Point       Depth X     Soil Movement", " No.           ft             in ",
                            "-----     ----------    -------------", "  1          0.00000        1.50000",
                            "  2         20.00000        0.00000", "", "", ""}));
}

// With the per-case flag the writer goes through load cases 1 to n_LoadCases and gives each its
// own table under a single heading.
TEST_F(LoadingEcho, SoilMovementPerCaseSI) {
    Use_Units(k_SI);
    Run_Options.b_SoilMovePerCase = true;
    Load_Cases.n_LoadCases = 2;
    for (int c = 1; c <= 2; ++c) {
        Soil_Movement.n_SoilMovementPoints(c) = 2;
        // Only the second depth and the first movement are set. The other two entries are expected
        // as 0.00000, so the test relies on a model that starts out zeroed.
        Soil_Movement.X_SoilMovementProfile(2, c) = 6.0;
        // Scaling by the case number makes the tables differ: case 1 gets 0.025 and case 2 gets
        // 0.05. A writer that read the same profile twice would be caught.
        Soil_Movement.Y_SoilMovementProfile(1, c) = 0.025 * c;
    }
    Write_Soil_Movement_Echo();
    Lines expected = Heading("Lateral Soil Movements Applied to Individual Load Cases");
    // The case number is text here so that it can be joined into the sentence. Its first character
    // also picks the movement's last digits: "0.0" + "2500" gives 0.02500 for case 1, and "0.0" +
    // "5000" gives 0.05000 for case 2.
    for (const char* c : {"1", "2"}) {
        Append(expected, {std::string("Profile of soil movement with depth for load case ") + c +
                              " defined using 2 points",
                          "", "Point       Depth X     Soil Movement", " No.           m              m  ",
                          "-----     ----------    -------------",
                          std::string("  1          0.00000        0.0") + (c[0] == '1' ? "2500" : "5000"),
                          "  2          6.00000        0.00000", ""});
    }
    // Each table already ends in one empty line; this further one closes the whole block.
    expected.push_back("");
    EXPECT_EQ(Report(), expected);
}

// The count is stored as a floating-point number but shown as a whole one, so 2.5 appears as 2.
// The next test, where 1.9 appears as 1, shows that the fraction is cut off and not rounded.
TEST_F(LoadingEcho, CyclicLoadingInRange) {
    Run_Options.NumberOfCycles = 2.5;
    Write_Cyclic_Loading_Echo();
    EXPECT_EQ(Report(),
              Headed_Block("Cyclic Loading Type",
                           {"Cyclic loading criteria were used for computation of p-y curves for all analyses.", "",
                            "Number of cycles of loading = 2", ""}));
    // A valid count must leave no trace of an error, neither in the flag nor in the messages.
    EXPECT_EQ(Run_State.i_ErrorFlag, 0);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(LoadingEcho, CyclesOutOfRangeAreInputError28) {
    // 1.9 lies just below the range. 5000.5 would pass if it were cut to 5000 first, so the range
    // check has to see the untruncated value. NaN compares false with everything, so a test for
    // "below 2 or above 5000" alone would let it through.
    const double bad_cycles[] = {1.9, 5000.5, std::numeric_limits<double>::quiet_NaN()};
    // These are the counts as printed, with the fraction cut off. NaN has no integer value, and
    // converting it directly would be undefined in C++, so a plain 0 is expected for it.
    const char* shown[] = {"1", "5000", "0"};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(bad_cycles[k]);
        // Each pass ends in a stop, so the code left by the one before is cleared before the block
        // is written again.
        quarn_test::Clear_Stop_Code();
        Run_Options.NumberOfCycles = bad_cycles[k];
        Write_Cyclic_Loading_Echo();
        // The flag is 100 above the error number: 128 for error 28, just as the pile properties
        // give 127 for error 27.
        EXPECT_EQ(Run_State.i_ErrorFlag, 128);
    }
    // These twelve lines are what one failed pass adds to the messages. The count stands at index
    // 9, and it is the only line that changes from pass to pass; the text here is that of the
    // first pass, with 1.
    const Lines block = {"", "", "**** Input Data Error No. 28 ****", "",
                         "Problem:  Cyclic loading type was specified and the number of cycles of loading",
                         "are outside the valid range of 2 to 5,000.", "",
                         "Solution:  Either correct the number of cycles of loading to be within 2 to 5,000.",
                         "or specify static loading.", "Number of cycles of loading = 1", "", ""};
    const Lines messages = Messages();
    // The messages of all three passes pile up, 3 * 12 = 36 lines. This is an ASSERT because the
    // checks below index into the list, up to 12 * 2 + 9 = 33, and must not run on a shorter one.
    ASSERT_EQ(messages.size(), 3 * block.size());
    EXPECT_EQ(Lines(messages.begin(), messages.begin() + 12), block);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(messages[12 * k + 9], std::string("Number of cycles of loading = ") + shown[k]);
    // The report also grows over the passes, so only its beginning is compared, which belongs to
    // the pass with 1.9. The normal echo with its count comes first, then the error block, then
    // the closing line with the error number.
    Lines report_start = Heading("Cyclic Loading Type");
    Append(report_start, {"Cyclic loading criteria were used for computation of p-y curves for all analyses.", "",
                          "Number of cycles of loading = 1", ""});
    Append(report_start, block);
    Append(report_start, {"", "", "Quarn ended prematurely due to input error number INP00028"});
    const Lines report = Report();
    EXPECT_EQ(Lines(report.begin(), report.begin() + report_start.size()), report_start);
}

// As with soil movement, case 0 holds the load shared by all cases. Depths are labelled in inches
// here, however, where the soil movement table uses feet. The first depth is left unset and
// expected as 0.000.
TEST_F(LoadingEcho, DistributedLoadForAllCases) {
    Run_Options.b_DistLoadAllCases = true;
    Distributed_Loads.NumDistLoadPoints(0) = 2;
    Distributed_Loads.DistLoadDepth(2, 0) = 120.0;
    Distributed_Loads.DistLoadValue(1, 0) = 10.0;
    Distributed_Loads.DistLoadValue(2, 0) = 10.0;
    Write_Distributed_Load_Echo();
    EXPECT_EQ(Report(),
              Headed_Block("Distributed Lateral Loading Used For All Load Cases",
                           {"Distributed lateral load intensity defined using 2 points", "",
                            "Point           Depth X            Dist. Load", " No.               in                lb/in",
                            "-----          ----------          ----------", "  1               0.000              10.000",
                            "  2             120.000              10.000", "", "", ""}));
}

TEST_F(LoadingEcho, DistributedLoadPerCaseShowsTablesOfMoreThanTwoPoints) {
    Use_Units(k_SI);
    Run_Options.b_DistLoadPerCase = true;
    Load_Cases.n_LoadCases = 2;
    // Two points in case 1 and three in case 2 sit on either side of the limit: case 1 gets only
    // its sentence, while case 2 gets its sentence and a table. The limit does not hold for the
    // load shared by all cases, which shows a table with two points.
    Distributed_Loads.NumDistLoadPoints(1) = 2;
    Distributed_Loads.NumDistLoadPoints(2) = 3;
    Distributed_Loads.DistLoadDepth(2, 2) = 1.0;
    Distributed_Loads.DistLoadDepth(3, 2) = 2.0;
    Write_Distributed_Load_Echo();
    EXPECT_EQ(Report(),
              Headed_Block("Distributed Lateral Loading for Individual Load Cases",
                           {"Distributed lateral load intensity for Load Case 1 defined using 2 points", "",
                            "Distributed lateral load intensity for Load Case 2 defined using 3 points", "",
                            "Point           Depth X            Dist. Load", " No.               m                 kN/m",
                            "-----          ----------          ----------", "  1               0.000               0.000",
                            "  2               1.000               0.000", "  3               2.000               0.000", "", "",
                            "", ""}));
}

TEST_F(LoadingEcho, PerCaseProfilesStopAtTheirCapacity) {
    Run_Options.b_DistLoadPerCase = true;
    Run_Options.b_SoilMovePerCase = true;
    // More load cases are asked for than there are profile slots. The checks below put the last
    // slot at 100, so 103 cases are requested and cases 101 to 103 must be passed over, not read
    // beyond the arrays.
    Load_Cases.n_LoadCases = k_MaxCaseProfiles + 3;
    Write_Distributed_Load_Echo();
    Write_Soil_Movement_Echo();
    const Lines report = Report();
    // Case 100 has no points but still gets its sentence, which shows that the loop reaches the
    // last slot and does not stop one short.
    EXPECT_NE(std::find(report.begin(), report.end(),
                        "Distributed lateral load intensity for Load Case 100 defined using 0 points"),
              report.end());
    EXPECT_EQ(std::find(report.begin(), report.end(),
                        "Distributed lateral load intensity for Load Case 101 defined using 0 points"),
              report.end());
    // The soil movement writer has a loop of its own and needs the same bound, so it is checked
    // separately.
    EXPECT_EQ(std::find(report.begin(), report.end(),
                        "Profile of soil movement with depth for load case 101 defined using 0 points"),
              report.end());
}

// Supplies six load cases that cover each known load type once, plus one unknown type. The values
// are chosen so that each column shows which field it was taken from.
class PileHeadLoads : public EchoTest {
  protected:
    void SetUp() override {
        EchoTest::SetUp();
        Load_Cases_Data& l = Load_Cases;
        l.n_LoadCases = 6;
        // Types 1 to 5 are known to the table; 9 is not, and its row is left out.
        const int types[] = {1, 2, 3, 4, 5, 9};
        for (int c = 1; c <= 6; ++c) {
            l.i_LoadType(c) = types[c - 1];
            // The first condition is a shear force for types 1 to 3 and a deflection for types 4
            // and 5, hence the change of magnitude after case 3.
            l.LoadCond1(c) = c <= 3 ? 10000.0 : 0.25;
            // Cases 2 and 5 prescribe a slope as their second condition and get zero; the large
            // number serves as a moment or a rotational stiffness in the others.
            l.LoadCond2(c) = c == 2 || c == 5 ? 0.0 : 500000.0;
            l.LoadAxial(c) = 100000.0;
            // The flag is off for case 2 alone. It stays on for cases 4 and 5, whose rows must
            // still say "N.A.", so the load type overrides it.
            l.LoadTopYvsLength(c) = c != 2;
        }
    }
};

// Both layouts end with this same legend. Its first, empty line separates it from the last table
// row.
const Lines k_LoadLegend = {"",
                            "V = shear force applied normal to pile axis",
                            "M = bending moment applied to pile head",
                            "y = lateral deflection normal to pile axis",
                            "S = pile slope relative to original pile batter angle",
                            "R = rotational stiffness applied to pile head",
                            "Values of top y vs. pile lengths can be computed only for load types with",
                            "specified shear loading (Load Types 1, 2, and 3).",
                            "Thrust force is assumed to be acting axially for all pile batter angles.",
                            "",
                            ""};

// The count line says 6 although five rows follow, because it repeats the number given and the
// case of type 9 has no row.
TEST_F(PileHeadLoads, WideLayout) {
    Write_Pile_Head_Loads_Echo();
    Lines expected = Heading("Pile-head Loading and Pile-head Fixity Conditions");
    Append(expected,
           {"Number of loads specified = 6", "",
            "Load    Load         Condition               Condition            Axial Thrust      Compute Top y ",
            " No.    Type             1                       2                 Force, lbs      vs. Pile Length",
            "-----   ----   --------------------   -----------------------   ----------------   ---------------",
            "   1     1     V =       10000. lbs   M =      500000. in-lbs           100000.          Yes",
            "   2     2     V =       10000. lbs   S =       0.0000 in/in            100000.          No",
            "   3     3     V =       10000. lbs   R =      500000. in-lbs           100000.          Yes",
            "   4     4     y =     0.250000 in    M =      500000. in-lbs           100000.          N.A.",
            "   5     5     y =     0.250000 in    S =       0.0000 in/in            100000.          N.A."});
    Append(expected, k_LoadLegend);
    EXPECT_EQ(Report(), expected);
}

// The narrow layout drops the last column, so the top y flag is not shown. Changing the units
// changes labels only: 10000 stays 10000 and is now marked kN.
TEST_F(PileHeadLoads, NarrowLayoutSI) {
    Use_Units(k_SI);
    Run_Options.b_PrintNarrowReport = true;
    // The set-up filled six cases; lowering the count is enough to keep the other five out of the
    // table.
    Load_Cases.n_LoadCases = 1;
    Write_Pile_Head_Loads_Echo();
    Lines expected = Heading("Pile-head Loading and Pile-head Fixity Conditions");
    Append(expected, {"Number of loads specified = 1", "",
                      "Load    Load         Condition               Condition            Axial Thrust  ",
                      " No.    Type             1                       2                 Force, kN    ",
                      "-----   ----   --------------------   -----------------------   ----------------",
                      "   1     1     V =       10000. kN    M =      500000. m-kN             100000."});
    Append(expected, k_LoadLegend);
    EXPECT_EQ(Report(), expected);
}

}  // namespace
}  // namespace quarn_test
