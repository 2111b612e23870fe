// The run entry: file lists, empty and foreign input files, closing lines, status.

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/vod.h"
#include "vod_run.h"

namespace quarn_test {
namespace {

namespace fs = std::filesystem;

using Lines = std::vector<std::string>;

TEST(RunSequence, EmptyInputFileEndsWithInputError25) {
    const Vod_Run run = Run_Vod("");
    EXPECT_EQ(run.status, 125);
    const Lines expected_messages = {
        "", "", "**** Input Data Error No. 25 ****", "",
        "Size of the input data file is 0 bytes. No analysis could be performed.", "",
        "", "The analysis ended due to input error No. 25.", "",
        "Runtime in moment-curvature computations = ", "Total runtime for analysis               = "};
    EXPECT_EQ(Without_Run_Times(run.messages), expected_messages);
    const Lines expected_report = {
        "", "", "Quarn ended prematurely due to input error number INP00025", "",
        "**** Input Data Error No. 25 ****", "",
        "Length of input file is 0 bytes. No analysis can be performed.",
        "", "The analysis ended due to input error No. 25.", ""};
    EXPECT_EQ(run.report, expected_report);
    EXPECT_TRUE(run.plot.empty());
    EXPECT_EQ(run.messages[9], "Runtime in moment-curvature computations = 0.000 seconds");
}

TEST(RunSequence, ForeignFileIsRefusedBeforeAnyAnalysis) {
    const Vod_Run run = Run_Vod("LPILE9 some other file\nEND\n");
    EXPECT_EQ(run.status, 132);
    const Lines block = {"**** Input Data Error No. 32 ****", "",
                         "Problem:  The input data file does not begin with the tag QUARNP9.",
                         "          The first value of the file is \"LPILE9\".",
                         "Solution: Check that the file is an input data file of this program and",
                         "          that its first line begins with QUARNP9."};
    EXPECT_EQ(Lines_From(run.report, block[0], block.size()), block);
    EXPECT_EQ(Lines_From(run.messages, block[0], block.size()), block);
    EXPECT_EQ(Lines_From(run.report, "Quarn ended prematurely due to input error number INP00032", 1).size(), 1u);
    EXPECT_TRUE(run.plot.empty());
}

TEST(RunSequence, TagIsReadOverSevenCharacters) {
    // A longer first value is cut to seven characters, so this file is accepted: it is read
    // as an input file, which then lacks its unit system.
    const Vod_Run run = Run_Vod("QUARNP9X\nEND\n");
    EXPECT_NE(run.status, 132);
    EXPECT_EQ(run.status, 135);
}

TEST(RunSequence, MissingNamesListIsRuntimeError2) {
    const fs::path dir = fs::path(Test_Scratch_Root()) / "no-names";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path previous = fs::current_path();
    fs::current_path(dir);
    testing::internal::CaptureStderr();
    const int status = VOD(0, 1);
    const std::string err = testing::internal::GetCapturedStderr();
    fs::current_path(previous);
    EXPECT_EQ(status, 202);
    EXPECT_NE(err.find("\n\n**** Runtime Error No. 2 ****\n\nContents of file NAMES.DAT is corrupted.\n"),
              std::string::npos) << err;
    EXPECT_TRUE(fs::is_empty(dir));  // no run file was created
}

TEST(RunSequence, BlankFileNameIsRuntimeError17) {
    testing::internal::CaptureStderr();
    const Vod_Run run = Run_Vod_With_Names("run.dat\n   \nrun.plt\nrun.msg\n", "QUARNP9\nEND\n");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(run.status, 217);
    EXPECT_NE(err.find("**** Runtime Error No. 17 ****\n\n"
                       "Output filename information is corrupted. No analysis was performed.\n"),
              std::string::npos) << err;
}

TEST(RunSequence, MissingInputFileStopsWithoutRunFiles) {
    testing::internal::CaptureStderr();
    const Vod_Run run = Run_Vod_With_Names("absent.dat\nrun.out\nrun.plt\nrun.msg\n", "");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(run.status, 207);
    EXPECT_NE(err.find("The input data file cannot be opened: absent.dat"), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(run.dir + "/run.out"));
}

// An output is never written over an existing file: a report named like the input
// leaves the input whole.
TEST(RunSequence, OutputOverAnExistingFileIsRuntimeError8) {
    const std::string input = "QUARNP9\nEND\n";
    testing::internal::CaptureStderr();
    const Vod_Run run = Run_Vod_With_Names("run.dat\nrun.dat\nrun.plt\nrun.msg\n", input);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(run.status, 208);
    EXPECT_NE(err.find("\n\n**** Runtime Error No. 8 ****\n\nThe output file cannot be created: run.dat\n"
                       "Reason: File exists.\nNo analysis was performed.\n"),
              std::string::npos) << err;
    EXPECT_EQ(Read_File(run.dir + "/run.dat"), input);
}

// A moment-versus-EI report file that cannot be created stops the run with runtime error 51,
// in the files that can take its block and on the standard error stream.
TEST(RunSequence, ReportFileThatCannotBeWrittenIsRuntimeError51) {
    const std::string input = Read_File(std::string(QUARN_EXAMPLES) + "/prestressed_ei_only_us.dat");
    testing::internal::CaptureStderr();
    const Vod_Run run = Run_Vod_With_Names("run.dat\nrun.out\nrun.plt\nrun.msg\n", input, "no-folder/mei-1.txt\n");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(run.status, 251);
    const Lines block = {"**** Runtime Error No. 51 ****", "",
                         "Problem:  The output file no-folder/mei-1.txt cannot be written.",
                         "          Reason: No such file or directory.",
                         "Solution: Make room for the output files (disk space, file-size limit, permissions)",
                         "          and run the analysis again."};
    EXPECT_EQ(Lines_From(run.messages, block[0], block.size()), block);
    EXPECT_EQ(Lines_From(run.report, block[0], block.size()), block);
    EXPECT_EQ(Lines_From(run.messages, "The analysis ended due to runtime error No. 51.", 1).size(), 1u);
    std::string err_block;
    for (const std::string& line : block) err_block += line + "\n";
    EXPECT_NE(err.find(err_block), std::string::npos) << err;
}

// The report-name list is checked at the run start, though its names are read only when a
// report is first written: without it nothing of the input is read.
TEST(RunSequence, MissingReportNameListIsRuntimeError12) {
    const Vod_Run run = Run_Vod_Without_Report_Names(Read_File(std::string(QUARN_EXAMPLES) + "/prestressed_ei_only_us.dat"));
    EXPECT_EQ(run.status, 212);
    const Lines block = {"**** Runtime Error No. 12 ****", "", "The file M_vs_EI_report_names.txt cannot be opened.",
                         "No analysis was performed."};
    EXPECT_EQ(Lines_From(run.messages, block[0], block.size()), block);
    EXPECT_EQ(Lines_From(run.messages, "Reading of input data completed", 1).size(), 0u);
    EXPECT_TRUE(run.mei_files.empty());
}

TEST(RunSequence, DecimalCommaOnlyInReportAndMessages) {
    const Vod_Run point = Run_Vod("", 1);
    const Vod_Run comma = Run_Vod("", 2);
    EXPECT_EQ(comma.status, 125);
    // The run times keep the decimal point whatever the style.
    EXPECT_EQ(comma.messages[9], "Runtime in moment-curvature computations = 0.000 seconds");
    EXPECT_EQ(point.report, comma.report);
}

TEST(RunSequence, SecondRunInOneProcessGivesTheSameFiles) {
    const std::string input = "QUARNP9\nEND\n";
    const Vod_Run first = Run_Vod(input);
    const Vod_Run second = Run_Vod(input);
    EXPECT_EQ(first.status, second.status);
    EXPECT_EQ(Without_Date_Time(first.report), Without_Date_Time(second.report));
    EXPECT_EQ(first.plot, second.plot);
    EXPECT_EQ(Without_Run_Times(first.messages), Without_Run_Times(second.messages));
}

}  // namespace
}  // namespace quarn_test

