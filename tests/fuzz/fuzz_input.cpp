// libFuzzer target: every input is written as the input data file of a full VOD run in a
// private folder (AddressSanitizer and UndefinedBehaviorSanitizer on). A crash, a hang, an
// index outside a model array (abort) or a sanitizer report is a finding.
//
// The private folder, quarn-fuzz-PID in /dev/shm (or the temporary folder), is the current
// folder only while an input runs, so libFuzzer reads its dictionary and corpus, and writes
// its corpus and findings, relative to the folder it was started from. The folder goes when
// the target exits; libFuzzer ends a run on a finding, a timeout or an interrupt without the
// exit handlers, and the folder it leaves then goes at the next start of the target.

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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

fs::path g_folder;      // the private folder
int g_start_fd = -1;    // the folder the target was started from
int g_folder_fd = -1;   // the private folder, entered for each input

void Write_Text_File(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

void Remove_Folder() {
    std::error_code ec;
    fs::remove_all(g_folder, ec);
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
    fs::create_directories(g_folder);
    std::atexit(Remove_Folder);
    Write_Text_File(g_folder / "NAMES.DAT", "run.dat\nrun.out\nrun.plt\nrun.msg\n");
    Write_Text_File(g_folder / "M_vs_EI_report_names.txt", "mei-1.txt\nmei-2.txt\n");
    g_start_fd = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    g_folder_fd = open(g_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return 0;
}

// Runs the input from the private folder, then goes back to the starting folder.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Enter(g_folder_fd);
    // The engine creates its output files new: those of the last input go first.
    for (const char* output : {"run.out", "run.plt", "run.msg", "mei-1.txt", "mei-2.txt"}) std::remove(output);
    if (std::FILE* input = std::fopen("run.dat", "wb")) {
        std::fwrite(data, 1, size, input);
        std::fclose(input);
        VOD(0, 1);
    }
    Enter(g_start_fd);
    return 0;
}
