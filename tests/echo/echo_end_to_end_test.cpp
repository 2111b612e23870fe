// The input echo of whole runs: the echo of small input files compared line by line with
// expected reports, and every input error of the echo that an input file can raise.

#include <algorithm>

#include <gtest/gtest.h>

#include "echo_fixture.h"
#include "engine/text_format.h"
#include "vod_run.h"

namespace quarn_test {
namespace {

// Input files and the expected echoes compared with them are both read from this folder; the path
// ends in a slash because file names are appended to it directly.
const std::string k_DataDir = std::string(QUARN_TEST_DATA) + "/echo/";
// Start of the report line that holds the wall clock, leading blanks included, since Echo_Part
// matches it from the first column.
const std::string k_DateLine = "               Date:  ";

// The title text as it stands in a report heading: the third line of the block that Heading
// builds, so a whole report line can be compared with it for equality.
std::string Centered(const std::string& text) { return Heading(text)[2]; }

// The report up to the section computations that follow the echo; its date and time
// line (the wall clock) reads "<date and time>".
Lines Echo_Part(const Lines& report) {
    Lines echo;
    // The first heading after the echo marks its end. It is matched as a whole line, so the same
    // words inside a longer line do not cut the echo short.
    const std::string next = Centered("Computations of Nominal Moment Capacity and Nonlinear Bending Stiffness");
    for (const std::string& line : report) {
        if (line == next) break;
        // rfind with position 0 can match only at the start of the line, which makes it a prefix
        // test. Replacing the whole line keeps the line count, so later lines still pair up with
        // the expected file.
        echo.push_back(line.rfind(k_DateLine, 0) == 0 ? "<date and time>" : line);
    }
    // The sizes differ only when the heading was found. With the heading at index 120, echo holds
    // 120 lines and is cut to 118. A report without the heading is returned whole, its last two
    // lines included. The cut needs at least two lines in front of the heading.
    if (echo.size() < report.size()) echo.resize(echo.size() - 2);  // the empty line and rule before the heading
    return echo;
}

// The input file with each `from` text replaced by its `to` text (each must be found).
std::string Edited(std::string input, const std::vector<std::pair<std::string, std::string>>& edits) {
    // Edits run in order, each on the result of the one before, and each replaces only the first
    // occurrence. A text meant for a later place in the file therefore has to be long enough to be
    // unique.
    for (const auto& [from, to] : edits) {
        const std::size_t at = input.find(from);
        // A missing text fails the test but does not end it: the remaining edits are still made
        // and the run goes ahead with that edit left out.
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) input.replace(at, from.size(), to);
    }
    return input;
}

std::string Base_Input() { return Read_File(k_DataDir + "elastic_pile_us.dat"); }

TEST(EchoEndToEnd, ConventionalUSRun) {
    const Vod_Run run = Run_Vod(Base_Input());
    EXPECT_EQ(run.status, 0);
    Expect_Same_Lines(Echo_Part(run.report), Read_Lines(k_DataDir + "elastic_pile_us.echo"));
    // Only the opening of the run-message file is compared here; the report is compared over its
    // whole echo.
    EXPECT_EQ(Lines(run.messages.begin(), run.messages.begin() + 2), (Lines{"Input of data begun", ""}));
}

TEST(EchoEndToEnd, SIRunWithDecimalComma) {
    // The argument 2 sets this run apart from the H-pile test below, which reads the same input
    // file without it and expects decimal points.
    const Vod_Run run = Run_Vod(Read_File(k_DataDir + "elastic_pile_si.dat"), 2);
    EXPECT_EQ(run.status, 0);
    Expect_Same_Lines(Echo_Part(run.report), Read_Lines(k_DataDir + "elastic_pile_si_comma.echo"));
}

// An SI H-pile gives its flange and web thicknesses in millimetres like its other
// dimensions: the echo shows them in metres.
TEST(EchoEndToEnd, SIHPileThicknessesInMetres) {
    // The text to be replaced must match the ten lines of the input file exactly, line ends
    // included. The H-pile block has two lines fewer, so the whole block is exchanged and not
    // single values.
    const std::string pipe = "3\n200000000.0\n610.0\n610.0\n12.7\n12.7\n23810.0\n23810.0\n1061000000.0\n1061000000.0\n";
    const std::string h_pile = "4\n200000000.0\n310.0\n300.0\n15.0\n10.0\n11000.0\n200000000.0\n";
    const Vod_Run run = Run_Vod(Edited(Read_File(k_DataDir + "elastic_pile_si.dat"), {{pipe, h_pile}}));
    // Lengths are divided by 1000 and the area by 1000000: a flange of 15.0 reads 0.015000 m, an
    // area of 11000.0 reads 0.011000 sq. m. A thickness left in millimetres would show as
    // 15.000000.
    const Lines expected = {"   Flange Width                                        =     0.310000 m",
                            "   Section Depth                                       =     0.300000 m",
                            "   Flange Thickness                                    =     0.015000 m",
                            "   Web Thickness                                       =     0.010000 m",
                            "   Section Area                                        =     0.011000 sq. m"};
    Expect_Same_Lines(Lines_From(run.report, expected[0], 5), expected);
}

TEST(EchoEndToEnd, NarrowReport) {
    // The option is the only change to the input, so any difference between this expected file and
    // that of the conventional run comes from the report width.
    const Vod_Run run = Run_Vod(Edited(Base_Input(), {{"PrintNarrowReport NO", "PrintNarrowReport YES"}}));
    EXPECT_EQ(run.status, 0);
    Expect_Same_Lines(Echo_Part(run.report), Read_Lines(k_DataDir + "elastic_pile_us_narrow.echo"));
}

// One input error of the echo: the edits that raise it, the status, and its block as the
// report and the run-message file show it (from its banner on).
struct Error_Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> edits;
    // 100 plus the number of the input error, such as 117 for error No. 17; the closing lines of
    // the report are checked against the same number.
    int status;
    Lines report_block;
    Lines message_block;  // empty: the same as the report's
};

