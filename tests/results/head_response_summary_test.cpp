// Summary of the pile-head responses from stored case results: the conventional table in
// its wide and narrow layouts, the LRFD tables, plot Line 13 and the closing maxima.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "echo/echo_fixture.h"
#include "engine/codes.h"
#include "engine/model.h"
#include "engine/report_primitives.h"
#include "results/head_response_summary.h"
#include "support/channel_capture.h"

namespace quarn_test {
namespace {

using namespace quarn;

// Each test loads invented case results into the global model, runs
// Write_Pile_Head_Response_Summary and compares the lines it sent to the report and plot channels.
// Fill_Cases goes first because it clears the model, and a test then sets its own run options on
// top. The capture is created ahead of the writer, and looped tests make a new one per pass so
// that the lines of one pass do not mix with the next. Some tests compare the whole report, others
// only a slice found by counting heading lines.
struct Stored_Case {
    // 1 to 5 as in the definitions of loading types; the LRFD test passes 0, since its loads come
    // from the combinations.
    int type;
    // What cond1 and cond2 mean depends on type: for type 4 they are a deflection and a moment,
    // for type 1 a shear and a moment.
    double cond1, cond2, axial;
    // Cases are brace-initialised by position, so reordering these fields would silently swap
    // values in the tests below.
    double deflection, rotation, head_shear, max_shear, max_moment;
};

// A model holding the cases as the load-case results leave them.
void Fill_Cases(int units, const std::vector<Stored_Case>& cases) {
    // Must stay first, as everything below writes into the cleared model.
    Clear_Model();
    Set_Unit_Labels(units);
    // The unit code and the labels set above are separate settings, so both get the same value to
    // keep numbers and unit texts in step.
    Run_Options.IUNITS = units;
    Load_Cases.n_LoadCases = static_cast<int>(cases.size());
    for (int c = 1; c <= Load_Cases.n_LoadCases; ++c) {
        // The model tables count from 1 and the vector from 0: case 1 reads cases[0].
        const Stored_Case& s = cases[static_cast<std::size_t>(c - 1)];
        Load_Cases.i_LoadType(c) = s.type;
        Load_Cases.LoadCond1(c) = s.cond1;
        Load_Cases.LoadCond2(c) = s.cond2;
        Load_Cases.LoadAxial(c) = s.axial;
        Load_Case_Results.LC_Summary(c, 1) = s.deflection;
        Load_Case_Results.LC_Summary(c, 2) = s.rotation;
        Load_Case_Results.LC_Summary(c, 3) = s.head_shear;
        // Columns 4 and 5 are skipped and stay as Clear_Model leaves them, so no expectation here
        // may depend on them.
        Load_Case_Results.LC_Summary(c, 6) = s.max_shear;
        Load_Case_Results.LC_Summary(c, 7) = s.max_moment;
    }
}

// The last two lines of the report: the closing maxima.
Lines Closing_Lines(const Lines& report) { return Lines(report.end() - 2, report.end()); }

// The two empty strings at the end belong to the block. Its size of 9 also serves as an offset:
// after the 5 lines of the main heading, the table begins at report index 14.
const Lines k_UsDefinitions = {
    "Definitions of Pile-head Loading Conditions:",
    "",
    "Load Type 1: Load 1 = Shear, V, lbs, and Load 2 = Moment, M, in-lbs",
    "Load Type 2: Load 1 = Shear, V, lbs, and Load 2 = Slope, S, radians",
    "Load Type 3: Load 1 = Shear, V, lbs, and Load 2 = Rot. Stiffness, R, in-lbs/rad.",
    "Load Type 4: Load 1 = Top Deflection, y, inches, and Load 2 = Moment, M, in-lbs",
    "Load Type 5: Load 1 = Top Deflection, y, inches, and Load 2 = Slope, S, radians",
    "",
    ""};

// No cases: heading, definitions and column headings, then both maxima as zero.
TEST(HeadResponseSummary, NoCasesGiveTheHeadingsAndZeroMaxima) {
    Channel_Capture capture;
    Fill_Cases(k_USCS, {});
    Write_Pile_Head_Response_Summary();
    Lines expected = Heading("Summary of Pile-head Responses for Conventional Analyses");
    Append(expected, k_UsDefinitions);
    Append(expected,
           {"Load Load                Load                  Axial    Pile-head  Pile-head  Max Shear Max Moment",
            "Case Type   Pile-head    Type     Pile-head   Loading  Deflection  Rotation    in Pile    in Pile ",
            " No.  1      Load 1       2        Load 2       lbs      inches     radians      lbs      in-lbs  ",
            "---- ----- ---------- ---------- ---------- ---------- ---------- ---------- ---------- ----------",
            "", "", "Maximum pile-head deflection = 0.0000000000 inches",
            "Maximum pile-head rotation   = 0.0000000000 radians"});
    EXPECT_EQ(capture.Report(), expected);
    EXPECT_TRUE(capture.Plot().empty());
}

// The first of equal magnitudes stays; a larger one replaces it with its sign.
TEST(HeadResponseSummary, MaximaKeepTheFirstOfEqualMagnitudesAndTheSign) {
    struct Case {
        std::vector<double> deflections;
        const char* line;
    };
    // With 0.5 then -0.5 the magnitude does not grow, so 0.5 stays; -0.7 is larger and is printed
    // with its minus sign. 12345 with ten decimals would take 16 characters, so it is printed with
    // nine, in 15.
    const Case cases[] = {
        {{0.5, -0.5}, "Maximum pile-head deflection = 0.5000000000 inches"},
        {{0.5, -0.5, -0.7}, "Maximum pile-head deflection = -0.7000000000 inches"},
        {{12345.0}, "Maximum pile-head deflection = 12345.000000000 inches"},  // one decimal less to fit
    };
    for (const Case& c : cases) {
        Channel_Capture capture;
        std::vector<Stored_Case> stored;
        // Only the deflection matters here. The rotation gets the opposite sign, so a mix-up of
        // the two maxima would show in the line compared.
        for (double y : c.deflections) stored.push_back({1, 1.0, 0.0, 0.0, y, -y / 100.0, 1.0, 1.0, 1.0});
        Fill_Cases(k_USCS, stored);
        Write_Pile_Head_Response_Summary();
        const Lines closing = Closing_Lines(capture.Report());
        EXPECT_EQ(closing[0], c.line);
    }
}

// The second case has a head shear of 1500 but a largest shear of -1600, which shows which of the
// two a table prints and that the sign is kept.
const std::vector<Stored_Case> k_ThreeCases = {
    {1, 20000.0, 100000.0, 50000.0, 0.1015, -0.00137, 20000.0, 20000.0, 912262.0},
    {4, 0.25, 0.0, 0.0, 0.25, 0.002, 1500.0, -1600.0, -41000.0},
    {5, 0.5, 0.0, 50000.0, 0.5, 0.0, 280467.0, 280467.0, -13429065.0},
};

// Narrow layout: case, load type, deflection, rotation, largest shear and moment, 12
// columns wide with 3 blanks between; the empty slots add nothing.
TEST(HeadResponseSummary, NarrowTableHasSixColumns) {
    Channel_Capture capture;
    Fill_Cases(k_USCS, k_ThreeCases);
    // Set after Fill_Cases, which clears the model.
    Run_Options.b_PrintNarrowReport = true;
    Write_Pile_Head_Response_Summary();
    auto v = [](double x) { return "   " + Real_Field(x, 12, Decimal_Mark::Point); };
    Lines expected = {
        "Load            Pile-head      Pile-head      Max Shear     Max Moment ",
        "Case   Load    Deflection      Rotation        in Pile        in Pile  ",
        " No.   Type      inches         radians          lbs          in-lbs   ",
        "----   ----   ------------   ------------   ------------   ------------",
    };
    for (int c = 1; c <= 3; ++c) {
        const Stored_Case& s = k_ThreeCases[static_cast<std::size_t>(c - 1)];
        // The case number, load type and blanks fill 11 characters, the width of "----   ----";
        // each value then adds 3 blanks and 12 columns.
        expected.push_back("  " + std::to_string(c) + "      " + std::to_string(s.type) + " " + v(s.deflection) +
                           v(s.rotation) + v(s.max_shear) + v(s.max_moment));
    }
    const Lines report = capture.Report();
    const std::size_t table = 5 + k_UsDefinitions.size();
    // Seven lines are the 4 column headings and 3 case rows; the maxima below them are not
    // compared here.
    EXPECT_EQ(Lines(report.begin() + static_cast<long>(table), report.begin() + static_cast<long>(table) + 7), expected);
}

// SI rows: the Load 1 label of deflection types is "y, m " and the units are SI; Line 13
// per case after the rows, with the SI label.
TEST(HeadResponseSummary, SIRowsAndPlotRecords) {
    Channel_Capture capture;
    // In the first case the head shear of 40 and the largest shear of -41 differ, so the row and
    // the plot record can be told apart.
    Fill_Cases(k_SI, {{4, 0.0127, 56.5, 0.0, 0.0127, 0.001, 40.0, -41.0, 60.0},
                      {3, 90.0, 2259.7, 222.0, 0.004, -0.002, 90.0, 90.0, 120.0}});
    Write_Pile_Head_Response_Summary();
    auto v = [](double x) { return " " + Real_Field(x, 10, Decimal_Mark::Point); };
    const Lines report = capture.Report();
    // The SI definitions differ in their unit texts but take as many lines as the US ones, so the
    // US block's size still gives the offset.
    const std::size_t table = 5 + k_UsDefinitions.size();
    EXPECT_EQ(report[table + 2],
              " No.  1      Load 1       2        Load 2       kN       meters     radians      kN        kN-m   ");
    EXPECT_EQ(report[table + 4], "  1  y, m " + v(0.0127) + "   M, kN-m " + v(56.5) + v(0.0) + v(0.0127) + v(0.001) +
                                     v(-41.0) + v(60.0));
    EXPECT_EQ(report[table + 5], "  2  V, kN" + v(90.0) + "  R, kN-m/r" + v(2259.7) + v(222.0) + v(0.004) + v(-0.002) +
                                     v(90.0) + v(120.0));
    // The two maxima are sought separately: the deflection comes from the first case, the rotation
    // from the second.
    EXPECT_EQ(Closing_Lines(report), (Lines{"Maximum pile-head deflection = 0.0127000000 meters",
                                            "Maximum pile-head rotation   = -0.0020000000 radians"}));
    const std::string label = "Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)";
    // Five fields of 15 characters end at column 75, and 29 blanks bring the label to start after
    // column 104.
    const std::string gap(104 - 75, ' ');
    EXPECT_EQ(capture.Plot(),
              (Lines{"  4.0000000E+01  1.2700000E-02  6.0000000E+01 -4.1000000E+01  1.0000000E-03" + gap + label,
                     "  9.0000000E+01  4.0000000E-03  1.2000000E+02  9.0000000E+01 -2.0000000E-03" + gap + label}));
}

// LRFD runs (with section tables): the fixed headings and one row per combination, factored
// loads first in the wide report; no definitions of loading types.
TEST(HeadResponseSummary, LRFDTablesInBothWidths) {
    for (bool narrow : {false, true}) {
        SCOPED_TRACE(narrow ? "narrow" : "wide");
        Channel_Capture capture;
        // Load type and conditions stay 0 because the row takes its loads from the combination set
        // below.
        Fill_Cases(k_USCS, {{0, 0.0, 0.0, 0.0, 0.12, -0.001, 15000.0, 15500.0, 800000.0}});
        Run_Options.i_Analysis_Type = k_AnalysisNonlinearEI;
        Run_Options.b_UseLRFD = true;
        Run_Options.b_PrintNarrowReport = narrow;
        LRFD_Combinations.ComboH(1) = 15000.0;
        LRFD_Combinations.ComboM(1) = 20000.0;
        LRFD_Combinations.ComboP(1) = 300000.0;
        Write_Pile_Head_Response_Summary();
        // With two blanks in front, a value takes 15 columns in the narrow table and 16 in the
        // wide one.
        const int w = narrow ? 13 : 14;
        auto v = [w](double x) { return "  " + Real_Field(x, w, Decimal_Mark::Point); };
        Lines expected = Heading("Summary of Pile Responses for LRFD Analyses");
        if (narrow) {
            // The narrow table leaves out the three factored loads and begins with the deflection.
            // Both layouts give the moment before the shear, unlike the conventional table.
            Append(expected, {"                         Maximum        Maximum                 ",
                              "Load     Pile-head       Moment          Shear        Pile-Head ",
                              "Case    Deflection       in Pile        in Pile       Rotation  ",
                              " No.      inches         in-lbs           lbs          radians  ",
                              "----   ------------   ------------   ------------   ------------",
                              "  1 " + v(0.12) + v(800000.0) + v(15500.0) + v(-0.001)});
        } else {
            Append(expected,
                   {"                                                                          Maximum        Maximum"
                    "                    ",
                    "Load     Pile-head       Pile-head        Axial        Pile-head          Moment          Shear"
                    "          Pile-Head  ",
                    "Case       Shear           Moment        Loading       Deflection         in Pile        in Pile"
                    "         Rotation   ",
                    " No.        lbs            in-lbs          lbs           inches            in-lbs          lbs"
                    "            radians   ",
                    "----  --------------  --------------  --------------  --------------  --------------  "
                    "--------------  --------------",
                    "  1 " + v(15000.0) + v(20000.0) + v(300000.0) + v(0.12) + v(800000.0) + v(15500.0) + v(-0.001)});
        }
        Append(expected, {"", "", "Maximum pile-head deflection = 0.1200000000 inches",
                          "Maximum pile-head rotation   = -0.0010000000 radians"});
        Append(expected, Heading("LRFD Performance by Load Case Combination"));
        // Without sections the performance table has its heading and closing line only, and
        // the first pair governs.
        const std::string d12(12, '-');
        const std::string dashes = narrow ? "----    -------    " + d12 + "    " + d12 + "    " + d12 + "    " + d12
                                          : "---- ------- " + d12 + " " + d12 + " " + d12 + " " + d12 + " " + d12 + " " +
                                                d12 + " " + d12 + " " + d12 + " " + std::string(45, '-');
        Lines tail = {dashes, "", "All LRFD load combinations have passed for all pile sections."};
        if (narrow) tail.push_back("");
        Append(tail, {"", "", "The load case and pile section with the greatest level of developed moment ", "capacity:", "",
                      "LRFD Load Case No.                    = 1", "Pile Section No.                      = 1"});
        const Lines report = capture.Report();
        // The 5 lines between the two compared parts are the performance table's column headings,
        // which are counted but not compared. The size is asserted first because the slices below
        // rely on it.
        ASSERT_EQ(report.size(), expected.size() + 5 + tail.size());
        EXPECT_EQ(Lines(report.begin(), report.begin() + static_cast<long>(expected.size())), expected);
        EXPECT_EQ(Lines(report.end() - static_cast<long>(tail.size()), report.end()), tail);
        // Indices 5 to 10 are the four heading lines, the dashes and the row. After a 4-character
        // case number, four values of 15 make 64 and seven of 16 make 116.
        for (std::size_t k = 5; k < 11; ++k) EXPECT_EQ(report[k].size(), narrow ? 64u : 116u) << report[k];
    }
}

}  // namespace
}  // namespace quarn_test
