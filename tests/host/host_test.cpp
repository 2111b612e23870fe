// The command-line host run as a user would run it: status line, exit code, files.

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "host_run.h"
#include "vod_run.h"

namespace quarn_test {
namespace {

namespace fs = std::filesystem;

struct Host_Output {
    int exit_code = -1;
    std::string out;
};

// Runs the host with the given arguments from folder dir; captures standard output.
Host_Output Run_Host(const std::string& dir, const std::string& args) {
    const std::string command = "cd '" + dir + "' && '" + QUARN_HOST_EXE + "' " + args + " 2>/dev/null";
    Host_Output result;
    std::FILE* pipe = popen(command.c_str(), "r");
    char buf[512];
    while (pipe && std::fgets(buf, sizeof buf, pipe)) result.out += buf;
    const int status = pipe ? pclose(pipe) : -1;
    result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::string Fresh_Dir(const std::string& name) {
    const fs::path dir = fs::path(Test_Scratch_Root()) / ("host-" + name);
    fs::remove_all(dir);
    fs::create_directories(dir / "sub");
    return dir.string();
}

void Write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

TEST(Host, EmptyInputGivesStatus125AndItsFiles) {
    const std::string dir = Fresh_Dir("empty");
    Write(dir + "/sub/empty.dat", "");
    const Host_Output run = Run_Host(dir, "sub/empty.dat");
    EXPECT_EQ(run.out, "status 125: input error 25; report sub/empty.out\n");
    EXPECT_EQ(run.exit_code, 1);
    const std::vector<std::string> report = Read_Lines(dir + "/sub/empty.out");
    EXPECT_EQ(Lines_From(report, "**** Input Data Error No. 25 ****", 3),
              (std::vector<std::string>{"**** Input Data Error No. 25 ****", "",
                                        "Length of input file is 0 bytes. No analysis can be performed."}));
    EXPECT_TRUE(fs::exists(dir + "/sub/empty.plt"));
    EXPECT_TRUE(fs::exists(dir + "/sub/empty.msg"));
    // Nothing of the run's working files lands beside the input.
    EXPECT_FALSE(fs::exists(dir + "/sub/NAMES.DAT"));
    EXPECT_FALSE(fs::exists(dir + "/NAMES.DAT"));
}

TEST(Host, OutputFolderAndForeignTag) {
    const std::string dir = Fresh_Dir("outdir");
    Write(dir + "/foreign.dat", "NOTQUARN\nEND\n");
    const Host_Output run = Run_Host(dir, "-o sub foreign.dat");
    EXPECT_EQ(run.out, "status 132: input error 32; report sub/foreign.out\n");
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_TRUE(fs::exists(dir + "/sub/foreign.out"));
    EXPECT_FALSE(fs::exists(dir + "/foreign.out"));
}

TEST(Host, UsageAndMissingInput) {
    const std::string dir = Fresh_Dir("usage");
    EXPECT_EQ(Run_Host(dir, "").exit_code, 2);
    EXPECT_EQ(Run_Host(dir, "--bogus x.dat").exit_code, 2);
    EXPECT_EQ(Run_Host(dir, "a.dat b.dat").exit_code, 2);
    const Host_Output help = Run_Host(dir, "--help");
    EXPECT_EQ(help.exit_code, 0);
    EXPECT_EQ(help.out.rfind("usage: quarn [--comma] [-o DIR] INPUT\n", 0), 0u);
    const Host_Output missing = Run_Host(dir, "absent.dat");
    EXPECT_EQ(missing.exit_code, 1);
    EXPECT_EQ(missing.out, "");
}

// The lines of a run's file but those that differ from run to run: the run times, the
// date and time, and the folder of the input file that the file list names.
std::vector<std::string> Without_Times(std::vector<std::string> lines) {
    for (std::size_t i = 1; i < lines.size(); ++i)
        if (lines[i - 1].rfind("Path to file locations", 0) == 0) lines[i] = "<folder>";
    std::erase_if(lines, [](const std::string& l) {
        return l.find("runtime") != std::string::npos || l.find("Runtime") != std::string::npos ||
               (l.find("Date:  ") != std::string::npos && l.find("Time:  ") != std::string::npos);
    });
    return lines;
}

// A run in this process after runs of other sizes (a larger model, a smaller one, section
// tables with their moment-versus-EI files) writes what a fresh process writes.
TEST(Host, InProcessRunAfterOtherSizesMatchesFreshProcess) {
    const std::string examples = QUARN_EXAMPLES;
    const std::string large = examples + "/every_block_us.dat", small = examples + "/shaft_elastic_us.dat",
                      sections = examples + "/prestressed_ei_only_us.dat";
    const struct { std::string before, input; } cases[] = {
        {large, small}, {small, large}, {large, sections}, {sections, small}};
    int k = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before + " then " + c.input);
        const std::string dir = Fresh_Dir("sizes-" + std::to_string(++k));
        const std::string input = Read_File(c.input);
        Write(dir + "/sub/run.dat", input);
        ASSERT_LE(Run_Host(dir, "sub/run.dat").exit_code, 1);
        Run_Vod(Read_File(c.before));
        const Vod_Run again = Run_Vod(input);
        EXPECT_EQ(Without_Times(Read_Lines(dir + "/sub/run.out")), Without_Times(again.report));
        EXPECT_EQ(Read_Lines(dir + "/sub/run.plt"), again.plot);
        EXPECT_EQ(Without_Times(Read_Lines(dir + "/sub/run.msg")), Without_Times(again.messages));
        for (std::size_t m = 1; m <= again.mei_files.size(); ++m) {
            const std::string fresh_mei = dir + "/sub/run.mei-" + std::to_string(m) + ".txt";
            EXPECT_EQ(Read_Lines(fresh_mei), Read_Lines(again.mei_files[m - 1])) << fresh_mei;
        }
        EXPECT_FALSE(fs::exists(dir + "/sub/run.mei-" + std::to_string(again.mei_files.size() + 1) + ".txt"));
    }
}

// A fresh process and a second run in this process (after a different run) write the
// same files but for the run times.
TEST(Host, FreshProcessMatchesRepeatedRunInProcess) {
    const std::string dir = Fresh_Dir("fresh");
    const std::string example = Read_File(std::string(QUARN_EXAMPLES) + "/shaft_elastic_us.dat");
    Write(dir + "/sub/run.dat", example);
    ASSERT_EQ(Run_Host(dir, "sub/run.dat").exit_code, 0);
    Run_Vod("");  // leave this process's model dirty
    const Vod_Run again = Run_Vod(example);
    EXPECT_EQ(Read_Lines(dir + "/sub/run.plt"), again.plot);
    // The run times vary, and so does the folder of the input file that the file list names.
    auto without_times = [](std::vector<std::string> lines) {
        for (std::size_t i = 1; i < lines.size(); ++i)
            if (lines[i - 1].rfind("Path to file locations:", 0) == 0) lines[i] = "<folder>";
        std::erase_if(lines, [](const std::string& l) { return l.find("runtime") != std::string::npos ||
                                                             l.find("Runtime") != std::string::npos; });
        return lines;
    };
    EXPECT_EQ(without_times(Read_Lines(dir + "/sub/run.msg")), without_times(again.messages));
}

}  // namespace
}  // namespace quarn_test

namespace quarn_host_test {

TEST(Host, StatusMeaning) {
    struct Case { int status; const char* meaning; };
    const Case cases[] = {
        {0, "the analysis ended normally"},
        {-3041, "the analysis ended with warning -3041"},
        {-300, "the analysis ended with warnings of two or more kinds"},
        {125, "input error 25"},
        {209, "runtime error 9"},
        {999, "internal error: the layer interface cannot be located"},
    };
    for (const Case& c : cases) EXPECT_EQ(quarn_host::Status_Meaning(c.status), c.meaning);
}

}  // namespace quarn_host_test