namespace quarn_test {
namespace {

TEST(RunSequence, ByteOrderMarkBeforeTheTagIsNotPartOfIt) {
    const std::string example = Read_File(std::string(QUARN_EXAMPLES) + "/shaft_elastic_us.dat");
    const Vod_Run plain = Run_Vod(example);
    const Vod_Run marked = Run_Vod("\xEF\xBB\xBF" + example);
    EXPECT_EQ(marked.status, plain.status);
    EXPECT_EQ(marked.plot, plain.plot);
}

}  // namespace
}  // namespace quarn_test

namespace quarn_test {
namespace {

std::string Example(const char* name) { return Read_File(std::string(QUARN_EXAMPLES) + "/" + name); }

// The run sequence's own lines of the run-message file, around the subsystems' lines.
TEST(RunSequence, OwnMessageLinesOfAPileAnalysis) {
    const Lines messages = Without_Run_Times(Run_Vod(Example("shaft_rebar_si.dat")).messages);
    EXPECT_EQ(Lines_From(messages, "Reading of input data completed", 2),
              (Lines{"Reading of input data completed", ""}));
    EXPECT_EQ(Lines_From(messages, "Starting computation of nonlinear bending stiffness for section 1", 4),
              (Lines{"Starting computation of nonlinear bending stiffness for section 1", "",
                     "Completed computation of nonlinear bending stiffness for section 1", ""}));
    EXPECT_EQ(Lines_From(messages, "Completed Analysis of All Pile Loading Cases", 10),
              (Lines{"Completed Analysis of All Pile Loading Cases", "", "The analysis ended normally. ", "",
                     "Runtime in moment-curvature computations = ",
                     "Total runtime for analysis               = "}));
}

TEST(RunSequence, OwnMessageLinesOfABendingPropertiesRun) {
    const Vod_Run run = Run_Vod(Example("prestressed_ei_only_us.dat"));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(Lines_From(run.messages, "Start computing nonlinear bending stiffness of EI only section 1", 5),
              (Lines{"Start computing nonlinear bending stiffness of EI only section 1",
                     "Completed computing nonlinear bending stiffness of EI only section 1", "",
                     "Start computing nonlinear bending stiffness of EI only section 2",
                     "Completed computing nonlinear bending stiffness of EI only section 2"}));
    // Bending properties only: plot Lines 1 and 2 and the section records, nothing of a pile analysis.
    ASSERT_GE(run.plot.size(), 2u);
    EXPECT_EQ(run.plot[0], "    2    1    0");
    for (const std::string& line : run.plot) {
        EXPECT_EQ(line.find("Line 6 "), std::string::npos);
        EXPECT_EQ(line.find("Line 16"), std::string::npos);
    }
}

// A decimal comma reaches the report and the run-message file, never the plot file.
TEST(RunSequence, DecimalCommaInReportAndMessagesOfAnAnalysis) {
    const Vod_Run point = Run_Vod(Example("shaft_elastic_us.dat"), 1);
    const Vod_Run comma = Run_Vod(Example("shaft_elastic_us.dat"), 2);
    EXPECT_EQ(comma.status, 0);
    EXPECT_EQ(comma.plot, point.plot);
    auto has_comma_number = [](const Lines& lines) {
        for (const std::string& l : lines) {
            for (std::size_t i = 1; i + 1 < l.size(); ++i)
                if (l[i] == ',' && std::isdigit(static_cast<unsigned char>(l[i - 1])) &&
                    std::isdigit(static_cast<unsigned char>(l[i + 1])))
                    return true;
        }
        return false;
    };
    EXPECT_TRUE(has_comma_number(comma.report));
    EXPECT_TRUE(has_comma_number(comma.messages));
    EXPECT_FALSE(has_comma_number(point.messages));
}

}  // namespace
}  // namespace quarn_test

