// The echo driver: the order of the blocks, the progress lines and the closing checks
// (input errors 17 to 21, 24 and 90; the number of cycles is checked by its echo block).

#include <algorithm>

#include "echo/echo_blocks.h"
#include "echo/input_echo.h"
#include "echo_fixture.h"
#include "engine/model.h"
#include "engine/section_types.h"
#include "vod_run.h"

namespace quarn_test {
namespace {

using namespace quarn;

// The texts of the report's headings: lines between two rules of 80 dashes, trimmed.
Lines Headings(const Lines& report) {
    const std::string rule(80, '-');
    Lines headings;
    // A heading needs a neighbour on both sides, so the scan skips the first and last line.
    // Writing the bound as i + 1 < size() avoids subtracting from an unsigned size, so an empty
    // report gives no pass through the loop.
    for (std::size_t i = 1; i + 1 < report.size(); ++i)
        if (report[i - 1] == rule && report[i + 1] == rule) headings.push_back(Trim(report[i]));
    return headings;
}

bool Has_Line(const Lines& lines, const std::string& line) {
    // Compares whole lines, so an indented or padded report line does not match its bare text. The
    // strings from Headings are trimmed and do match.
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// A complete conventional model: one drilled shaft 40 ft long in one sand layer 50 ft deep,
// one load case.
class InputEcho : public EchoTest {
  protected:
    // Gives the cleared model enough data for an echo that ends with error flag 0, so that a test
    // changes only the values it is about. Tests that loop over several cases call it again to
    // start each case from the same model.
    void SetUp() override {
        // Comes first because the base class clears the model; anything set before it would be
        // lost.
        EchoTest::SetUp();
        Run_Files.c_VersionStamp.Set("2016-09.001");
        Run_Files.c_InputFileName.Set("run.dat");
        Run_Files.c_OutputFileName.Set("run.out");
        Run_Files.c_PlotFileName.Set("run.plt");
        Run_Files.c_RunMessageFileName.Set("run.msg");
        Run_Options.i_Analysis_Type = k_AnalysisNonlinearEI;
        Run_Options.ConvergenceTolerance = 1e-5;
        Pile_Sections.n_Sections = 1;
        Pile_Sections.SectionRecord(1).i_PileSectionType = 1;
        Pile_Sections.SectionRecord(1).SectionLength = 40.0;
        Pile_Sections.SectionRecord(1).PileDiameter = 36.0;
        Pile_Geometry.X_PileTip = 40.0;
        Pile_Geometry.NumSectionEnds = 2;
        // The first index picks the section end, the second the quantity: (2, 1) is the tip depth
        // of 40, and (1, 2) and (2, 2) are the diameter of 36 at the two ends.
        Pile_Geometry.SectionSummary(2, 1) = 40.0;
        Pile_Geometry.SectionSummary(1, 2) = Pile_Geometry.SectionSummary(2, 2) = 36.0;
        Soil_Profile_Data& s = Soil_Profile;
        s.i_Number_of_Layers = 1;
        // Two points each for the soil profile and the unit weights. Only the depths of the second
        // points are set below; the first depths keep what Clear_Model left.
        s.n_ProfilePoints = s.n_UnitWeightPoints = 2;
        s.i_SoilLayer_py_Type(1) = 6;
        // The layer ends at 50, deeper than the pile tip at 40, which keeps input error 18 from
        // being raised.
        s.XLayerBottom(1) = s.X_ProfilePoint(2) = s.X_UnitWeightPoint(2) = 50.0;
        s.Gamma_ProfilePoint(1) = s.Gamma_ProfilePoint(2) = 60.0;
        s.Phi_ProfilePoint(1) = s.Phi_ProfilePoint(2) = 35.0;
        Load_Cases.n_LoadCases = 1;
        Load_Cases.i_LoadType(1) = 1;
        Load_Cases.LoadCond1(1) = 10000.0;
    }
    // The end of the report after an input error n of the closing checks: its block, then
    // the closing line of the fatal error.
    void Expect_Closing_Error(int n, const Lines& block) {
        // The flag holds an input error as 100 plus its number, so error 17 is expected as 117.
        EXPECT_EQ(Run_State.i_ErrorFlag, 100 + n);
        // This closes both channels and stores both files, so the Report call further down returns
        // the same capture.
        const Lines messages = Messages();
        // The subtraction from end() below needs at least this many lines. A failed ASSERT leaves
        // only this helper; the calling test goes on, including the TearDown of a looping test.
        ASSERT_GE(messages.size(), block.size());
        // Only the tail is compared: earlier progress lines are free to vary, but no line may
        // follow the error block.
        EXPECT_EQ(Lines(messages.end() - static_cast<long>(block.size()), messages.end()), block);
        EXPECT_FALSE(Has_Line(messages, "Output of input data completed"));
        Lines report_end = block;
        // The fixed zeros suit two-digit numbers: 17 gives INP00017.
        Append(report_end,
               {"", "", "Quarn ended prematurely due to input error number INP000" + std::to_string(n)});
        const Lines report = Report();
        ASSERT_GE(report.size(), report_end.size());
        EXPECT_EQ(Lines(report.end() - static_cast<long>(report_end.size()), report.end()), report_end);
    }
};

// Fixes the order of the blocks for a run without optional data, then the wording under one
// heading and the first and last progress lines.
TEST_F(InputEcho, ConventionalRunWritesItsBlocksInOrder) {
    Write_Input_Echo();
    EXPECT_EQ(Run_State.i_ErrorFlag, 0);
    const Lines report = Report();
    EXPECT_EQ(Headings(report),
              (Lines{"Files Used for Analysis", "Date and Time of Analysis", "Problem Title",
                     "Program Options and Settings", "Pile Structural Properties and Geometry",
                     "Ground Slope and Pile Batter Angles", "Soil and Rock Layering Information",
                     "Summary of Input Soil Properties", "Static Loading Type",
                     "Pile-head Loading and Pile-head Fixity Conditions"}));
    // Element 2 of a heading is its centred text, after the empty line and the first rule. It
    // keeps its leading blanks, so it equals the report line as written.
    const std::string title = Heading("Static Loading Type")[2];
    EXPECT_EQ(Lines_From(report, title, 5),
              (Lines{title, std::string(80, '-'), "",
                     "Static loading criteria were used when computing p-y curves for all analyses.", ""}));
    const Lines messages = Messages();
    EXPECT_EQ(Lines(messages.begin(), messages.begin() + 3),
              (Lines{"Output of input data begun", "", "File Path and Names Used for Analysis:"}));
    EXPECT_EQ(Lines(messages.end() - 2, messages.end()), (Lines{"Output of input data completed", ""}));
}

TEST_F(InputEcho, ProblemTitleLinesKeepTheirWholeWidth) {
    Run_Files.TitleLines(1).Set("Drilled shaft in sand");
    Write_Input_Echo();
    const std::string title = Heading("Problem Title")[2];
    // The one title line that is set is expected padded to 256 characters, and the four unset ones
    // as 256 blanks, not as empty lines. With title, rule and empty line before them and four
    // lines after, that makes 3 + 5 + 4 = 12 lines.
    Lines expected = {title, std::string(80, '-'), "", Fmt_A("Drilled shaft in sand", 256)};
    for (int k = 2; k <= 5; ++k) expected.push_back(std::string(256, ' '));
    Append(expected, {"", "", "", std::string(80, '-')});
    EXPECT_EQ(Lines_From(Report(), title, 12), expected);
}

// Switches many options on together, which fixes where their blocks stand among the conventional
// ones. The cyclic loading block takes the place of the static one. LRFD loads and distributed
// loads per load case have tests of their own below.
TEST_F(InputEcho, EveryOptionalBlockInItsPlace) {
    Run_Options_Data& o = Run_Options;
    o.b_ComputeKmatrix = o.b_ComputePushover = o.b_ComputePileBuckling = true;
    o.b_UsePYModifiers = true;
    o.b_SoilMovePerCase = true;
    o.b_CyclicLoading = true;
    // An accepted count; 1 and 6000 cycles raise input error 28 in later tests.
    o.NumberOfCycles = 100.0;
    o.b_DistLoadAllCases = true;
    o.b_UseTipShear = true;
    o.b_Print_pyCurves = 1;
    // Needed besides the option: with no points the block is left out, as the next test shows.
    Distributed_Loads.NumDistLoadPoints(0) = 2;
    py_Modifiers.n_pyModRows = 1;
    Write_Input_Echo();
    EXPECT_EQ(Run_State.i_ErrorFlag, 0);
    EXPECT_EQ(Headings(Report()),
              (Lines{"Files Used for Analysis", "Date and Time of Analysis", "Problem Title",
                     "Program Options and Settings", "Pile Structural Properties and Geometry",
                     "Control Data for Pile-head Stiffness Computations", "Control Data for Pushover Analysis",
                     "Control Data for Pile Buckling Analysis", "Ground Slope and Pile Batter Angles",
                     "Soil and Rock Layering Information", "Summary of Input Soil Properties",
                     "p-y Modification Factors for Group Action",
                     "Lateral Soil Movements Applied to Individual Load Cases", "Cyclic Loading Type",
                     "Distributed Lateral Loading Used For All Load Cases",
                     "Pile-head Loading and Pile-head Fixity Conditions", "Shear Resistance Curve at Pile Tip",
                     "Specified Depths for Output of p-y Curves"}));
}

TEST_F(InputEcho, DistributedLoadsForAllCasesWithoutPointsAreNotEchoed) {
    // Only the option is set and the point count stays as cleared, so the option alone must not
    // produce a heading.
    Run_Options.b_DistLoadAllCases = true;
    Write_Input_Echo();
    EXPECT_FALSE(Has_Line(Headings(Report()), "Distributed Lateral Loading Used For All Load Cases"));
}

TEST_F(InputEcho, DistributedLoadsPerCaseAreEchoedWithoutAProfileForAll) {
    // In contrast to the option for all cases, this one must produce its block although no point
    // count is set for a common profile.
    Run_Options.b_DistLoadPerCase = true;
    Write_Input_Echo();
    EXPECT_TRUE(Has_Line(Headings(Report()), "Distributed Lateral Loading for Individual Load Cases"));
}

TEST_F(InputEcho, LRFDRunReplacesThePileHeadLoads) {
    // The load case from SetUp is still in the model, so the missing heading below comes from this
    // option and not from a lack of load cases.
    Run_Options.b_UseLRFD = true;
    // A load group and a combination are both required; an LRFD run lacking either ends in input
    // error 90, as a later test checks.
    LRFD_Load_Groups.n_LoadGroups = 1;
    LRFD_Load_Groups.LG_Type(1) = 1;
    LRFD_Load_Groups.LG_HMP(1, 1) = 10000.0;
    LRFD_Combinations.n_Combos = 1;
    LRFD_Combinations.ComboFactors(1, 1) = 1.25;
    Write_Input_Echo();
    EXPECT_FALSE(Has_Line(Headings(Report()), "Pile-head Loading and Pile-head Fixity Conditions"));
    EXPECT_EQ(Run_State.i_ErrorFlag, 0);
}

TEST_F(InputEcho, BendingPropertiesOnlyRunChecksOnlyTheSections) {
    Run_Options.i_Analysis_Type = k_AnalysisEIOnly;
    // In a pile analysis zero layers would raise input error 18. Here the error flag must stay 0,
    // the headings must end with the pile properties, and the completion line must still be
    // written.
    Soil_Profile.i_Number_of_Layers = 0;  // the soil is not needed
    Write_Input_Echo();
    EXPECT_EQ(Run_State.i_ErrorFlag, 0);
    EXPECT_EQ(Headings(Report()),
              (Lines{"Files Used for Analysis", "Date and Time of Analysis", "Problem Title",
                     "Program Options and Settings", "Pile Structural Properties and Geometry"}));
    EXPECT_TRUE(Has_Line(Messages(), "Output of input data completed"));
}

// No section (no SECTIONS block, or a count of 0) names the block, in a bending-only run as
// in a pile analysis; a count of section ends beyond 2 to 40 keeps the text of the count.
TEST_F(InputEcho, NoSectionIsInputError17NamingTheBlock) {
    for (const int type : {k_AnalysisEIOnly, k_AnalysisNonlinearEI}) {
        // GoogleTest has already called SetUp once, so the first pass opens channels that are
        // still open. Open_New_Channel must accept that, as it must for Use_Decimal_Comma.
        SetUp();
        Run_Options.i_Analysis_Type = type;
        // Both counts are 0 here. The next test keeps the one section and changes only the count
        // of ends, which selects the other text of error 17.
        Pile_Sections.n_Sections = 0;
        Pile_Geometry.NumSectionEnds = 0;
        Write_Input_Echo();
        Expect_Closing_Error(17, {"", "", "**** Input Data Error No. 17 ****", "",
                                  "Problem:  The input data file has no SECTIONS block, or its SECTIONS block gives",
                                  "          no section, so the pile has no length and no properties.",
                                  "Solution: Give a SECTIONS block with the number of sections (1 to 20) and the",
                                  "          lines of each section, from the pile head down.", ""});
        // The channels were already closed by Report, and GoogleTest calls TearDown once more
        // after the loop, so Close_Channel has to accept a closed channel.
        TearDown();
    }
}

TEST_F(InputEcho, SectionEndsBeyondFortyIsInputError17) {
    // The count alone must raise the error: the summary still holds only the two ends from SetUp.
    // The message repeats the value given.
    Pile_Geometry.NumSectionEnds = 42;
    Write_Input_Echo();
    Expect_Closing_Error(17, {"", "", "**** Input Data Error No. 17 ****", "",
                              "The number of points to define the pile properties is 2 to 40, not the input value of 42",
                              ""});
}

// The two depths of error 18 carry the depth unit of the run: ft, or m in SI runs.
TEST_F(InputEcho, SoilProfileEndingAboveThePileTipIsInputError18) {
    for (const int system : {k_USCS, k_SI}) {
        SetUp();
        // Has to follow SetUp, which puts the run back to US customary units.
        Use_Units(system);
        // Lies above the tip at 40. Switching the unit system does not convert model values, so
        // both passes expect 3.0000E+01 and 4.0000E+01, and only the unit text differs.
        Soil_Profile.XLayerBottom(1) = 30.0;
        Write_Input_Echo();
        const std::string unit = system == k_SI ? " m" : " ft";
        Expect_Closing_Error(18, {"**** Input Data Error No. 18 ****", "",
                                  "Problem: The depth at the bottom of the lowermost soil layer is   3.0000E+01" + unit,
                                  "         This depth is higher than the tip of the pile at   4.0000E+01" + unit + ".",
                                  "Solution: Increase the depth of the soil profile or shorten the pile length.", ""});
        TearDown();
    }
}

TEST_F(InputEcho, RunWithoutSoilLayersIsInputError18NamingTheBlock) {
    // The error keeps number 18, but without a layer there is no bottom depth to report, so the
    // text names the input block instead of comparing depths.
    Soil_Profile.i_Number_of_Layers = 0;
    Soil_Profile.n_ProfilePoints = 0;
    Write_Input_Echo();
    Expect_Closing_Error(18, {"", "", "**** Input Data Error No. 18 ****", "",
                              "Problem:  The input data file has no SOIL LAYERS block, or its SOIL LAYERS block",
                              "          gives no layer, so no soil resists the pile.",
                              "Solution: Give a SOIL LAYERS block with the number of layers (1 to 40) and each",
                              "          layer, from the ground surface down to the pile tip or below.", ""});
}

// A pile analysis without a load case, with or without section tables, is input error 90
// naming the missing load cases, an LRFD one without a combination naming the missing
// combinations; LRFD combinations without a load group have nothing to combine.
TEST_F(InputEcho, PileAnalysisWithNothingToSolveIsInputError90) {
    // These three blocks end with their last text line, without the closing empty line of the
    // other error blocks. As the tail is compared exactly, an added empty line would fail the
    // test.
    const Lines no_case = {"", "", "**** Input Data Error No. 90 ****", "",
                           "Problem:  The input data file has no LOADING block, or its LOADING block gives no",
                           "          load case, so the pile analysis has no load case to solve.",
                           "Solution: Give a LOADING block with the number of load cases (1 to 100) and the",
                           "          line of each load case."};
    const Lines no_combination = {"", "", "**** Input Data Error No. 90 ****", "",
                                  "Problem:  The input data file has no LRFD FACTORS AND CASES block, so the LRFD run",
                                  "          has no load combination to solve.",
                                  "Solution: Give the load combinations in an LRFD FACTORS AND CASES block."};
    const Lines no_loads = {"", "", "**** Input Data Error No. 90 ****", "",
                            "Problem:  The input data file has no LRFD LOADS block, so the LRFD load combinations",
                            "          have no unfactored load to combine and the pile would carry no load.",
                            "Solution: Give the unfactored loads in an LRFD LOADS block."};
    // Each row pairs the counts of a run with the text it must give. The fourth row lacks both
    // groups and combinations and expects the text on combinations, so that check has to win over
    // the one on loads.
    const struct {
        int type;
        bool lrfd;
        int groups, combos;
        const Lines* block;
    } cases[] = {{0, false, 0, 0, &no_case},          {k_AnalysisNonlinearEI, false, 0, 0, &no_case},
                 {0, true, 1, 0, &no_combination},    {k_AnalysisNonlinearEI, true, 0, 0, &no_combination},
                 {0, true, 0, 1, &no_loads},          {k_AnalysisNonlinearEI, true, 0, 1, &no_loads}};
    for (const auto& c : cases) {
        // The rows share the same checks, so without this trace a failure would not tell which row
        // it belongs to.
        SCOPED_TRACE(testing::Message() << "type " << c.type << (c.lrfd ? " LRFD" : "") << ", groups " << c.groups
                                        << ", combinations " << c.combos);
        SetUp();
        Pile_Sections.SectionRecord(1).i_PileSectionType = k_SectionSteelPipe;
        Run_Options.i_Analysis_Type = c.type;
        Run_Options.b_UseLRFD = c.lrfd;
        // Also zero in the LRFD rows, whose result therefore rests on the groups and combinations.
        Load_Cases.n_LoadCases = 0;
        LRFD_Load_Groups.n_LoadGroups = c.groups;
        // Entry 1 is filled even where the row's count is 0, so the echo must go by the counts and
        // not by leftover entries.
        LRFD_Load_Groups.LG_Type(1) = 1;
        LRFD_Combinations.n_Combos = c.combos;
        LRFD_Combinations.ComboFactors(1, 1) = 1.0;
        Write_Input_Echo();
        Expect_Closing_Error(90, *c.block);
        TearDown();
    }
}

TEST_F(InputEcho, FirstUnitWeightBelowTheGroundIsInputError19) {
    Soil_Profile.X_GroundSurface = 2.0;
    // Depths grow downwards, so 5 lies below the ground surface at 2. That gives error 19, while a
    // first point above the surface gives error 20 in the next test.
    Soil_Profile.X_UnitWeightPoint(1) = 5.0;
    Write_Input_Echo();
    Expect_Closing_Error(19, {"**** Input Data Error No. 19 ****", "",
                              "The depth of the first point of the data for effective unit",
                              "is located at       5.0000 below the top of the pile.",
                              "The ground surface is located at       2.0000.",
                              "The first point for the effective unit weight should be located",
                              "at the same elevation as the ground surface.", ""});
}

TEST_F(InputEcho, FirstProfileDepthAboveTheGroundIsInputError20) {
    // Has to come before the echo is written, because it reopens both channels. The depths in the
    // message then read 1,5000 and 2,0000.
    Use_Decimal_Comma();
    Soil_Profile.X_GroundSurface = 2.0;
    // With 1.5 against 2.0 the first unit weight point lies above the ground surface, the opposite
    // case to error 19.
    Soil_Profile.X_UnitWeightPoint(1) = 1.5;
    Write_Input_Echo();
    Expect_Closing_Error(20, {"**** Input Data Error No. 20 ****", "",
                              "Problem:  The first depth of the soil profile is located at 1,5000",
                              "          below the top of the pile.",
                              "          The ground surface is elevation is located at 2,0000.",
                              "Solution: Correct the input data so that the first depth of the soil profile ",
                              "          data is be located at the same elevation as the ground surface.", ""});
}

TEST_F(InputEcho, FirstModifierAboveTheGroundIsInputError21) {
    Run_Options.b_UsePYModifiers = true;
    py_Modifiers.n_pyModRows = 1;
    // The first unit weight point moves with the ground surface; left apart, the two would raise
    // error 19 or 20 instead of the error wanted here.
    Soil_Profile.X_GroundSurface = Soil_Profile.X_UnitWeightPoint(1) = 2.0;
    // A depth of 1 is above the ground surface at 2.
    py_Modifiers.X_pyMod(1) = 1.0;
    Write_Input_Echo();
    Expect_Closing_Error(21, {"**** Input Data Error No. 21 ****", "",
                              "Problem:  The depth for the first data for p-multipliers is ",
                              "          located at   1.0000E+00 below the top of the pile.",
                              "          The ground surface is located at   2.0000E+00.",
                              "Solution: Correct the input data so that the first depth for ",
                              "          the p-multiplier data is the same as the elevation as the ",
                              "          ground surface.", ""});
}

TEST_F(InputEcho, FirstModifierBelowTheGroundPasses) {
    Run_Options.b_UsePYModifiers = true;
    py_Modifiers.n_pyModRows = 1;
    // The ground surface stays as cleared, and the modifier starts deeper. This check is
    // one-sided: a start below the surface passes, whereas unit weights must start exactly at the
    // surface.
    py_Modifiers.X_pyMod(1) = 3.0;
    Write_Input_Echo();
    EXPECT_EQ(Run_State.i_ErrorFlag, 0);
}

// Fewer than two cycles have the one check of the cyclic loading echo, as too many have:
// one error block, and the echo goes on to its end.
TEST_F(InputEcho, OneCycleReportsError28OnceAndCompletesTheEcho) {
    Run_Options.b_CyclicLoading = true;
    Run_Options.NumberOfCycles = 1.0;
    Write_Input_Echo();
    // Input error 28 gives 100 + 28. Expect_Closing_Error does not fit here, since it demands that
    // the error block end the messages and that the completion line be absent.
    EXPECT_EQ(Run_State.i_ErrorFlag, 128);
    const Lines report = Report();
    EXPECT_TRUE(Has_Line(report, "Quarn ended prematurely due to input error number INP00028"));
    // This block comes after the cyclic loading block, so finding it shows that the echo went on
    // after the error.
    EXPECT_TRUE(Has_Line(Headings(report), "Pile-head Loading and Pile-head Fixity Conditions"));
    const Lines messages = Messages();
    // Matches the banner without its number, so a second error block of another kind would fail
    // the test too.
    const auto banners = std::count_if(messages.begin(), messages.end(), [](const std::string& line) {
        return line.find("Input Data Error No.") != std::string::npos;
    });
    EXPECT_EQ(banners, 1);
    EXPECT_TRUE(Has_Line(messages, "**** Input Data Error No. 28 ****"));
    EXPECT_EQ(Lines(messages.end() - 2, messages.end()), (Lines{"Output of input data completed", ""}));
}

TEST_F(InputEcho, TooManyCyclesReportsError28AndCompletesTheEcho) {
    Run_Options.b_CyclicLoading = true;
    // The upper side of the same check: the error and its flag are the same as for one cycle, and
    // again the messages must end with the completion line.
    Run_Options.NumberOfCycles = 6000.0;
    Write_Input_Echo();
    EXPECT_EQ(Run_State.i_ErrorFlag, 128);
    const Lines messages = Messages();
    EXPECT_TRUE(Has_Line(messages, "**** Input Data Error No. 28 ****"));
    EXPECT_EQ(Lines(messages.end() - 2, messages.end()), (Lines{"Output of input data completed", ""}));
}

TEST_F(InputEcho, ErrorsOfTheBlocksLetTheEchoGoOn) {
    // The diameter at the pile head, while the one at the tip stays 36. The error belongs to the
    // block of the pile properties, so flag 127 is set early and the later blocks must still be
    // written.
    Pile_Geometry.SectionSummary(1, 2) = 0.0;  // error 27
    Write_Input_Echo();
    EXPECT_EQ(Run_State.i_ErrorFlag, 127);
    EXPECT_TRUE(Has_Line(Headings(Report()), "Pile-head Loading and Pile-head Fixity Conditions"));
    EXPECT_TRUE(Has_Line(Messages(), "Output of input data completed"));
}

}  // namespace
}  // namespace quarn_test
