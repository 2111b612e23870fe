// The tip shear curve (input error 50) and the p-y output depths (input errors 29, 30)
// of the echo, with the rebuilt list of output depths.

#include <limits>

#include "echo/echo_blocks.h"
#include "echo_fixture.h"
#include "engine/model.h"

namespace quarn_test {
namespace {

using namespace quarn;

// Fixture for the tip shear tests. Each test fills the global Tip_Shear_Curve, calls
// Write_Tip_Shear_Echo and compares what Report() and Messages() then return, line for line, so
// spacing and empty lines count as well as numbers.
class TipShearEcho : public EchoTest {
  protected:
    // Points are stored from index 1, and the count is written last as the number stored. An empty
    // list would therefore give a count of 0.
    void Set_Points(std::initializer_list<std::pair<double, double>> points) {
        int j = 0;
        for (const auto& [y, v] : points) {
            ++j;
            Tip_Shear_Curve.TipShearValue1(j) = y;
            Tip_Shear_Curve.TipShearValue2(j) = v;
        }
        Tip_Shear_Curve.n_TipShearPts = j;
    }
};

// Kept apart from the rows because the echo prints these heads even for a curve with no points.
const Lines k_TipShearHeads = {"Point     Displacement     Tip Shear Force", " No.           in                  lbs",
                               "-----     ------------     ---------------"};

TEST_F(TipShearEcho, IncreasingCurveIsListed) {
    Set_Points({{0.0, 0.0}, {0.1, 500.0}, {0.3, 800.0}});
    Write_Tip_Shear_Echo();
    Lines expected = Heading("Shear Resistance Curve at Pile Tip");
    Append(expected, k_TipShearHeads);
    Append(expected, {"   1          0.000               0.000", "   2          0.100             500.000",
                      "   3          0.300             800.000", "", "", ""});
    EXPECT_EQ(Report(), expected);
    EXPECT_EQ(Run_State.i_ErrorFlag, 0);
}

// Only the displacement of the first point has to be zero: a shear of 100 at 0.0 raises no error.
TEST_F(TipShearEcho, FirstPointMayCarryAShear) {
    Set_Points({{0.0, 100.0}, {0.1, 500.0}});
    Write_Tip_Shear_Echo();
    EXPECT_EQ(Run_State.i_ErrorFlag, 0);
}

// No points are set, so this relies on the fixture leaving the count at 0. Four empty lines follow
// the heads here, against three after a filled table.
TEST_F(TipShearEcho, CurveWithoutPointsIsAnEmptyLine) {
    Write_Tip_Shear_Echo();
    Lines expected = Heading("Shear Resistance Curve at Pile Tip");
    Append(expected, k_TipShearHeads);
    Append(expected, {"", "", "", ""});
    EXPECT_EQ(Report(), expected);
}

// Covers a first point away from zero, a repeated displacement and NaN in either place. The error
// flag is the input error number plus 100, so error 50 gives 150.
TEST_F(TipShearEcho, PointsOutOfOrderAreInputError50) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        std::vector<std::pair<double, double>> points;
        int point;
    };
    // The last number is the point the message must name, which is the first offender. The
    // repeated 0.2 is refused at point 3, so displacements must strictly increase. NaN at point 2
    // is named itself, not the valid point after it. Every ordered comparison with NaN is false,
    // so a test that only asks whether a value is too small would let it through.
    const Case cases[] = {{{{0.05, 0.0}, {0.1, 500.0}}, 1},
                          {{{0.0, 0.0}, {0.2, 500.0}, {0.2, 600.0}}, 3},
                          {{{nan, 0.0}, {0.2, 500.0}}, 1},
                          {{{0.0, 0.0}, {nan, 500.0}, {0.2, 600.0}}, 2}};
    for (const Case& c : cases) {
        // Called by hand so that each case starts from a fresh model, error flag and output.
        // GoogleTest also calls SetUp before and TearDown after the whole test, so the fixture has
        // to bear both being repeated.
        SetUp();
        for (std::size_t j = 0; j < c.points.size(); ++j) {
            Tip_Shear_Curve.TipShearValue1(static_cast<int>(j) + 1) = c.points[j].first;
            Tip_Shear_Curve.TipShearValue2(static_cast<int>(j) + 1) = c.points[j].second;
        }
        Tip_Shear_Curve.n_TipShearPts = static_cast<int>(c.points.size());
        Write_Tip_Shear_Echo();
        EXPECT_EQ(Run_State.i_ErrorFlag, 150);
        const Lines block = {"**** Input Data Error No. 50 ****", "",
                             "Problem:   The input data for shear resistance at the pile tip appears to be in ",
                             "           error at point " + std::to_string(c.point) + ".", "",
                             "Solution:  Check that the first point is (0,0) and that the x-values sucessively ",
                             "           increase in deflection and magnitude."};
        EXPECT_EQ(Messages(), block);
        // The report must end with the same block as the messages, followed by the closing line.
        // Only this tail is compared; whatever the echo wrote before the error is left unchecked.
        Lines report_end = block;
        Append(report_end, {"", "", "Quarn ended prematurely due to input error number INP00050"});
        const Lines report = Report();
        // Guards the iterator subtraction below, which would step before the start of a shorter
        // report.
        ASSERT_GE(report.size(), report_end.size());
        EXPECT_EQ(Lines(report.end() - static_cast<long>(report_end.size()), report.end()), report_end);
        TearDown();
    }
}