namespace quarn_test {
namespace {

// A warning recorded in the last load case makes the status the warning's code and
// leaves its summary in the report and its closing lines in the run-message file.
TEST(RunSequence, WarningStatusOfANormalEnd) {
    std::string input = Read_File(std::string(QUARN_TEST_DATA) + "/soil/shaft_soft_clay_us.dat");
    const std::string strong = "50.0 1200.0 0.01", too_strong = "50.0 1500.0 0.01";
    ASSERT_NE(input.find(strong), std::string::npos);
    input.replace(input.find(strong), strong.size(), too_strong);  // above 1250 psf near the tip
    const Vod_Run run = Run_Vod(input);
    EXPECT_EQ(run.status, -3041);
    EXPECT_EQ(Lines_From(run.messages,
                         "The analysis ended with one or more warning messages. See the output report file for more details.",
                         5),
              (Lines{"The analysis ended with one or more warning messages. See the output report file for more details.",
                     "", "", "", "The analysis ended normally. "}));
    const Lines summary = Lines_From(run.report, std::string(27, ' ') + "Summary of Warning Messages", 10);
    ASSERT_EQ(summary.size(), 10u);
    // c passes 1250 psf below 46.36 ft: the 8 nodes from 46.5 ft to the tip at 50 ft, 0.5 ft
    // apart, each warned in every p-y pass (before iteration 1 and after each but the last).
    const auto passes = std::count_if(run.messages.begin(), run.messages.end(),
                                      [](const std::string& l) { return l.rfind("Iteration ", 0) == 0; });
    EXPECT_EQ(summary[3], "The following warning was reported " + std::to_string(8 * passes) + " times");
    EXPECT_EQ(summary[6], "**** Warning ****");
    EXPECT_EQ(summary[9], "defined using the soft clay criteria. The input value is greater than 1250 psf. ");
}

}  // namespace
}  // namespace quarn_test
