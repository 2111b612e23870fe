// libFuzzer target: every input is written as the input data file of a full VOD run in a
// private folder (AddressSanitizer and UndefinedBehaviorSanitizer on). A crash, a hang, an
// index outside a model array (abort) or a sanitizer report is a finding.
//
// The private folder, quarn-fuzz-PID in /dev/shm (or the temporary folder), is the current
// folder only while an input runs, so libFuzzer reads its dictionary and corpus, and writes
// its corpus and findings, relative to the folder it was started from. The folder goes when
// the target exits, and on SIGINT or SIGTERM before libFuzzer's own handler ends the process
// (without the exit handlers). A finding or a timeout ends it at once: the folder it leaves
// then goes at the next start of the target.

#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include "engine/vod.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view k_FolderPrefix = "quarn-fuzz-";  // then the process id
constexpr std::string_view k_ArtifactPrefixFlag = "-artifact_prefix=";
constexpr std::string_view k_ExactArtifactFlag = "-exact_artifact_path=";

// The files of the private folder: the two file lists, the run files they name (input data
// file, report, plot and run-message file) and the moment-versus-EI report files.
constexpr const char* k_Lists[] = {"NAMES.DAT", "M_vs_EI_report_names.txt"};
constexpr const char* k_RunFiles[] = {"run.dat", "run.out", "run.plt", "run.msg"};
constexpr const char* k_ReportFiles[] = {"mei-1.txt", "mei-2.txt"};
constexpr int k_StopSignals[] = {SIGINT, SIGTERM};

fs::path g_folder;                  // the private folder
char g_folder_name[PATH_MAX];       // its path, for the stop-signal handler
int g_start_fd = -1;                // the folder the target was started from
int g_folder_fd = -1;               // the private folder, entered for each input
struct sigaction g_fuzzer_actions[std::size(k_StopSignals)];  // libFuzzer's handlers of the stop signals

// Writes the names, one per line, as the file list path.
template <std::size_t N>
void Write_List(const fs::path& path, const char* const (&names)[N]) {
    std::ofstream out(path, std::ios::binary);
    for (const char* name : names) out << name << '\n';
}

// Removes the run files and the report files of the private folder (async-signal-safe).
void Remove_Run_Files() {
    for (const char* name : k_RunFiles) unlinkat(g_folder_fd, name, 0);
    for (const char* name : k_ReportFiles) unlinkat(g_folder_fd, name, 0);
}

// Removes the private folder with its files, by async-signal-safe calls only.
void Remove_Folder() {
    Remove_Run_Files();
    for (const char* name : k_Lists) unlinkat(g_folder_fd, name, 0);
    rmdir(g_folder_name);
}

// SIGINT, SIGTERM: the private folder goes, then libFuzzer's handler (or the default action)
// ends the process.
void On_Stop_Signal(int signal_number, siginfo_t* info, void* context) {
    Remove_Folder();
    for (std::size_t i = 0; i < std::size(k_StopSignals); ++i) {
        if (k_StopSignals[i] != signal_number) continue;
        const struct sigaction& fuzzer = g_fuzzer_actions[i];
        if (fuzzer.sa_flags & SA_SIGINFO) {
            fuzzer.sa_sigaction(signal_number, info, context);
        } else if (fuzzer.sa_handler != SIG_DFL && fuzzer.sa_handler != SIG_IGN) {
            fuzzer.sa_handler(signal_number);
        } else {
            signal(signal_number, SIG_DFL);
            raise(signal_number);
        }
    }
}

// Puts On_Stop_Signal before the handlers that libFuzzer installed (it installs them after
// this target's initialisation, before the first input).
void Install_Stop_Handlers() {
    struct sigaction action {};
    action.sa_sigaction = On_Stop_Signal;
    action.sa_flags = SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < std::size(k_StopSignals); ++i)
        sigaction(k_StopSignals[i], &action, &g_fuzzer_actions[i]);
}

// Removes the private folders of earlier targets whose process has ended (a folder of a
// target still running, or of another user, stays).
void Remove_Left_Folders(const fs::path& base) {
    std::error_code ec;
    for (fs::directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind(k_FolderPrefix, 0) != 0) continue;
        const std::string digits = name.substr(k_FolderPrefix.size());
        if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) continue;
        errno = 0;
        const long pid = std::strtol(digits.c_str(), nullptr, 10);
        if (errno != 0 || pid <= 0) continue;  // kill() takes 0 and below for process groups
        std::error_code removed;
        if (kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) fs::remove_all(it->path(), removed);
    }
}

// libFuzzer writes a finding while the input runs, in the private folder, at paths relative
// to the current folder: a relative -artifact_prefix or -exact_artifact_path is made to start
// at the starting folder, and that folder is the prefix when none is given. libFuzzer reads
// its flags after this target's initialisation, which may change them.
void Anchor_Finding_Paths(int* argc, char*** argv, const std::string& start) {
    static std::vector<std::string> words;
    static std::vector<char*> pointers;
    bool prefix_given = false;
    for (int i = 0; i < *argc; ++i) {
        std::string word = (*argv)[i];
        for (const std::string_view flag : {k_ArtifactPrefixFlag, k_ExactArtifactFlag}) {
            if (word.rfind(flag, 0) != 0) continue;
            prefix_given = prefix_given || flag == k_ArtifactPrefixFlag;
            const std::string path = word.substr(flag.size());
            if (!path.empty() && path[0] != '/') word = std::string(flag) + start + "/" + path;
        }
        words.push_back(word);
    }
    if (!prefix_given) words.push_back(std::string(k_ArtifactPrefixFlag) + start + "/");
    for (std::string& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
    *argc = static_cast<int>(words.size());
    *argv = pointers.data();
}

// Enters folder fd; a target that cannot change folder cannot go on.
void Enter(int fd) {
    if (fd >= 0 && fchdir(fd) == 0) return;
    std::perror("quarn_fuzz_input: cannot change folder");
    std::exit(1);
}

}  // namespace

// Makes the private folder with the two file lists, after removing those of ended targets.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const fs::path start = fs::current_path();
    Anchor_Finding_Paths(argc, argv, start.string());
    const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    Remove_Left_Folders(base);
    g_folder = base / (std::string(k_FolderPrefix) + std::to_string(getpid()));
    std::snprintf(g_folder_name, sizeof g_folder_name, "%s", g_folder.c_str());
    fs::create_directories(g_folder);
    g_start_fd = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    g_folder_fd = open(g_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    std::atexit(Remove_Folder);
    Write_List(g_folder / k_Lists[0], k_RunFiles);
    Write_List(g_folder / k_Lists[1], k_ReportFiles);
    return 0;
}

// Runs the input from the private folder, then goes back to the starting folder.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool stop_handlers_installed = false;
    if (!stop_handlers_installed) {
        Install_Stop_Handlers();
        stop_handlers_installed = true;
    }
    Enter(g_folder_fd);
    // The engine creates its output files new: those of the last input go first.
    Remove_Run_Files();
    if (std::FILE* input = std::fopen(k_RunFiles[0], "wb")) {
        std::fwrite(data, 1, size, input);
        std::fclose(input);
        VOD(0, 1);
    }
    Enter(g_start_fd);
    return 0;
}