// Fixture with the ground surface at 2.0 and the tip at 40.0, both measured from the pile head, so
// depths from 2.0 to 40.0 are valid. Printing of p-y curves starts switched on, so that a test can
// see the echo switch it off.
class PYOutputDepths : public EchoTest {
  protected:
    void SetUp() override {
        EchoTest::SetUp();
        Soil_Profile.X_GroundSurface = 2.0;
        Pile_Geometry.X_PileTip = 40.0;
        Run_Options.b_Print_pyCurves = 1;
    }
    // Sets only the depths, from index 1, and the count; user deflections are left for the test to
    // add.
    void Set_Depths(std::initializer_list<double> depths) {
        int j = 0;
        for (double d : depths) Printed_py_Depths.PrintedPYRecord(++j).Depth = d;
        Printed_py_Depths.n_pyOutputDepths = j;
    }
};

// Both limits are inclusive. The last column is the depth less the ground surface: 2 - 2 = 0, 10 -
// 2 = 8 and 40 - 2 = 38. Only record 2 has user deflections, so just one table of y-values
// follows.
TEST_F(PYOutputDepths, DepthsFromGroundToTipAreKept) {
    Set_Depths({2.0, 10.0, 40.0});
    Printed_PY_Record& r = Printed_py_Depths.PrintedPYRecord(2);
    r.n_UserDeflections = 2;
    r.UserDeflection(1) = 0.1;
    r.UserDeflection(2) = 0.5;
    Write_PY_Output_Depths_Echo();
    EXPECT_EQ(Printed_py_Depths.n_pyOutputDepths, 3);
    EXPECT_EQ(Run_Options.b_Print_pyCurves, 1);
    Lines expected = Heading("Specified Depths for Output of p-y Curves");
    Append(expected, {"Lateral load-transfer (p-y) curves are computed and output at 3 depths.",
                      "(Note that load-transfer values are computeded at the specified depths and ",
                      "may differ from values computed at nodal points )",
                      "",
                      "",
                      "Depth      Depth Below Pile Head      Depth Below Ground Surface",
                      " No.                 ft                         ft",
                      "-----      ---------------------      --------------------------",
                      "  1                 2.000                      0.000",
                      "  2                10.000                      8.000",
                      "  3                40.000                     38.000",
                      "",
                      "Depth of ground surface below top of pile = 2.0000 ft",
                      "User-specified y-values for p-y curve 2 at 10.000 ft",
                      "",
                      "Point          y-value    ",
                      " No.              in",
                      "-----     ----------------",
                      "  1           0.100000",
                      "  2           0.500000",
                      "",
                      "",
                      "",
                      ""});
    EXPECT_EQ(Report(), expected);
}