// Opening lines of the section block of the base input, down to the two diameters. The zero
// diameter case exchanges them for the same lines with 0.0 as the first diameter; the rest of the
// block stays in the file.
const std::string k_Sections = "SECTIONS\n1\n1\n11\n60.0\n3\n29000000.0\n24.0\n24.0\n";

std::vector<Error_Case> Error_Cases() {
    const Lines error_29_report = {"**** Input Data Error No. 29 ****", "",
                                   "Problem:  A depth above the ground surface was specified for the printing ",
                                   "          of a p-y curve.", "",
                                   "Solution: Specify a depth between the ground surface and pile tip.", ""};
    // Common part of the two cycle-count cases; each appends its own count to a copy.
    const Lines error_28 = {"**** Input Data Error No. 28 ****", "",
                            "Problem:  Cyclic loading type was specified and the number of cycles of loading",
                            "are outside the valid range of 2 to 5,000.", "",
                            "Solution:  Either correct the number of cycles of loading to be within 2 to 5,000.",
                            "or specify static loading."};
    // The values lie just outside limits of the base input, whose ground surface is at 2.0 ft and
    // pile tip at 60.0 ft: printing depths of 1.0 and 61.0, a first p-multiplier at 1.0, a soil
    // profile ending at 50.0. Cases that need an optional block switch its option to YES and
    // insert the block in front of the END line; the two edits belong together.
    return {
        {"no sections",
         {{"SECTIONS\n1\n1\n11\n60.0\n3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n36.91\n36.91\n2549.0\n2549.0\n",
           "SECTIONS\n0\n"}},
         117,
         {"**** Input Data Error No. 17 ****", "",
          "Problem:  The input data file has no SECTIONS block, or its SECTIONS block gives",
          "          no section, so the pile has no length and no properties.",
          "Solution: Give a SECTIONS block with the number of sections (1 to 20) and the",
          "          lines of each section, from the pile head down.", ""},
         {}},
        {"soil profile above the pile tip",
         {{"16 2.0 80.0", "16 2.0 50.0"}},
         118,
         {"**** Input Data Error No. 18 ****", "",
          "Problem: The depth at the bottom of the lowermost soil layer is   5.0000E+01 ft",
          "         This depth is higher than the tip of the pile at   6.0000E+01 ft.",
          "Solution: Increase the depth of the soil profile or shorten the pile length.", ""},
         {}},
        {"first p-multiplier above the ground",
         {{"UsePYModifiers NO", "UsePYModifiers YES"}, {"\nEND\n", "\nGROUPEFF\n2\n1 1.0 0.8 1.0\n2 80.0 0.8 1.0\nEND\n"}},
         121,
         {"**** Input Data Error No. 21 ****", "", "Problem:  The depth for the first data for p-multipliers is ",
          "          located at   1.0000E+00 below the top of the pile.",
          "          The ground surface is located at   2.0000E+00.",
          "Solution: Correct the input data so that the first depth for ",
          "          the p-multiplier data is the same as the elevation as the ", "          ground surface.", ""},
         {}},
        {"one cycle",
         {{"Loading STATIC", "Loading CYCLIC\n1.0"}},
         128,
         [&] {
             // The block is built on a copy because error_28 is const and serves the next case
             // too. The count is expected as an integer, although the input gives 1.0.
             Lines b = error_28;
             Append(b, {"Number of cycles of loading = 1", "", ""});
             return b;
         }(),
         {}},
        {"6000 cycles",
         {{"Loading STATIC", "Loading CYCLIC\n6000.0"}},
         128,
         [&] {
             Lines b = error_28;
             Append(b, {"Number of cycles of loading = 6000", "", ""});
             return b;
         }(),
         {}},
        {"zero pile diameter",
         {{k_Sections, "SECTIONS\n1\n1\n11\n60.0\n3\n29000000.0\n0.0\n24.0\n"}},
         127,
         {"**** Input Data Error No. 27 ****", "",
          "Problem:  Zero values for one of the following values were entered for ",
          "          one or more values of pile diameter.", "",
          "Solution: NONE of these values may be zero. Correct the pile property ", "          data in your input data.",
          ""},
         {}},
        {"p-y depth above the ground",
         {{"PrintPYCurves NO", "PrintPYCurves YES"},
          {"\nEND\n", "\nDEPTHS OF PRINTED P-Y CURVES\n2\n1 1.0\n2 10.0\nEND\n"}},
         129,
         error_29_report,
         {"**** Input Data Error No. 29 ****", "",
          "Problem:  A depth above the ground surface was specified for the printing", "of a p-y curve.", "",
          "Solution:  Specify a depth between the ground surface and pile tip.", ""}},
        {"p-y depth below the pile tip",
         {{"PrintPYCurves NO", "PrintPYCurves YES"},
          {"\nEND\n", "\nDEPTHS OF PRINTED P-Y CURVES\n2\n1 10.0\n2 61.0\nEND\n"}},
         130,
         {"**** Input Data Error No. 30 ****", "", "",
          "Problem:  Printing of a p-y curve was specified below the pile tip.", "", "",
          "Solution:  Specify printing depths only for depths above the pile tip.", "", "",
          "Input Point 2 at 61.00 ft was not printed because it is below the pile tip."},
         {}},
        {"tip shear curve not starting at zero",
         {{"UseTipShear NO", "UseTipShear YES"}, {"\nEND\n", "\nTIP SHEAR\n2\n1 0.1 0.0\n2 0.5 1000.0\nEND\n"}},
         150,
         {"**** Input Data Error No. 50 ****", "",
          "Problem:   The input data for shear resistance at the pile tip appears to be in ",
          "           error at point 1.", "",
          "Solution:  Check that the first point is (0,0) and that the x-values sucessively ",
          "           increase in deflection and magnitude."},
         {}},
    };
}

