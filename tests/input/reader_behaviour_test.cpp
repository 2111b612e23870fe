// What the reader stores from small input files: value reading, defaults of missing
// options, sorting and merging of lists, soil, section and strand details.

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>

#include <gtest/gtest.h>

#include "engine/input_file.h"
#include "engine/model.h"
#include "input_test_support.h"
#include "vod_run.h"

namespace quarn_test {
namespace {

using namespace quarn;

const std::string k_US = "QUARNP9\nOPTIONS\nUnits USCS\nEND OPTIONS\n";
const std::string k_SI = "QUARNP9\nOPTIONS\nUnits SI\nEND OPTIONS\n";

std::string With_CR_LF(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// The text with every occurrence of from replaced by to.
std::string Replaced_All(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

TEST(ReaderValues, SeparatorsContinuationLinesAndLeftOverValues) {
    // A read takes blanks and commas as separators, goes on over an empty line, and ignores
    // what is left on its last line; a leading plus sign is allowed.
    ASSERT_EQ(Read_Into_Model(k_US + "TIP SHEAR\n2\n1,0.0 , 10.0 left over\n\n2\n  1.5E-1\n+2.0e3\nEND\n"), 0);
    EXPECT_EQ(Tip_Shear_Curve.n_TipShearPts, 2);
    EXPECT_DOUBLE_EQ(Tip_Shear_Curve.TipShearValue1(1), 0.0);
    EXPECT_DOUBLE_EQ(Tip_Shear_Curve.TipShearValue2(1), 10.0);
    EXPECT_DOUBLE_EQ(Tip_Shear_Curve.TipShearValue1(2), 0.15);
    EXPECT_DOUBLE_EQ(Tip_Shear_Curve.TipShearValue2(2), 2000.0);
}

TEST(ReaderValues, WindowsLineEndsReadAsUnixOnes) {
    const std::string input = Example_File("every_block_us.dat");
    const Vod_Run lf = Run_Vod(input);
    const Vod_Run crlf = Run_Vod(With_CR_LF(input));
    EXPECT_EQ(crlf.status, 0);
    EXPECT_EQ(Without_Date_Time(crlf.report), Without_Date_Time(lf.report));
    EXPECT_EQ(Without_Run_Times(crlf.messages), Without_Run_Times(lf.messages));
    // The error 99 block shows the line without its carriage return.
    const Vod_Run bad = Run_Vod(With_CR_LF(k_US + "LOADINGS\nEND\n"));
    EXPECT_EQ(bad.status, 199);
    EXPECT_EQ(Aligned_Block(bad.report, Unrecognized_Line_Block(5, "LOADINGS")), Unrecognized_Line_Block(5, "LOADINGS"));
}

// Old Mac line ends (CR alone) are line ends too, alone or mixed with LF and CR LF: the
// elastic shaft example written with them runs to the report of the LF file.
TEST(ReaderValues, MacAndMixedLineEndsReadAsUnixOnes) {
    const std::string lf_text = Example_File("shaft_elastic_us.dat");
    const std::string cr_text = Input_Test_File("line_ends/shaft_elastic_cr.dat");
    const std::string mixed_text = Input_Test_File("line_ends/shaft_elastic_mixed.dat");
    // The files are the example with other line ends: CR alone, and LF, CR and CR LF in turn.
    ASSERT_EQ(cr_text.find('\n'), std::string::npos);
    ASSERT_EQ(Replaced_All(cr_text, "\r", "\n"), lf_text);
    const std::string mixed_without_cr_lf = Replaced_All(mixed_text, "\r\n", "");
    ASSERT_NE(mixed_text.find("\r\n"), std::string::npos);
    ASSERT_NE(mixed_without_cr_lf.find('\r'), std::string::npos);
    ASSERT_NE(mixed_without_cr_lf.find('\n'), std::string::npos);
    ASSERT_EQ(Replaced_All(Replaced_All(mixed_text, "\r\n", "\n"), "\r", "\n"), lf_text);
    const Vod_Run lf = Run_Vod(lf_text);
    ASSERT_EQ(lf.status, 0);
    for (const std::string& text : {cr_text, mixed_text}) {
        const Vod_Run run = Run_Vod(text);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(Without_Date_Time(run.report), Without_Date_Time(lf.report));
        EXPECT_EQ(run.plot, lf.plot);
        EXPECT_EQ(Without_Run_Times(run.messages), Without_Run_Times(lf.messages));
    }
}

// The text with each line's LF replaced by the line ends of ends in turn.
std::string With_Line_Ends(const std::string& text, const std::vector<std::string>& ends) {
    std::string out;
    std::size_t k = 0;
    for (char c : text) {
        if (c == '\n') out += ends[k++ % ends.size()];
        else out += c;
    }
    return out;
}

// Lines are counted alike whatever their line ends: an error names the line it met. An
// empty line ended by CR, or by LF after CR LF, is one line.
TEST(ReaderValues, ErrorsNameTheLineWhateverTheLineEnds) {
    // "x" on line 9, after an empty line 7; the short file ends after line 7.
    const std::string unreadable = k_US + "TIP SHEAR\n2\n\n1 0.0 10.0\n2 x 20.0\nEND\n";
    const std::string short_file = k_US + "TIP SHEAR\n2\n\n1 0.0 10.0\n";
    const Lines e54 = Input_Error_Block(54, {"Problem:  The value \"x\" on line 9 of the input data file",
                                             "          cannot be read as a real number.",
                                             "Solution: Correct the value on line 9."});
    const Lines e52 = Input_Error_Block(52, {"Problem:  The input data file ends after line 8 before the line \"END\".",
                                             "Solution: Complete the input data and close the file with the line \"END\"."});
    const struct {
        const char* name;
        std::vector<std::string> ends;
    } line_ends[] = {{"LF", {"\n"}}, {"CR LF", {"\r\n"}}, {"CR", {"\r"}}, {"mixed", {"\n", "\r", "\r\n"}}};
    for (const auto& [name, ends] : line_ends) {
        SCOPED_TRACE(name);
        const Vod_Run bad_value = Run_Vod(With_Line_Ends(unreadable, ends));
        EXPECT_EQ(bad_value.status, 154);
        EXPECT_EQ(Aligned_Block(bad_value.report, e54), e54);
        EXPECT_EQ(Aligned_Block(bad_value.messages, e54), e54);
        const Vod_Run cut = Run_Vod(With_Line_Ends(short_file, ends));
        EXPECT_EQ(cut.status, 152);
        EXPECT_EQ(Aligned_Block(cut.report, e52), e52);
    }
}

// Reads the file of text line by line: the lines expected, then the end of the file.
void Expect_Lines_Read(const std::string& text, const Lines& lines) {
    const std::string path = (std::filesystem::path(Test_Scratch_Root()) / "long-lines.dat").string();
    std::ofstream(path, std::ios::binary) << text;
    ASSERT_TRUE(Open_Input_File(path));
    std::string line;
    for (const std::string& expected : lines) {
        ASSERT_EQ(Read_Input_Line(line), Line_Read::Line);
        EXPECT_EQ(line, expected);
    }
    EXPECT_EQ(Read_Input_Line(line), Line_Read::End_Of_File);
    EXPECT_EQ(Input_Line_Number(), static_cast<int>(lines.size()));
    Close_Input_File();
}

// Lines as long as a line may be come back whole however the file is read: lines across a
// read block's end (blocks of 16384 bytes), a carriage return and its line feed on either
// side of a block's end, a carriage return alone as a block's last byte, an empty line, and
// a last line without a line feed or with a carriage return alone.
TEST(ReaderValues, LinesComeBackWholeWhateverTheirPlace) {
    constexpr std::size_t k_Block = 16384;
    const std::string longest(k_MaxInputLineLength, 'a');
    Lines lines;
    std::string text;
    auto add = [&](const std::string& line, const char* end) {
        lines.push_back(line);
        text += line + end;
    };
    while (text.size() + longest.size() + 2 < k_Block) add(longest, "\n");
    add(std::string(k_Block - 1 - text.size(), 'b'), "\r\n");  // CR ends one block, LF begins the next
    ASSERT_EQ(text.size(), k_Block + 1);
    while (text.size() < 2 * k_Block) add(longest, "\r\n");  // the last of them crosses the next block's end
    add("", "\n");
    add("last", "");
    Expect_Lines_Read(text, lines);

    // Four lines of a quarter block less one, each ended by a lone CR: the last CR is the
    // block's last byte, and the next block begins a line of its own.
    const std::string quarter(k_Block / 4 - 1, 'c');
    const std::string cr_text = quarter + "\r" + quarter + "\r" + quarter + "\r" + quarter + "\r" + "next\r\rlast\r";
    Expect_Lines_Read(cr_text, {quarter, quarter, quarter, quarter, "next", "", "last"});
}

// A line is read whole up to the longest a line may be, its line end (LF, CR LF or CR) and a
// byte-order mark aside; one character more and it comes back cut to the longest, as too long.
TEST(ReaderValues, LineLengthLimit) {
    const std::string longest(k_MaxInputLineLength, 'x');
    struct Case {
        std::string file;
        Line_Read read;
    };
    const Case cases[] = {
        {longest + "\n", Line_Read::Line},
        {longest + "\r\n", Line_Read::Line},
        {longest, Line_Read::Line},
        {"\xEF\xBB\xBF" + longest + "\r\n", Line_Read::Line},
        {longest + "y\n", Line_Read::Too_Long},
        {longest + "y", Line_Read::Too_Long},
        {longest + "\r", Line_Read::Line},
        {longest + "\ry\n", Line_Read::Line},
        {"\xEF\xBB\xBF" + longest + "\r", Line_Read::Line},
        {"\xEF\xBB\xBF" + longest + "y\n", Line_Read::Too_Long},
        {longest + std::string(100000, 'y'), Line_Read::Too_Long},
    };
    const std::string path = (std::filesystem::path(Test_Scratch_Root()) / "line-limit.dat").string();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.size());
        std::ofstream(path, std::ios::binary) << c.file;
        ASSERT_TRUE(Open_Input_File(path));
        std::string line;
        EXPECT_EQ(Read_Input_Line(line), c.read);
        EXPECT_EQ(line, longest);
        EXPECT_EQ(Input_Line_Number(), 1);
        Close_Input_File();
    }
}

// A misspelt option line is named in the run-message file and counted in the report's
// warning summary for the whole run; a blank line in OPTIONS is no option line to warn of.
TEST(ReaderOptions, UnknownOptionLineIsWarning321) {
    std::string input = Example_File("shaft_elastic_us.dat");
    const std::string loading = "Loading STATIC\n";
    input.replace(input.find(loading), loading.size(), "Loadng CYCLIC\n\n");
    const Vod_Run run = Run_Vod(input);
    EXPECT_EQ(run.status, -321);
    const Lines note = {"", "**** Warning - Possible Input Data Error ****", "",
                        "Line 12 of the input data file, \"Loadng CYCLIC\", matches no option line",
                        "of the OPTIONS block and is ignored.", ""};
    EXPECT_EQ(Aligned_Block(run.messages, note), note);
    const Lines summary = {"The following warning was reported 1 times", "", "",
                           "**** Warning - Possible Input Data Error ****", "",
                           "One or more lines of the OPTIONS block matched no option line and were ignored:",
                           "the options they were meant to set keep their values. The run-message file",
                           "names each such line. Please check the spelling of the option lines.", ""};
    EXPECT_EQ(Aligned_Block(run.report, summary), summary);
}

TEST(ReaderOptions, MissingOptionsTakeTheirDefaults) {
    struct Case {
        std::string options;
        double deflection_limit;
        double tolerance;
    };
    const Case cases[] = {
        {"Units USCS\n", 100.0, 0.00001},
        {"Units SI\n", 2.54, 2.54E-7},
        {"MaxDeflectionLimit\n3.0\nConvergenceTolerance\n1E-8\nUnits SI\n", 3.0, 1E-8},
        // a tolerance of 0 before the Units line is kept for the input echo to default
        {"ConvergenceTolerance\n0.0\nUnits USCS\n", 100.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        ASSERT_EQ(Read_Into_Model("QUARNP9\nOPTIONS\n" + c.options + "END OPTIONS\nEND\n"), 0);
        EXPECT_EQ(Run_Options.n_PileIncrements, 100);
        EXPECT_EQ(Run_Options.IterationsLimit, 100);
        EXPECT_EQ(Run_Options.ReportPrintIncrement, 1);
        EXPECT_DOUBLE_EQ(Run_Options.MaxDeflectionLimit, c.deflection_limit);
        EXPECT_DOUBLE_EQ(Run_Options.ConvergenceTolerance, c.tolerance);
    }
}

// A file without the line "PrintSummaryOnly NO" and its print increment of 1 gives the
// report of the file that has them: the node table lists every node, not the head alone.
TEST(ReaderOptions, MissingPrintIncrementListsEveryNode) {
    const std::string full = Example_File("shaft_elastic_us.dat");
    const std::string trimmed = Replaced(full, "PrintSummaryOnly NO\n1\n", "");
    ASSERT_NE(trimmed.size(), full.size());
    const Vod_Run with_line = Run_Vod(full);
    const Vod_Run without_line = Run_Vod(trimmed);
    EXPECT_EQ(without_line.status, 0);
    EXPECT_EQ(Without_Date_Time(without_line.report), Without_Date_Time(with_line.report));
}

TEST(ReaderOptions, OptionLinesAndTheirValueLines) {
    ASSERT_EQ(Read_Into_Model("QUARNP9\nOPTIONS\nUnits USCS\nUseSoilMovement ONE\nUseSoilMovement ALL\n"
                              "PrintSummaryOnly NO\n7\nUnits Metric\nUseLRFD yes\nComputeInteraction YES\n"
                              "ACI318\nUsePYModifiers YES\nEND OPTIONS\nEND\n"),
              0);
    EXPECT_FALSE(Run_Options.b_SoilMoveAllCases);
    EXPECT_TRUE(Run_Options.b_SoilMovePerCase);
    EXPECT_EQ(Run_Options.ReportPrintIncrement, 7);
    EXPECT_EQ(Run_Options.IUNITS, 1);  // an unlisted value word leaves the option unchanged
    EXPECT_FALSE(Run_Options.b_UseLRFD);
    EXPECT_TRUE(Run_Options.b_ComputeInteraction);
    EXPECT_EQ(py_Modifiers.n_pyModRows, 1);
    EXPECT_EQ(MPhi_Tables.n_Thrusts, 0);  // no sections: no thrust list
}

// The number after the "=" of a report line.
double Value_Of(const std::string& line) { return std::stod(line.substr(line.find('=') + 1)); }

// The example shaft with p-multipliers of 0.3 from GROUPEFF: a second OPTIONS block after
// GROUPEFF, even one that repeats "UsePYModifiers YES", keeps the block's two rows. The run
// equals the run of the file with one OPTIONS block, report and plot whole; its echo lists
// the two rows it uses, and the softened soil lets the head deflect more than without the
// modifiers.
TEST(ReaderOptions, RepeatedOptionsBlockKeepsTheGroupEffectRows) {
    const std::string plain = Example_File("shaft_elastic_us.dat");
    const std::string one = Replaced(Replaced(plain, "UsePYModifiers NO", "UsePYModifiers YES"), "PILE BATTER AND SLOPE\n",
                                     "GROUPEFF\n2\n1 0.0 0.3 1.0\n2 50.0 0.3 1.0\nPILE BATTER AND SLOPE\n");
    const std::string two = Replaced(one, "LOADING\n", "OPTIONS\nUsePYModifiers YES\nEND OPTIONS\nLOADING\n");
    const Vod_Run without = Run_Vod(plain);
    const Vod_Run single = Run_Vod(one);
    const Vod_Run repeated = Run_Vod(two);
    ASSERT_EQ(single.status, 0);
    EXPECT_EQ(repeated.status, 0);
    EXPECT_EQ(Without_Date_Time(repeated.report), Without_Date_Time(single.report));
    EXPECT_EQ(repeated.plot, single.plot);
    const Lines echo = {"Distribution of p-y modifiers with depth defined using 2 points",
                        "",
                        "Point      Depth X         p-mult         y-mult",
                        " No.          ft",
                        "-----     ----------     ----------     ----------",
                        "  1            0.000         0.3000         1.0000",
                        "  2           50.000         0.3000         1.0000"};
    EXPECT_EQ(Lines_From(repeated.report, echo[0], echo.size()), echo);
    const Lines softened = Head_Deflection_And_Moment(repeated.report), stiff = Head_Deflection_And_Moment(without.report);
    ASSERT_EQ(softened.size(), 2u);
    ASSERT_EQ(stiff.size(), 2u);
    EXPECT_GT(Value_Of(softened[0]), Value_Of(stiff[0]));
}

// "ComputeInteraction YES" takes the axial thrusts of the input as a run without it does: a
// pile analysis with section tables (the thrusts of its load cases) and a bending-only run
// (those of AXIAL THRUST LOADS) equal the same files without the option, report, plot,
// run-message and moment-vs-EI files whole. Left without any thrust, the bending-only run
// is input error 90, whose solution names the block to give.
TEST(ReaderOptions, ComputeInteractionTakesTheThrustsOfTheInput) {
    for (const char* example : {"shaft_rebar_si.dat", "prestressed_ei_only_us.dat"}) {
        SCOPED_TRACE(example);
        const std::string without = Example_File(example);
        const Vod_Run plain = Run_Vod(without);
        ASSERT_EQ(plain.status, 0);
        std::vector<std::string> plain_mei;
        for (const std::string& f : plain.mei_files) plain_mei.push_back(Read_File(f));
        const Vod_Run with = Run_Vod(Replaced(without, "ComputeInteraction NO", "ComputeInteraction YES\nAASHTO"));
        EXPECT_EQ(with.status, 0);
        EXPECT_EQ(Without_Date_Time(with.report), Without_Date_Time(plain.report));
        EXPECT_EQ(with.plot, plain.plot);
        EXPECT_EQ(Without_Run_Times(with.messages), Without_Run_Times(plain.messages));
        std::vector<std::string> with_mei;
        for (const std::string& f : with.mei_files) with_mei.push_back(Read_File(f));
        EXPECT_FALSE(with_mei.empty());
        EXPECT_EQ(with_mei, plain_mei);
    }
    const std::string no_thrust =
        Replaced(Replaced(Example_File("prestressed_ei_only_us.dat"), "ComputeInteraction NO", "ComputeInteraction YES\nACI318"),
                 "AXIAL THRUST LOADS\n3\n1 200000.0\n2 0.0\n3 100000.0\n", "");
    const Vod_Run run = Run_Vod(no_thrust);
    EXPECT_EQ(run.status, 190);
    const Lines block = {"**** Input Data Error No. 90 ****", "",
                         "Problem:  No axial thrust is given for the bending stiffness of the pile sections.",
                         "Solution: Give at least one axial thrust in the AXIAL THRUST LOADS block.", "", "",
                         "Quarn ended prematurely due to input error number INP00090"};
    EXPECT_EQ(Lines_From(run.report, block[0], block.size()), block);
}

TEST(ReaderLists, AxialThrustsSortedAndCountBelowOne) {
    ASSERT_EQ(Read_Into_Model(k_US + "AXIAL THRUST LOADS\n3\n1 300.0\n2 100.0\n3 200.0\nEND\n"), 0);
    EXPECT_EQ(Load_Cases.n_LoadCases, 3);
    EXPECT_EQ((std::vector<double>{Load_Cases.LoadAxial(1), Load_Cases.LoadAxial(2), Load_Cases.LoadAxial(3)}),
              (std::vector<double>{100.0, 200.0, 300.0}));
    for (const char* count : {"0", "-2"}) {
        ASSERT_EQ(Read_Into_Model(k_US + "AXIAL THRUST LOADS\n" + count + "\nEND\n"), 0);
        EXPECT_EQ(Load_Cases.n_LoadCases, 1) << count;
    }
}

TEST(ReaderLists, PrintedDepthsSortedWithoutRepeats) {
    ASSERT_EQ(Read_Into_Model("QUARNP9\nOPTIONS\nUnits USCS\nPrintPYCurves YES\nEND OPTIONS\n"
                              "DEPTHS OF PRINTED P-Y CURVES\n4\n1 10.0\n2 5.0\n3 10.0000005\n4 20.0\nEND\n"),
              0);
    const Printed_py_Depths_Data& p = Printed_py_Depths;
    ASSERT_EQ(p.n_pyOutputDepths, 3);
    EXPECT_EQ((std::vector<double>{p.PrintedPYRecord(1).Depth, p.PrintedPYRecord(2).Depth, p.PrintedPYRecord(3).Depth}),
              (std::vector<double>{5.0, 10.0, 20.0}));
}

TEST(ReaderLists, ThrustListsInTableUnits) {
    const std::string sections = "SECTIONS\n1\n1\n4\n10.0\n0.0\n30.0\n0.5\n36000.0\n29000000.0\n";
    const std::string loads = "LOADING\n4\n1 1 1.0 0.0 50000.0 1\n2 1 1.0 0.0 0.0 1\n3 1 1.0 0.0 50000.0 1\n"
                              "4 1 1.0 0.0 20000.0 1\nEND\n";
    struct Case {
        std::string input;
        std::vector<double> thrusts;
    };
    const Case cases[] = {
        {k_US + sections + loads, {0.0, 20.0, 50.0}},  // lb read, kips stored
        {k_SI + sections + loads, {0.0, 20000.0, 50000.0}},
        {k_SI + sections + "LOADING\n2\n1 1 1.0 0.0 1.0 1\n2 1 1.0 0.0 1.0000000001 1\nEND\n", {1.0, 1.0000000001}},
        {"QUARNP9\nOPTIONS\nUnits SI\nUseLRFD YES\nEND OPTIONS\n" + sections +
             "LRFD LOADS\n4\n1 1 0 0 100 0\n2 1 0 0 100 0\n3 2 0 0 200 0\n4 2 0 0 300 0\nEND\n",
         {100.0, 200.0, 300.0}},
        {"QUARNP9\nOPTIONS\nUnits USCS\nComputeInteraction YES\nEurocode2\nEND OPTIONS\n" + sections + loads,
         {0.0, 20.0, 50.0}},  // the option takes the load cases' thrusts all the same
    };
    for (const Case& c : cases) {
        ASSERT_EQ(Read_Into_Model(c.input), 0);
        std::vector<double> list;
        for (int t = 1; t <= MPhi_Tables.n_Thrusts; ++t) list.push_back(MPhi_Tables.ThrustList(t));
        EXPECT_EQ(list, c.thrusts);
        EXPECT_EQ(MPhi_Tables.ThrustList(MPhi_Tables.n_Thrusts + 1), 0.0);
    }
}

TEST(ReaderBlocks, BatterGroupEffectLoadingAndSoilMovement) {
    ASSERT_EQ(Read_Into_Model(k_US + "PILE BATTER AND SLOPE\n10.0\n4.0\nEND\n"), 0);
    EXPECT_NEAR(Pile_Geometry.GroundSlopeAngle, 0.174533, 1e-6);
    EXPECT_NEAR(Pile_Geometry.PileBatterAngle, 0.069813, 1e-6);
    EXPECT_NEAR(Pile_Geometry.EffectiveSlopeAngle, 0.104720, 1e-6);
    EXPECT_DOUBLE_EQ(Pile_Geometry.GroundSlopeAngle, 10.0 * std::numbers::pi / 180.0);
    EXPECT_DOUBLE_EQ(Pile_Geometry.PileBatterAngle, 4.0 * std::numbers::pi / 180.0);
    EXPECT_DOUBLE_EQ(Pile_Geometry.EffectiveSlopeAngle, (10.0 - 4.0) * std::numbers::pi / 180.0);

    EXPECT_EQ(Read_Into_Model(k_US + "GROUPEFF\n3\n1 0.0 1.0 1.0\nEND\n"), 199);
    EXPECT_EQ(py_Modifiers.n_pyModRows, 3);  // the count is stored whatever the options

    // Per-case distributed loads: a case with no points has its first two points cleared.
    ASSERT_EQ(Read_Into_Model("QUARNP9\nOPTIONS\nUnits SI\nUseDistributedLoading ALL\nUseSoilMovement ONE\n"
                              "END OPTIONS\nLOADING\n2\n1 1 10.0 0.0 0.0 1\n2 4 0.01 0.0 0.0 2\n"
                              "2\n1 0.0 5.0\n2 3.0 1.0\n0\nSOIL MOVEMENTS\n2\n1 0.0 25.0\n2 4.0 0.0\nEND\n"),
              0);
    EXPECT_FALSE(Load_Cases.LoadTopYvsLength(1));
    EXPECT_TRUE(Load_Cases.LoadTopYvsLength(2));
    EXPECT_DOUBLE_EQ(Distributed_Loads.DistLoadDepth(2, 1), 3.0);  // metres stay metres
    EXPECT_EQ(Distributed_Loads.NumDistLoadPoints(2), 0);
    EXPECT_DOUBLE_EQ(Soil_Movement.Y_SoilMovementProfile(1, 0), 0.025);  // mm read, m stored

    // LRFD: a combination with load factors of sum 0 is reported, the next one still read.
    EXPECT_EQ(Read_Into_Model(Input_Test_File("errors/lrfd_zero_factors.dat")), 172);
    EXPECT_EQ(LRFD_Combinations.ComboName(2).Trimmed(), "Second");
    EXPECT_DOUBLE_EQ(LRFD_Combinations.ComboMRf(2), 0.9);
    EXPECT_DOUBLE_EQ(LRFD_Combinations.ComboMRf(1), 0.75);
}

TEST(ReaderSoil, MassRockUserCurvesAndProfilePoints) {
    ASSERT_EQ(Read_Into_Model(k_US + "SOIL LAYERS\n3\n"
                                     "13 2.0 10.0\n80.0 5000.0 3 0.25 50.0 1.0E6 5.0E5\n80.0 6000.0 7 0.3 40.0 2.0E6 6.0E5\n"
                                     "17 10.0 20.0\n60.0 4\n0 0\n0.1 10\n0.2 20\n0.3 30\n"
                                     "60.0 6\n0 0\n0.1 10\n0.2 20\n0.3 30\n0.4 40\n0.5 50\n"
                                     "8 20.0 30.0\n50.0\n55.0\nEND\n"),
              0);
    const Soil_Profile_Data& s = Soil_Profile;
    EXPECT_EQ(s.n_ProfilePoints, 6);
    EXPECT_EQ(s.i_Number_of_Layers, 3);
    EXPECT_DOUBLE_EQ(s.X_GroundSurface, 2.0);
    EXPECT_EQ(s.i_RockType_ProfilePoint(2), 3);  // the bottom point takes the top's rock type and GSI
    EXPECT_DOUBLE_EQ(s.GSI_ProfilePoint(2), 50.0);
    EXPECT_DOUBLE_EQ(s.qu_ProfilePoint(2), 6000.0);
    EXPECT_DOUBLE_EQ(s.Em_ProfilePoint(2), 6.0E5);
    EXPECT_EQ(User_py_Curves.n_UserPYPoints(3), 4);
    EXPECT_EQ(User_py_Curves.n_UserPYPoints(4), 6);
    EXPECT_DOUBLE_EQ(User_py_Curves.UserPY_p(4, 6), 50.0);
    EXPECT_DOUBLE_EQ(s.Gamma_ProfilePoint(6), 55.0);
    EXPECT_DOUBLE_EQ(s.X_ProfilePoint(6), 30.0);

    // A layer whose code names no criterion stops the run before anything of it is stored.
    EXPECT_EQ(Read_Into_Model(Input_Test_File("errors/soil_code_zero.dat")), 137);
    EXPECT_EQ(s.i_SoilLayer_py_Type(1), 1);
    EXPECT_EQ(s.i_SoilLayer_py_Type(2), 0);
    EXPECT_DOUBLE_EQ(s.X_ProfilePoint(2), 10.0);
}

TEST(ReaderSections, GeometryTypesAndDepthTable) {
    // Steel pipe, void-core cased shaft and a moment-curvature section; a tapered elastic
    // rectangle; an elastic-plastic H-pile; an embedded pole.
    ASSERT_EQ(Read_Into_Model(k_US + "SECTIONS\n6\n"
                                     "1\n4\n10.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n"
                                     "2\n-3\n5.0\n0.0\n36.0\n0.5\n36000.0\n29000000.0\n12.0\n0.5\n36000.0\n29000000.0\n"
                                     "4000.0\n0.75\nUse default concrete tensile strength\n"
                                     "Use internal stress-strain curve for concrete\nNo rebar\n"
                                     "3\n11\n5.0\n1\n4000000.0\n20.0\n20.0\n30.0\n20.0\n600.0\n400.0\n1000.0\n500.0\n"
                                     "4\n12\n5.0\n1000.0\n2000.0\n4\n29000000.0\n3000000.0\n14.0\n14.0\n0.6\n0.6\n20.0\n900.0\n"
                                     "5\n11\n5.0\n6\n1500000.0\n10.0\n8.0\n78.5\n50.0\n490.0\n200.0\n24.0\n"
                                     "6\n-13\n5.0\n0.0\n30.0\n1\n0.0\n2\n100.0\n0.002\n200.0\n0.0\nEND\n"),
              0);
    const Pile_Geometry_Data& g = Pile_Geometry;
    const double D = 24.0, d = 23.0;
    EXPECT_DOUBLE_EQ(g.SectionSummary(1, 4), std::numbers::pi / 64.0 * (std::pow(D, 4) - std::pow(d, 4)));
    EXPECT_DOUBLE_EQ(g.SectionSummary(2, 6), std::numbers::pi / 4.0 * (D * D - d * d));
    EXPECT_DOUBLE_EQ(g.SectionSummary(2, 5), 29000000.0);
    const Section_Record& cased = Pile_Sections.SectionRecord(2);
    EXPECT_EQ(cased.i_PileSectionType, 3);
    EXPECT_FALSE(cased.b_FillCoreWithConcrete);
    EXPECT_EQ(cased.NumBars, 0);
    EXPECT_TRUE(Pile_Sections.SectionRecord(3).b_Tapered);
    EXPECT_DOUBLE_EQ(g.SectionSummary(6, 4), 500.0);
    EXPECT_DOUBLE_EQ(g.SectionSummary(6, 2), 20.0);
    const Section_Record& h = Pile_Sections.SectionRecord(4);
    EXPECT_FALSE(h.b_Tapered);
    EXPECT_TRUE(h.b_PlasticMomentGiven);
    EXPECT_TRUE(h.b_ShearCapacityGiven);
    EXPECT_DOUBLE_EQ(h.El_MpTop, 3000000.0);
    EXPECT_DOUBLE_EQ(h.El_InertiaBottom, 900.0);
    EXPECT_DOUBLE_EQ(g.SectionSummary(8, 6), 20.0);  // an H-pile's area at both ends
    EXPECT_DOUBLE_EQ(g.SectionSummary(8, 4), 900.0);
    EXPECT_DOUBLE_EQ(g.SectionSummary(8, 2), 14.0);
    EXPECT_DOUBLE_EQ(g.SectionSummary(9, 2), 24.0);   // embedded pole: the hole faces the soil
    EXPECT_DOUBLE_EQ(g.SectionSummary(10, 3), 8.0);   // and the pole diameter is the second dimension
    const Section_Record& user = Pile_Sections.SectionRecord(6);
    EXPECT_DOUBLE_EQ(user.UserMEI_EI(1, 1), 50000.0);
    EXPECT_DOUBLE_EQ(user.UserMEI_EI(2, 1), 0.0);     // zero curvature: no stiffness, as the echo sets it
    EXPECT_DOUBLE_EQ(g.X_PileTip, 35.0);
    EXPECT_DOUBLE_EQ(user.XSectionTop, 30.0);

    ASSERT_EQ(Read_Into_Model(k_SI + "SECTIONS\n1\n1\n0\n3.0\n0.0\n600.0\n400.0\n30000.0\n20.0\n"
                                     "Use default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
                                     "Rebar Arrangement Same As Section Above\nRebar in circle\n420000.0\n200000000.0\n"
                                     "8\n1\n25.0\n491.0\n75.0\n0.0\nEND\n"),
              0);
    const Section_Record& r = Pile_Sections.SectionRecord(1);
    EXPECT_DOUBLE_EQ(r.SectionDepth, 0.6);
    EXPECT_DOUBLE_EQ(r.SectionWidth, 0.4);
    EXPECT_DOUBLE_EQ(r.PileDiameter, 0.6);
    EXPECT_DOUBLE_EQ(r.CircleBarDiameter, 0.025);
    EXPECT_DOUBLE_EQ(r.CircleBarArea, 0.000491);
    EXPECT_DOUBLE_EQ(r.RebarCover, 0.075);
    EXPECT_DOUBLE_EQ(r.BarX(1), (0.6 - 0.025) / 2.0 - 0.075);
}

TEST(ReaderSections, CageOffsetMovesEveryBarOnce) {
    auto cage = [](const std::string& offset) {
        return k_US + "SECTIONS\n1\n1\n1\n10.0\n0.0\n36.0\n4000.0\n0.75\nUse default concrete tensile strength\n"
                      "Use internal stress-strain curve for concrete\nRebar Arrangement Not Same As Section Above\n"
                      "Rebar in circle\n60000.0\n29000000.0\n5\n2\n1.0\n0.79\n3.0\n" + offset + "\nEND\n";
    };
    ASSERT_EQ(Read_Into_Model(cage("0.0")), 0);
    const Section_Record centred = Pile_Sections.SectionRecord(1);
    ASSERT_EQ(Read_Into_Model(cage("2.0")), 0);
    const Section_Record& shifted = Pile_Sections.SectionRecord(1);
    ASSERT_EQ(shifted.NumBars, 10);
    for (int i = 1; i <= 10; ++i) {
        EXPECT_DOUBLE_EQ(shifted.BarY(i), centred.BarY(i) + 2.0) << i;
        EXPECT_DOUBLE_EQ(shifted.BarX(i), centred.BarX(i)) << i;
        EXPECT_DOUBLE_EQ(shifted.BarArea(i), 0.79) << i;
    }
    EXPECT_DOUBLE_EQ(shifted.BarY(11), 0.0);
}

TEST(ReaderStrands, TablesByTypeAndSize) {
    // A prestressing force within what the strands carry at their ultimate strength.
    auto strands = [](const std::string& head, int type, int size, int n, const std::string& force = "100000.0") {
        return head + "SECTIONS\n1\n1\n5\n10.0\n0.0\n600.0\n6000.0\n0.75\nUse default concrete tensile strength\n"
                      "Use internal stress-strain curve for concrete\nAutoposition strands\n" +
               std::to_string(type) + "\n" + std::to_string(size) + "\n" + std::to_string(n) +
               "\n" + force + "\n0.2\n2.0\n0\nEND\n";
    };
    ASSERT_EQ(Read_Into_Model(strands(k_US, 1, 3, 12)), 0);
    const Section_Record& s = Pile_Sections.SectionRecord(1);
    EXPECT_DOUBLE_EQ(s.BarDiameter(12), 0.5);
    EXPECT_DOUBLE_EQ(s.BarArea(12), 0.153);
    EXPECT_DOUBLE_EQ(s.StrandArea, 0.153);
    EXPECT_DOUBLE_EQ(s.StrandFpu, 270000.0);
    EXPECT_DOUBLE_EQ(s.RebarE, 28000.0);
    EXPECT_NEAR(std::hypot(s.BarX(7), s.BarY(7)), (600.0 - 0.5) / 2.0 - 2.0, 1e-9);
    ASSERT_EQ(Read_Into_Model(strands(k_SI, 1, 3, 12, "1000.0")), 0);
    EXPECT_DOUBLE_EQ(s.BarDiameter(1), 0.0127);
    EXPECT_DOUBLE_EQ(s.BarArea(1), 0.153 * 0.0254 * 0.0254);
    EXPECT_DOUBLE_EQ(s.StrandFpu, 270000.0);
    EXPECT_DOUBLE_EQ(s.RebarE, 193053204.0);
    for (const auto& [size, fpu] : {std::pair{0, 157000.0}, std::pair{1, 150000.0}, std::pair{2, 160000.0}}) {
        ASSERT_EQ(Read_Into_Model(strands(k_US, 5, size, 4)), 0);
        EXPECT_DOUBLE_EQ(s.StrandFpu, fpu) << size;
        EXPECT_DOUBLE_EQ(s.RebarE, 29000.0);
    }
    // One strand in a square pattern sits at the centre.
    ASSERT_EQ(Read_Into_Model(k_US + "SECTIONS\n1\n1\n7\n10.0\n0.0\n14.0\n0.75\n6000.0\n0.75\n"
                                     "Use default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
                                     "Autoposition strands\n1\n3\n1\n40000.0\n0.2\n1.0\n1\nEND\n"),
              0);
    EXPECT_DOUBLE_EQ(s.BarX(1), 0.0);
    EXPECT_DOUBLE_EQ(s.BarY(1), 0.0);
}

}  // namespace
}  // namespace quarn_test