// The fixture switched printing on, so the 0 comes from the echo finding no depths.
TEST_F(PYOutputDepths, EmptyListLeavesTheSwitchOff) {
    Write_PY_Output_Depths_Echo();
    EXPECT_EQ(Run_Options.b_Print_pyCurves, 0);
    const Lines report = Report();
    // The heading fills indexes 0 to 4. With no depth rows, the table heads end at 12 and an empty
    // line follows, which puts the ground surface line at 14.
    EXPECT_EQ(report[5], "Lateral load-transfer (p-y) curves are computed and output at 0 depths.");
    EXPECT_EQ(report[14], "Depth of ground surface below top of pile = 2.0000 ft");
    EXPECT_EQ(report.size(), 18u);
}

// 41 lies below the tip at 40. The count is cut to the two depths before the refused one, and the
// report goes from its heading straight to the error block, without a table.
TEST_F(PYOutputDepths, DepthBelowThePileTipIsInputError30) {
    // Makes the depth in the message read 41,00 instead of 41.00.
    Use_Decimal_Comma();
    Set_Depths({10.0, 20.0, 41.0});
    Write_PY_Output_Depths_Echo();
    EXPECT_EQ(Run_State.i_ErrorFlag, 130);
    EXPECT_EQ(Printed_py_Depths.n_pyOutputDepths, 2);
    const Lines block = {"**** Input Data Error No. 30 ****", "", "",
                         "Problem:  Printing of a p-y curve was specified below the pile tip.", "", "",
                         "Solution:  Specify printing depths only for depths above the pile tip.", "", "",
                         "Input Point 3 at 41,00 ft was not printed because it is below the pile tip."};
    EXPECT_EQ(Messages(), block);
    Lines expected = Heading("Specified Depths for Output of p-y Curves");
    Append(expected, block);
    Append(expected, {"", "", "Quarn ended prematurely due to input error number INP00030"});
    EXPECT_EQ(Report(), expected);
}

// 1.5 lies above the ground at 2.0, and NaN is refused the same way. As the first depth is
// refused, the valid 10.0 after it is dropped too: the count falls to 0 and printing is switched
// off.
TEST_F(PYOutputDepths, DepthAboveTheGroundOrNotANumberIsInputError29) {
    for (double depth : {1.5, std::numeric_limits<double>::quiet_NaN()}) {
        SetUp();
        Set_Depths({depth, 10.0});
        Write_PY_Output_Depths_Echo();
        EXPECT_EQ(Run_State.i_ErrorFlag, 129);
        EXPECT_EQ(Printed_py_Depths.n_pyOutputDepths, 0);
        EXPECT_EQ(Run_Options.b_Print_pyCurves, 0);
        EXPECT_EQ(Messages(), (Lines{"**** Input Data Error No. 29 ****", "",
                                     "Problem:  A depth above the ground surface was specified for the printing",
                                     "of a p-y curve.", "",
                                     "Solution:  Specify a depth between the ground surface and pile tip.", ""}));
        // The report's wording is spelled out again because it differs from the messages in
        // indents and spacing, unlike error 30, where one block serves both.
        Lines expected = Heading("Specified Depths for Output of p-y Curves");
        Append(expected, {"**** Input Data Error No. 29 ****", "",
                          "Problem:  A depth above the ground surface was specified for the printing ",
                          "          of a p-y curve.", "",
                          "Solution: Specify a depth between the ground surface and pile tip.", "", "", "",
                          "Quarn ended prematurely due to input error number INP00029"});
        EXPECT_EQ(Report(), expected);
        TearDown();
    }
}

// A depth of -1 lies between the ground at -2 and the tip, so comparing it with the ground alone
// would accept it. It is above the pile head, and that is refused as error 29 as well.
TEST_F(PYOutputDepths, NegativeDepthIsRefusedEvenAboveANegativeGround) {
    Soil_Profile.X_GroundSurface = -2.0;
    Set_Depths({-1.0});
    Write_PY_Output_Depths_Echo();
    EXPECT_EQ(Run_State.i_ErrorFlag, 129);
}

}  // namespace
}  // namespace quarn_test