// Without a "ComputeEIOnly" line no section tables are computed: an elastic pile runs on
// its elastic stiffness, a reinforced shaft would have none and stops with input error 24
// in both files instead of a deflection that is not a number.
TEST(EchoEndToEnd, SectionWithoutTablesNeedsComputeEIOnly) {
    // The line is removed with its line end, so no blank line stays behind in the OPTIONS block.
    EXPECT_EQ(Run_Vod(Edited(Base_Input(), {{"ComputeEIOnly NO\n", ""}})).status, 0);
    const std::string shaft = Read_File(std::string(QUARN_EXAMPLES) + "/shaft_rebar_si.dat");
    const Vod_Run run = Run_Vod(Edited(shaft, {{"ComputeEIOnly NO\n", ""}}));
    EXPECT_EQ(run.status, 124);
    const Lines block = {"**** Input Data Error No. 24 ****", "",
                         "Problem:  Pile section 1 takes its bending stiffness from its moment-curvature",
                         "          tables, but the OPTIONS block has no \"ComputeEIOnly\" line, so no tables",
                         "          are computed and the pile would have no bending stiffness.",
                         "Solution: Add the line \"ComputeEIOnly NO\" to the OPTIONS block.", ""};
    // Seven lines are the full block with its closing empty line, and both files must show it word
    // for word.
    Expect_Same_Lines(Lines_From(run.report, block[0], 7), block);
    Expect_Same_Lines(Lines_From(run.messages, block[0], 7), block);
}

