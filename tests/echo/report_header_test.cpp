// Banner, file list, date and time of the report header.

#include "echo/echo_blocks.h"
#include "echo_fixture.h"
#include "engine/model.h"

namespace quarn_test {
namespace {

using namespace quarn;

// Opening lines that the wide and the narrow layout have in common. The version text here has to
// agree with the stamp that the fixture stores in Run_Files, so both must be changed together.
const Lines k_Banner = {
    std::string(80, '='),
    "",
    "                     Quarn for Windows, Version 2016-09.001",
    "",
    "                 Analysis of Individual Piles and Drilled Shafts",
    "                Subjected to Lateral Loading Using the p-y Method",
    "",
    std::string(80, '='),
    ""};

// Fills Run_Files with a version stamp and four full path names. The header prints the directory
// once and then each file name without it, both in the report and in the message file.
class ReportHeader : public EchoTest {
  protected:
    void SetUp() override {
        EchoTest::SetUp();
        Run_Files.c_VersionStamp.Set("2016-09.001");
        Run_Files.c_InputFileName.Set("/home/user/piles/job.dat");
        Run_Files.c_OutputFileName.Set("/home/user/piles/job.out");
        Run_Files.c_PlotFileName.Set("/home/user/piles/job.plt");
        Run_Files.c_RunMessageFileName.Set("/home/user/piles/job.msg");
    }
};

TEST_F(ReportHeader, WideLayoutListsPathAndNamesInBothFiles) {
    Write_Report_Header();
    Lines expected = k_Banner;
    Append(expected, Heading("Files Used for Analysis"));
    Append(expected, {"Path to file locations:", "/home/user/piles/", "", "Name of input data file:      ", "job.dat",
                      "", "Name of output report file:   ", "job.out", "", "Name of plot output file:     ", "job.plt",
                      "", "Name of runtime message file: ", "job.msg", "", ""});
    EXPECT_EQ(Report(), expected);
    // The message file needs its own list because its texts differ in small ways: the path label
    // has trailing blanks, and the label of the output report file has one blank less than in the
    // report.
    EXPECT_EQ(Messages(), (Lines{"File Path and Names Used for Analysis:", "", "Path to file locations:       ",
                                 "/home/user/piles/", "", "Name of input data file:      ", "job.dat", "",
                                 "Name of output report file:  ", "job.out", "", "Name of plot output file:     ",
                                 "job.plt", "", "Name of runtime message file: ", "job.msg", "", ""}));
}

// The report cuts long text into pieces of 80 columns and pads the last one: 101 characters give
// 80 + 21, followed by 59 blanks. A 7-character file name is likewise followed by 73 blanks. The
// message file gets the directory in one piece without padding.
TEST_F(ReportHeader, NarrowLayoutWrapsALongDirectoryInTheReportOnly) {
    const std::string dir = "/" + std::string(99, 'd') + "/";  // 101 characters
    // Just the input file moves to the long directory. The other three names keep their old one,
    // so the expected output shows that the printed path is taken from the input file name.
    Run_Files.c_InputFileName.Set(dir + "job.dat");
    Run_Options.b_PrintNarrowReport = true;
    Write_Report_Header();
    Lines expected = k_Banner;
    Append(expected, Heading("Files Used for Analysis"));
    // Unlike the wide layout, the narrow list ends with the last file name and has no blank lines
    // after it.
    Append(expected, {"Path to file locations on this computer:", dir.substr(0, 80),
                      dir.substr(80) + std::string(59, ' '), "",
                      "Name of the input data file:      ", "job.dat" + std::string(73, ' '), "",
                      "Name of the output report file:   ", "job.out" + std::string(73, ' '), "",
                      "Name of the plot output file:     ", "job.plt" + std::string(73, ' '), "",
                      "Name of the runtime message file: ", "job.msg" + std::string(73, ' ')});
    EXPECT_EQ(Report(), expected);
    EXPECT_EQ(Messages(), (Lines{"File Path and Names Used for Analysis:", "",
                                 "Path to file locations on this computer:       ", dir, "",
                                 "Name of the input data file:      ", "job.dat", "",
                                 "Name of the output report file:  ", "job.out", "",
                                 "Name of the plot output file:     ", "job.plt", "",
                                 "Name of the runtime message file: ", "job.msg", "", ""}));
}

TEST(FileNameSplit, DirectoryBaseAndExtension) {
    struct Case {
        const char* name;
        const char* directory;
        const char* base;
        const char* extension;
    };
    // The directory keeps its final slash, and the extension begins at the last dot of the name
    // that follows: "case.1.out" gives base "case.1" and extension ".out". A dot inside a
    // directory, as in "/data.d/noext", does not start an extension.
    const Case cases[] = {
        {"/a/b/run.dat", "/a/b/", "run", ".dat"},
        {"run.dat", "", "run", ".dat"},
        {"results/case.1.out", "results/", "case.1", ".out"},
        {"/data/pile.backup", "/data/", "pile", ".back"},  // five characters at most
        {"/data.d/noext", "/data.d/", "noext", ""},
    };
    for (const Case& c : cases) {
        const File_Name_Parts p = Split_File_Name(c.name);
        EXPECT_EQ(p.drive, "") << c.name;
        EXPECT_EQ(p.directory, c.directory) << c.name;
        EXPECT_EQ(p.base, c.base) << c.name;
        EXPECT_EQ(p.extension, c.extension) << c.name;
    }
}

// 170 = 80 + 80 + 10, so the third line holds ten characters and is filled with 70 blanks to the
// full width.
TEST_F(ReportHeader, TextOf170CharactersTakesThreeLines) {
    const std::string text = std::string(80, 'a') + std::string(80, 'b') + "cccccccccc";
    Write_Text_80_Column_Lines(text);
    EXPECT_EQ(Report(), (Lines{std::string(80, 'a'), std::string(80, 'b'), "cccccccccc" + std::string(70, ' ')}));
}

// The text has 3 * 80 + 2 = 242 characters. Its fourth piece is expected as a bare "yy", whereas
// the third piece in the test above is padded to 80 columns.
TEST_F(ReportHeader, LastPieceOfA256CharacterTextLosesItsTrailingBlanks) {
    Write_Text_80_Column_Lines(std::string(240, 'x') + "yy");
    EXPECT_EQ(Report(), (Lines{std::string(80, 'x'), std::string(80, 'x'), std::string(80, 'x'), "yy"}));
}

// The date is padded to 28 columns, so the time starts at the same place for short and long month
// names. An hour below 10 gets a leading blank, minutes and seconds a leading zero. A month
// outside 1 to 12 gives an empty line.
TEST(DateTime, LineLayout) {
    EXPECT_EQ(Date_Time_Line(2024, 3, 5, 9, 5, 7),
              "               Date:  March 5, 2024               Time:   9:05:07");
    EXPECT_EQ(Date_Time_Line(2023, 12, 31, 23, 59, 0),
              "               Date:  December 31, 2023           Time:  23:59:00");
    EXPECT_EQ(Date_Time_Line(2023, 13, 1, 0, 0, 0), "");
    EXPECT_EQ(Date_Time_Line(2023, 0, 1, 0, 0, 0), "");
}

TEST_F(ReportHeader, DateAndTimeBlock) {
    Write_Date_Time();
    const Lines report = Report();
    // The elements are indexed below, so a report of another length has to end the test here.
    ASSERT_EQ(report.size(), 8u);
    EXPECT_EQ(Lines(report.begin(), report.begin() + 5), Heading("Date and Time of Analysis"));
    // The clock differs from run to run, so only the fixed parts are compared. The widths add up
    // to 22 for the date label, 28 for the date, 7 for the time label and 8 for the time, which
    // makes 65.
    EXPECT_EQ(report[5].substr(0, 22), "               Date:  ");
    EXPECT_EQ(report[5].substr(50, 7), "Time:  ");
    EXPECT_EQ(report[5].size(), 65u);
    EXPECT_EQ(report[6], "");
    EXPECT_EQ(report[7], "");
}

}  // namespace
}  // namespace quarn_test
