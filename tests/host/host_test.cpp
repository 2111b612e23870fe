// The command-line host run as a user would run it: status line, messages, exit code,
// and the files it leaves.

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "host_run.h"
#include "vod_run.h"

namespace quarn_test {
namespace {

namespace fs = std::filesystem;

struct Host_Output {
    int exit_code = -1;  // -1 when ended by a signal
    int signal = 0;      // the signal that ended it
    std::string out;
    std::string err;
};

// How the host's process is started besides its folder and arguments.
struct Host_Setup {
    rlim_t file_size_limit = 0;  // bytes, with SIGXFSZ ignored, as under "ulimit -f"; 0: none
    bool folder_removed = false; // the (empty) starting folder is removed before the host starts
    const char* tmpdir = nullptr;  // TMPDIR of the process; null: inherited
};

// The host started from folder dir with the given arguments, its standard output and
// error caught in files of a folder of their own.
class Host_Process {
  public:
    Host_Process(const std::string& dir, const std::vector<std::string>& args, const Host_Setup& setup = {}) {
        static int counter = 0;
        const fs::path capture = fs::path(Test_Scratch_Root()) / ("host-capture-" + std::to_string(++counter));
        out_path_ = capture.string() + ".out";
        err_path_ = capture.string() + ".err";
        std::vector<std::string> words = {QUARN_HOST_EXE};
        words.insert(words.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& w : words) argv.push_back(w.data());
        argv.push_back(nullptr);
        pid_ = fork();
        if (pid_ != 0) return;
        const int out = open(out_path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open(err_path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (chdir(dir.c_str()) != 0 || out < 0 || err < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) _exit(126);
        if (setup.folder_removed && rmdir(dir.c_str()) != 0) _exit(126);
        if (setup.tmpdir && setenv("TMPDIR", setup.tmpdir, 1) != 0) _exit(126);
        if (setup.file_size_limit > 0) {
            const rlimit limit{setup.file_size_limit, setup.file_size_limit};
            signal(SIGXFSZ, SIG_IGN);
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(126);
        }
        execv(argv[0], argv.data());
        _exit(127);
    }
    void Signal(int signal_number) const { kill(pid_, signal_number); }
    Host_Output Wait() const {
        int status = 0;
        waitpid(pid_, &status, 0);
        Host_Output result;
        result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
        result.out = Read_File(out_path_);
        result.err = Read_File(err_path_);
        return result;
    }

  private:
    pid_t pid_ = -1;
    std::string out_path_, err_path_;
};

// Runs the host from folder dir with blank-separated arguments and waits for it.
Host_Output Run_Host(const std::string& dir, const std::string& args, const Host_Setup& setup = {}) {
    std::istringstream words(args);
    std::vector<std::string> argv;
    for (std::string w; words >> w;) argv.push_back(w);
    return Host_Process(dir, argv, setup).Wait();
}

std::string Fresh_Dir(const std::string& name) {
    const fs::path dir = fs::path(Test_Scratch_Root()) / ("host-" + name);
    fs::remove_all(dir);
    fs::create_directories(dir / "sub");
    return dir.string();
}

void Write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

std::string Example(const std::string& name) { return Read_File(std::string(QUARN_EXAMPLES) + "/" + name); }

// The elastic shaft example with the given first title line, number of pile increments
// and number of load cases (head shears rising from case to case).
std::string Pile_Input(const std::string& title, int increments, int cases) {
    std::string text = Replaced(Example("shaft_elastic_us.dat"),
                                "Drilled shaft of 36 in diameter taken as elastic, soft clay over sand", title);
    text = Replaced(text, "NumberPileIncrements\n100\n", "NumberPileIncrements\n" + std::to_string(increments) + "\n");
    text.erase(text.find("LOADING\n"));
    text += "LOADING\n" + std::to_string(cases) + "\n";
    for (int c = 1; c <= cases; ++c)
        text += std::to_string(c) + " 1 " + std::to_string(20000 + 500 * c) + ".0 0.0 100000.0 1\n";
    return text + "END\n";
}

// The names in folder dir, in order.
std::vector<std::string> Folder_Names(const std::string& dir) {
    std::vector<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Earlier outputs of stem job in dir, each a line of its own name.
void Write_Earlier_Outputs(const std::string& dir) {
    for (const char* ext : {".out", ".plt", ".msg"}) Write(dir + "/job" + ext, std::string("earlier job") + ext + "\n");
}

// Waits until done() holds, at most 30 seconds; false when it never did.
template <class Condition>
bool Wait_Until(Condition done) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
        if (std::chrono::steady_clock::now() > give_up) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void Expect_Earlier_Outputs(const std::string& dir) {
    for (const char* ext : {".out", ".plt", ".msg"})
        EXPECT_EQ(Read_File(dir + "/job" + ext), std::string("earlier job") + ext + "\n");
}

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
    // Nothing of the run's working files lands beside the input or stays behind.
    EXPECT_EQ(Folder_Names(dir + "/sub"), (std::vector<std::string>{"empty.dat", "empty.msg", "empty.out", "empty.plt"}));
    EXPECT_EQ(Folder_Names(dir), (std::vector<std::string>{"sub"}));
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
    // An empty folder after -o is a usage error, not a run beside the input.
    Write(dir + "/job.dat", Example("shaft_elastic_us.dat"));
    const Host_Output no_folder = Host_Process(dir, {"-o", "", "job.dat"}).Wait();
    EXPECT_EQ(no_folder.exit_code, 2);
    EXPECT_EQ(no_folder.out, "");
    EXPECT_EQ(no_folder.err.rfind("quarn: -o needs a folder\n\nusage: quarn", 0), 0u);
    EXPECT_FALSE(fs::exists(dir + "/job.out"));
}

// The lines of a run's file with what differs from run to run cut out: the run times, the
// date and time, and the folder of the input file that the file list names.
std::vector<std::string> Without_Times(std::vector<std::string> lines) {
    for (std::size_t i = 1; i < lines.size(); ++i)
        if (lines[i - 1].rfind("Path to file locations", 0) == 0) lines[i] = "<folder>";
    return Without_Date_Time(Without_Run_Times(lines));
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

// Each refusal names its reason on the error stream, prints no status and leaves no file.
TEST(Host, PathsThatCannotBeUsedAreRefusedWithTheReason) {
    const std::string dir = Fresh_Dir("refused");
    Write(dir + "/job.dat", Example("shaft_elastic_us.dat"));
    fs::create_directories(dir + "/folder.dat");
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {{"absent.dat"}, "quarn: cannot read the input data file absent.dat: No such file or directory\n"},
        {{"folder.dat"}, "quarn: folder.dat is a folder, not an input data file\n"},
        {{"job.dat "}, "quarn: the name of the input data file ends in a blank: \"job.dat \"\n"},
        {{"job\n.dat"}, "quarn: the name of the input data file holds a line break\n"},
        {{"-o", "out\r", "job.dat"}, "quarn: the name of the output folder holds a line break\n"},
        {{"-o", "absent", "job.dat"}, "quarn: no such folder: absent\n"},
        {{"-o", "job.dat", "job.dat"}, "quarn: job.dat is not a folder\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const Host_Output run = Host_Process(dir, c.args).Wait();
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, c.message);
    }
    EXPECT_EQ(Folder_Names(dir), (std::vector<std::string>{"folder.dat", "job.dat", "sub"}));
}

// A current folder that no longer exists and a TMPDIR that names no folder: an input
// given by its full path runs normally, one given relative to the lost folder is refused.
TEST(Host, LostCurrentFolderAndMissingTemporaryFolder) {
    const std::string dir = Fresh_Dir("lost");
    Write(dir + "/job.dat", Example("shaft_elastic_us.dat"));
    const Host_Setup lost{.folder_removed = true, .tmpdir = "/no/such/folder"};
    fs::create_directories(dir + "/gone");
    const Host_Output full = Run_Host(dir + "/gone", dir + "/job.dat", lost);
    EXPECT_EQ(full.exit_code, 0);
    EXPECT_EQ(full.out, "status 0: the analysis ended normally; report " + dir + "/job.out\n");
    fs::create_directories(dir + "/gone");
    const Host_Output relative = Run_Host(dir + "/gone", "job.dat", lost);
    EXPECT_EQ(relative.exit_code, 1);
    EXPECT_EQ(relative.err, "quarn: cannot tell the current folder: No such file or directory\n");
    EXPECT_EQ(Folder_Names(dir), (std::vector<std::string>{"job.dat", "job.msg", "job.out", "job.plt", "sub"}));
}

// A lock file that cannot be opened is named with the reason (a folder or a dangling
// symbolic link in its place, which stop a run of any user, root included); the run writes
// nothing and the name stays.
TEST(Host, LockFileThatCannotBeOpenedIsNamed) {
    struct Case {
        const char* what;
        void (*make)(const std::string& path);
        std::string message;
    };
    const Case cases[] = {
        {"folder", [](const std::string& path) { fs::create_directories(path); },
         "quarn: cannot open the lock file sub/.job.quarn-lock: Is a directory\n"},
        {"dangling link", [](const std::string& path) { fs::create_symlink("absent", path); },
         "quarn: cannot open the lock file sub/.job.quarn-lock: Too many levels of symbolic links\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string dir = Fresh_Dir("lock");
        Write(dir + "/sub/job.dat", Example("shaft_elastic_us.dat"));
        c.make(dir + "/sub/.job.quarn-lock");
        const Host_Output run = Run_Host(dir, "sub/job.dat");
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, c.message);
        EXPECT_EQ(Folder_Names(dir + "/sub"), (std::vector<std::string>{".job.quarn-lock", "job.dat"}));
    }
}

// An output name taken by a symbolic link is never written through; the link and its
// target stay as they were.
TEST(Host, SymbolicLinkAtAnOutputNameIsRefused) {
    const std::string dir = Fresh_Dir("symlink");
    Write(dir + "/job.dat", Example("shaft_elastic_us.dat"));
    Write(dir + "/target.txt", "precious\n");
    fs::create_symlink("target.txt", dir + "/job.plt");
    const Host_Output run = Run_Host(dir, "job.dat");
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "quarn: job.plt is a symbolic link; quarn does not write through links: remove it or write elsewhere "
              "with -o\n");
    EXPECT_EQ(Read_File(dir + "/target.txt"), "precious\n");
    EXPECT_TRUE(fs::is_symlink(dir + "/job.plt"));
    EXPECT_EQ(Folder_Names(dir), (std::vector<std::string>{"job.dat", "job.plt", "sub", "target.txt"}));
}

// An input named like one of its own outputs would be replaced by it: refused, input whole.
TEST(Host, InputNamedLikeItsReportIsRefused) {
    const std::string dir = Fresh_Dir("self");
    const std::string input = Example("shaft_elastic_us.dat");
    Write(dir + "/case.out", input);
    const Host_Output run = Run_Host(dir, "case.out");
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "quarn: case.out is the input data file; an output of this run would replace it: rename the "
                       "input data file\n");
    EXPECT_EQ(Read_File(dir + "/case.out"), input);
    EXPECT_EQ(Folder_Names(dir), (std::vector<std::string>{"case.out", "sub"}));
}

// A run that ends on an input or runtime error puts its own files in place, written whole,
// as a normal run does: its report, plot and run-message files replace the earlier ones and
// the earlier moment-versus-EI report files go.
TEST(Host, ErrorRunPutsItsOwnFilesInPlace) {
    struct Case {
        std::string input;
        std::string status;
        std::string report_line;
    };
    const Case cases[] = {
        {"NOTQUARN\nEND\n", "status 132: input error 32; report job.out\n", "**** Input Data Error No. 32 ****"},
        {Replaced(Example("shaft_elastic_us.dat"), "MaxDeflectionLimit\n100.0\n", "MaxDeflectionLimit\n0.001\n"),
         "status 209: runtime error 9; report job.out\n", "**** Runtime Error No. 9 ****"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        const std::string dir = Fresh_Dir("error-run");
        Write(dir + "/job.dat", c.input);
        Write_Earlier_Outputs(dir);
        Write(dir + "/job.mei-1.txt", "earlier\n");
        const Host_Output run = Run_Host(dir, "job.dat");
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_EQ(run.out, c.status);
        EXPECT_EQ(Lines_From(Read_Lines(dir + "/job.out"), c.report_line, 1), std::vector<std::string>{c.report_line});
        EXPECT_NE(Read_File(dir + "/job.plt"), "earlier job.plt\n");
        EXPECT_EQ(Lines_From(Read_Lines(dir + "/job.msg"), c.report_line, 1), std::vector<std::string>{c.report_line});
        EXPECT_EQ(Folder_Names(dir), (std::vector<std::string>{"job.dat", "job.msg", "job.out", "job.plt", "sub"}));
    }
}

// A write that fails (here under a file-size limit of 64 KiB, which the file lists fit
// and the report and plot files outgrow) is runtime error 51: no status 0, earlier outputs kept.
TEST(Host, WriteFailureKeepsTheEarlierOutputs) {
    const std::string dir = Fresh_Dir("write-fail");
    Write(dir + "/job.dat", Example("every_block_us.dat"));
    Write_Earlier_Outputs(dir);
    constexpr rlim_t k_Limit = 64 * 1024;
    const Host_Output run = Run_Host(dir, "job.dat", {.file_size_limit = k_Limit});
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.out, "status 251: runtime error 51; no files were written\n");
    EXPECT_EQ(run.err, "\n\n**** Runtime Error No. 51 ****\n\n"
                       "Problem:  The output file job.out cannot be written.\n"
                       "          Reason: File too large.\n"
                       "Solution: Make room for the output files (disk space, file-size limit, permissions)\n"
                       "          and run the analysis again.\n");
    Expect_Earlier_Outputs(dir);
    EXPECT_EQ(Folder_Names(dir), (std::vector<std::string>{"job.dat", "job.msg", "job.out", "job.plt", "sub"}));
}

// SIGTERM during a long run (500 increments, 100 load cases): the earlier outputs stay,
// the work folder and the lock go, and the signal ends the process.
TEST(Host, StopSignalKeepsTheEarlierOutputsAndLeavesNoWorkFolder) {
    const std::string dir = Fresh_Dir("signal");
    Write(dir + "/job.dat", Pile_Input("Long run", 500, 100));
    Write_Earlier_Outputs(dir);
    const Host_Process host(dir, {"job.dat"});
    Wait_Until([&] { return fs::exists(dir + "/.job.quarn-work"); });
    host.Signal(SIGTERM);
    const Host_Output run = host.Wait();
    EXPECT_EQ(run.signal, SIGTERM);
    EXPECT_EQ(run.out, "");
    Expect_Earlier_Outputs(dir);
    EXPECT_EQ(Folder_Names(dir), (std::vector<std::string>{"job.dat", "job.msg", "job.out", "job.plt", "sub"}));
}

// A run killed outright leaves its work folder; the next run of its stem removes it. The
// work folders of other stems stay: one a killed run left, one of an earlier version whose
// stem cannot be told, and that of a run still going (held stopped meanwhile), which then
// ends normally. A folder of the work folder's name that holds other files is not removed:
// the run is refused.
TEST(Host, KilledRunsWorkFolderGoesWithTheNextRunOfItsStem) {
    const std::string dir = Fresh_Dir("killed");
    const std::string other = dir + "/.other.quarn-work", unknown = dir + "/.quarn-Ab12Cd";
    for (const std::string& folder : {other, unknown}) {
        fs::create_directories(folder);
        Write(folder + "/NAMES.DAT", "left\n");
        Write(folder + "/job.out", "left\n");
    }
    Write(dir + "/live.dat", Pile_Input("Live run", 500, 100));
    const Host_Process live(dir, {"live.dat"});
    ASSERT_TRUE(Wait_Until([&] { return fs::exists(dir + "/.live.quarn-work/live.msg"); }));
    live.Signal(SIGSTOP);

    Write(dir + "/job.dat", Pile_Input("Killed run", 500, 100));
    const Host_Process killed(dir, {"job.dat"});
    ASSERT_TRUE(Wait_Until([&] { return fs::exists(dir + "/.job.quarn-work/job.msg"); }));
    killed.Signal(SIGKILL);
    EXPECT_EQ(killed.Wait().signal, SIGKILL);
    EXPECT_TRUE(fs::exists(dir + "/.job.quarn-work/NAMES.DAT"));

    Write(dir + "/job.dat", Example("shaft_elastic_us.dat"));
    const Host_Output next = Run_Host(dir, "job.dat");
    EXPECT_EQ(next.exit_code, 0);
    EXPECT_EQ(next.out, "status 0: the analysis ended normally; report job.out\n");
    EXPECT_EQ(Folder_Names(dir), (std::vector<std::string>{".live.quarn-lock", ".live.quarn-work", ".other.quarn-work",
                                                           ".quarn-Ab12Cd", "job.dat", "job.msg", "job.out", "job.plt",
                                                           "live.dat", "sub"}));
    for (const std::string& folder : {other, unknown}) {
        EXPECT_EQ(Folder_Names(folder), (std::vector<std::string>{"NAMES.DAT", "job.out"}));
        EXPECT_EQ(Read_File(folder + "/job.out"), "left\n");
    }

    live.Signal(SIGCONT);
    const Host_Output live_run = live.Wait();
    EXPECT_EQ(live_run.exit_code, 0);
    EXPECT_EQ(live_run.out, "status 0: the analysis ended normally; report live.out\n");
    EXPECT_TRUE(fs::exists(dir + "/live.out"));
    EXPECT_FALSE(fs::exists(dir + "/.live.quarn-work"));

    fs::create_directories(dir + "/.job.quarn-work");
    Write(dir + "/.job.quarn-work/notes.txt", "mine\n");
    const Host_Output refused = Run_Host(dir, "job.dat");
    EXPECT_EQ(refused.exit_code, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err, "quarn: " + dir + "/.job.quarn-work is in the way of the work folder of this run: it is no "
                           "folder, or it holds files that quarn did not put there; remove it\n");
    EXPECT_EQ(Read_File(dir + "/.job.quarn-work/notes.txt"), "mine\n");
}

// Two runs on one output stem at once: each ends normally, and the files left are one
// whole set, that of one run alone (compared with sets made one run at a time).
TEST(Host, ConcurrentRunsOnOneStemLeaveTheWholeSetOfOneRun) {
    const std::string dir = Fresh_Dir("concurrent");
    for (const char* run : {"a", "b", "ref-a", "ref-b", "out"}) fs::create_directories(dir + "/" + run);
    Write(dir + "/a/job.dat", Pile_Input("Run A", 100, 40));
    Write(dir + "/b/job.dat", Pile_Input("Run B", 100, 40));
    const Host_Process first(dir, {"-o", "out", "a/job.dat"});
    const Host_Process second(dir, {"-o", "out", "b/job.dat"});
    for (const Host_Process* host : {&first, &second}) {
        const Host_Output run = host->Wait();
        EXPECT_EQ(run.exit_code, 0);
        EXPECT_EQ(run.out, "status 0: the analysis ended normally; report out/job.out\n");
    }
    ASSERT_EQ(Run_Host(dir, "-o ref-a a/job.dat").exit_code, 0);
    ASSERT_EQ(Run_Host(dir, "-o ref-b b/job.dat").exit_code, 0);
    struct File_Set {
        std::vector<std::string> report, plot, messages;
        bool operator==(const File_Set&) const = default;
    };
    auto set_in = [&](const std::string& folder) {
        const std::string base = dir + "/" + folder + "/job";
        return File_Set{Without_Date_Time(Read_Lines(base + ".out")), Read_Lines(base + ".plt"),
                        Without_Run_Times(Read_Lines(base + ".msg"))};
    };
    const File_Set left = set_in("out");
    EXPECT_TRUE(left == set_in("ref-a") || left == set_in("ref-b"));
    EXPECT_EQ(Folder_Names(dir + "/out"), (std::vector<std::string>{"job.msg", "job.out", "job.plt"}));
}

// Output base names of 250 characters with their folder: every moment-versus-EI report
// file is written whole under its own name, and those of an earlier run with more
// thrusts are removed.
TEST(Host, LongOutputBaseKeepsEveryReportFileDistinct) {
    const std::string root = Fresh_Dir("long-base");
    std::string folder = root;
    while (folder.size() < 180) folder += "/" + std::string(std::min<std::size_t>(60, 180 - folder.size()), 'd');
    fs::create_directories(folder);
    const std::string stem = std::string(249 - folder.size(), 's');
    const std::string base = folder + "/" + stem;
    ASSERT_EQ(base.size(), 250u);
    std::string input = Example("prestressed_ei_only_us.dat");
    input.replace(input.find("AXIAL THRUST LOADS"), std::string::npos,
                  "AXIAL THRUST LOADS\n6\n1 0.0\n2 50000.0\n3 100000.0\n4 150000.0\n5 200000.0\n6 250000.0\nEND\n");
    Write(base + ".dat", input);
    Write(base + ".mei-13.txt", "earlier\n");
    Write(base + ".mei-40.txt", "earlier\n");
    const Host_Output run = Run_Host(folder, stem + ".dat");
    EXPECT_EQ(run.exit_code, 0);
    std::vector<std::string> files;
    for (int k = 1; k <= 12; ++k) {
        files.push_back(Read_File(base + ".mei-" + std::to_string(k) + ".txt"));
        EXPECT_FALSE(files.back().empty()) << k;
    }
    for (int k = 1; k <= 12; ++k)
        for (int j = k + 1; j <= 12; ++j) EXPECT_NE(files[k - 1], files[j - 1]) << k << " " << j;
    EXPECT_FALSE(fs::exists(base + ".mei-13.txt"));
    EXPECT_FALSE(fs::exists(base + ".mei-40.txt"));
    EXPECT_EQ(Folder_Names(folder).size(), 1u + 3u + 12u);
}

// A fresh process and a second run in this process (after a different run) write the
// same files but for the run times.
TEST(Host, FreshProcessMatchesRepeatedRunInProcess) {
    const std::string dir = Fresh_Dir("fresh");
    const std::string example = Example("shaft_elastic_us.dat");
    Write(dir + "/sub/run.dat", example);
    ASSERT_EQ(Run_Host(dir, "sub/run.dat").exit_code, 0);
    Run_Vod("");  // leave this process's model dirty
    const Vod_Run again = Run_Vod(example);
    EXPECT_EQ(Read_Lines(dir + "/sub/run.plt"), again.plot);
    EXPECT_EQ(Without_Times(Read_Lines(dir + "/sub/run.msg")), Without_Times(again.messages));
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