TEST(EchoEndToEnd, EveryInputErrorOfTheEcho) {
    for (const Error_Case& c : Error_Cases()) {
        SCOPED_TRACE(c.name);
        // Each case edits a fresh copy of the base input, so no case sees the edits of another.
        const Vod_Run run = Run_Vod(Edited(Base_Input(), c.edits));
        EXPECT_EQ(run.status, c.status);
        // Most errors word their block alike in both files; an empty message block stands for
        // that, so only differing wording is spelled out.
        const Lines& message_block = c.message_block.empty() ? c.report_block : c.message_block;
        EXPECT_EQ(Lines_From(run.report, c.report_block[0], c.report_block.size()), c.report_block);
        EXPECT_EQ(Lines_From(run.messages, message_block[0], message_block.size()), message_block);
        // Two digits follow the fixed zeros: status 117 gives 17 and INP00017. This holds for
        // status codes from 100 to 199.
        const std::string id = "INP000" + quarn::Fmt_I(c.status - 100, 2, 2);
        // One line is asked for, so a size of 1 means that the line is present, not that it occurs
        // just once.
        EXPECT_EQ(Lines_From(run.report, "Quarn ended prematurely due to input error number " + id, 1).size(), 1u);
        EXPECT_EQ(Lines_From(run.report, "The analysis ended due to input error No. " +
                                             std::to_string(c.status - 100) + ".", 1).size(), 1u);
    }
}

// The number of cycles has one check, that of the cyclic loading echo: one cycle, as 6000,
// writes its block once in each file, the echo goes on to its end and no closing check
// names the cycles again.
TEST(EchoEndToEnd, OneCycleWritesOneErrorBlock) {
    // One value on each side of the valid range of 2 to 5,000.
    for (const char* cycles : {"1.0", "6000.0"}) {
        SCOPED_TRACE(cycles);
        const Vod_Run run = Run_Vod(Edited(Base_Input(), {{"Loading STATIC", "Loading CYCLIC\n" + std::string(cycles)}}));
        EXPECT_EQ(run.status, 128);
        for (const Lines* output : {&run.report, &run.messages}) {
            // The banner is searched without its number, so a second block of any input error
            // raises the count, not only a repeated No. 28.
            const auto banners = std::count_if(output->begin(), output->end(), [](const std::string& line) {
                return line.find("Input Data Error No.") != std::string::npos;
            });
            EXPECT_EQ(banners, 1);
        }
        // This line in the run-message file shows that the echo went on to its end after the
        // error.
        EXPECT_NE(std::find(run.messages.begin(), run.messages.end(), "Output of input data completed"),
                  run.messages.end());
    }
}

TEST(EchoEndToEnd, AcceptedOutputDepthsAreListed) {
    // The depths are given out of order and touch both limits: 2.0 is the ground surface and 60.0
    // the pile tip, and both are accepted.
    const Vod_Run run = Run_Vod(Edited(Base_Input(), {{"PrintPYCurves NO", "PrintPYCurves YES"},
                                                      {"\nEND\n", "\nDEPTHS OF PRINTED P-Y CURVES\n3\n1 60.0\n2 2.0\n3 10.0\nEND\n"}}));
    const std::string first = "Lateral load-transfer (p-y) curves are computed and output at 3 depths.";
    // The list comes out sorted and renumbered: 60, 2, 10 become 2, 10, 60. The last column is the
    // depth less the 2.0 ft to the ground surface, so 10.000 gives 8.000 and 60.000 gives 58.000.
    EXPECT_EQ(Lines_From(Echo_Part(run.report), first, 14),
              (Lines{first, "(Note that load-transfer values are computeded at the specified depths and ",
                     "may differ from values computed at nodal points )", "", "",
                     "Depth      Depth Below Pile Head      Depth Below Ground Surface",
                     " No.                 ft                         ft",
                     "-----      ---------------------      --------------------------",
                     "  1                 2.000                      0.000",
                     "  2                10.000                      8.000",
                     "  3                60.000                     58.000", "",
                     "Depth of ground surface below top of pile = 2.0000 ft", ""}));
}

}  // namespace
}  // namespace quarn_test
