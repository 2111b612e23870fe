// One analysis: checks of the paths, the lock on the output stem, the private work
// folder with the file lists, the call of VOD, and the renaming of the run's files into
// place. A stop signal removes the work folder and the lock and ends the process; the work
// folder of a run killed outright goes with the next run of its stem.

#include "host_run.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/capacities.h"
#include "engine/error_codes.h"
#include "engine/vod.h"

namespace fs = std::filesystem;

namespace quarn_host {

namespace {

constexpr auto k_MaxListLine = static_cast<std::size_t>(quarn::k_FileNameLength);  // longest name a list line holds
constexpr int k_MEIReportNames = quarn::k_MaxMEIReportNames;
constexpr int32_t k_DecimalComma = 2;
constexpr int k_StatusOutputNotWritten = 200 + quarn::k_Run_OutputNotWritten;  // status after runtime error n: 200 + n
constexpr std::string_view k_MEIInfix = ".mei-";    // STEM.mei-K.txt
constexpr std::string_view k_MEIExtension = ".txt";
constexpr std::string_view k_LongestMEISuffix = ".mei-2000.txt";
constexpr std::size_t k_MaxStemLength = NAME_MAX - k_LongestMEISuffix.size();
constexpr std::string_view k_LockSuffix = ".quarn-lock";        // the lock file .STEM.quarn-lock
constexpr std::string_view k_WorkFolderSuffix = ".quarn-work";  // the work folder .STEM.quarn-work
static_assert(1 + k_MaxStemLength + std::max(k_LockSuffix.size(), k_WorkFolderSuffix.size()) <= NAME_MAX,
              "the lock file and the work folder of the longest stem must have names a folder takes");
constexpr int k_StopSignals[] = {SIGINT, SIGTERM, SIGHUP};

// The files of the work folder: the two lists, the three run files, the report files.
constexpr int k_ListFiles = 2;
constexpr int k_RunFiles = 3;
constexpr int k_FirstOutput = k_ListFiles;
constexpr int k_FirstMEIFile = k_ListFiles + k_RunFiles;
constexpr int k_WorkFiles = k_FirstMEIFile + k_MEIReportNames;
constexpr const char* k_RunFileSuffixes[k_RunFiles] = {".out", ".plt", ".msg"};

using File_Name = char[NAME_MAX + 1];

// What the run owns in the output folder, kept where the stop-signal handler reads it.
volatile sig_atomic_t g_out_fd = -1;     // the output folder
volatile sig_atomic_t g_work_fd = -1;    // the work folder, made in it
volatile sig_atomic_t g_work_files = 0;  // work files 0 to g_work_files - 1 may be in the work folder
volatile sig_atomic_t g_lock_fd = -1;    // the lock file, locked
File_Name g_work_name;                   // the work folder's name, in the output folder
File_Name g_lock_name;                   // the lock file's name
File_Name g_stem;                        // the outputs' base name

// Name of work file i (0 to k_WorkFiles - 1): "NAMES.DAT", "M_vs_EI_report_names.txt",
// STEM.out, STEM.plt, STEM.msg, then STEM.mei-K.txt for K = 1 to 2000. Uses nothing but
// async-signal-safe steps: the stop-signal handler calls it.
void Work_File_Name(int i, File_Name& name) {
    static const char* const lists[k_ListFiles] = {"NAMES.DAT", "M_vs_EI_report_names.txt"};
    std::size_t n = 0;
    auto put = [&](const char* text) {
        while (*text && n < NAME_MAX) name[n++] = *text++;
    };
    if (i < k_FirstOutput) {
        put(lists[i]);
    } else if (i < k_FirstMEIFile) {
        put(g_stem);
        put(k_RunFileSuffixes[i - k_FirstOutput]);
    } else {
        char digits[8];
        int d = 0;
        for (int k = i - k_FirstMEIFile + 1; k > 0; k /= 10) digits[d++] = static_cast<char>('0' + k % 10);
        put(g_stem);
        put(k_MEIInfix.data());
        while (d > 0 && n < NAME_MAX) name[n++] = digits[--d];
        put(k_MEIExtension.data());
    }
    name[n] = '\0';
}

// Work-file index of an output's name (STEM.out, STEM.plt, STEM.msg, STEM.mei-K.txt), or -1.
int Output_Index(const char* name) {
    const std::size_t stem = std::strlen(g_stem);
    if (std::strncmp(name, g_stem, stem) != 0) return -1;
    const char* rest = name + stem;
    int i = -1;
    for (int r = 0; r < k_RunFiles; ++r)
        if (std::strcmp(rest, k_RunFileSuffixes[r]) == 0) i = k_FirstOutput + r;
    if (i < 0 && std::strncmp(rest, k_MEIInfix.data(), k_MEIInfix.size()) == 0) {
        const long k = std::strtol(rest + k_MEIInfix.size(), nullptr, 10);
        if (k >= 1 && k <= k_MEIReportNames) i = k_FirstMEIFile + static_cast<int>(k) - 1;
    }
    if (i < 0) return -1;
    File_Name canonical;
    Work_File_Name(i, canonical);
    return std::strcmp(name, canonical) == 0 ? i : -1;
}

// Which outputs' names are present in the folder fd, by work-file index, from one listing of
// the folder instead of a question per name (there are 2003 names); false when the folder
// cannot be listed.
bool List_Output_Names(int fd, std::vector<bool>& present) {
    present.assign(k_WorkFiles, false);
    const int copy = dup(fd);  // the listing closes the descriptor it reads
    if (copy < 0) return false;
    DIR* dir = fdopendir(copy);
    if (!dir) {
        close(copy);
        return false;
    }
    rewinddir(dir);
    while (const dirent* entry = readdir(dir)) {
        const int i = Output_Index(entry->d_name);
        if (i >= 0) present[static_cast<std::size_t>(i)] = true;
    }
    closedir(dir);
    return true;
}

// Removes the work folder with everything the run put in it (async-signal-safe).
void Remove_Work_Folder() {
    const int work = g_work_fd;
    if (work < 0) return;
    File_Name name;
    for (int i = 0; i < g_work_files; ++i) {
        Work_File_Name(i, name);
        unlinkat(work, name, 0);
    }
    close(work);
    g_work_fd = -1;
    unlinkat(g_out_fd, g_work_name, AT_REMOVEDIR);
}

// Removes the lock file, then releases the lock (async-signal-safe): a run that waits on
// the removed file takes the lock again on a new one.
void Release_Stem_Lock() {
    const int lock = g_lock_fd;
    if (lock < 0) return;
    unlinkat(g_out_fd, g_lock_name, 0);
    close(lock);
    g_lock_fd = -1;
}

// SIGINT, SIGTERM, SIGHUP: the earlier outputs stay as they were; the work folder and the
// lock go; then the signal ends the process as it would have without the handler.
void On_Stop_Signal(int signal_number) {
    Remove_Work_Folder();
    Release_Stem_Lock();
    std::signal(signal_number, SIG_DFL);
    std::raise(signal_number);
}

void Install_Signal_Handlers() {
    struct sigaction action {};
    action.sa_handler = On_Stop_Signal;
    sigemptyset(&action.sa_mask);
    for (int s : k_StopSignals) sigaction(s, &action, nullptr);
    // A file-size limit makes the write fail, which the engine reports, instead of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
}

// Holds the stop signals back while the run's files change hands; a signal that arrives
// meanwhile is handled when the scope ends.
class Stop_Signals_Held {
  public:
    Stop_Signals_Held() {
        sigset_t set;
        sigemptyset(&set);
        for (int s : k_StopSignals) sigaddset(&set, s);
        sigprocmask(SIG_BLOCK, &set, &previous_);
    }
    ~Stop_Signals_Held() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }
    Stop_Signals_Held(const Stop_Signals_Held&) = delete;
    Stop_Signals_Held& operator=(const Stop_Signals_Held&) = delete;

  private:
    sigset_t previous_;
};

std::string Reason(int error) { return std::strerror(error); }

// The output folder as messages name it: "." for the current folder.
std::string Shown_Folder(const fs::path& shown_folder) { return shown_folder.empty() ? "." : shown_folder.string(); }

// Why a path given on the command line cannot be named in the file lists, or empty.
std::string Path_Fault(const std::string& path, const char* what) {
    if (path.find_first_of("\n\r") != std::string::npos)
        return std::string("the name of the ") + what + " holds a line break";
    if (!path.empty() && (path.back() == ' ' || path.back() == '\t'))
        return std::string("the name of the ") + what + " ends in a blank: \"" + path + "\"";
    return {};
}

// The absolute path of path; empty (with error set) when the current folder cannot be told.
fs::path Absolute(const std::string& path, std::string& error) {
    std::error_code ec;
    const fs::path absolute = fs::absolute(path, ec);
    if (ec) {
        error = "cannot tell the current folder: " + ec.message();
        return {};
    }
    return absolute.lexically_normal();
}

// The input data file: an existing, readable regular file whose full path fits its list line.
std::string Check_Input(const fs::path& input, const std::string& shown, struct stat& info) {
    if (stat(input.c_str(), &info) != 0) return "cannot read the input data file " + shown + ": " + Reason(errno);
    if (S_ISDIR(info.st_mode)) return shown + " is a folder, not an input data file";
    if (!S_ISREG(info.st_mode)) return shown + " is not a file that can be read as an input data file";
    const int fd = open(input.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return "cannot read the input data file " + shown + ": " + Reason(errno);
    close(fd);
    if (input.native().size() > k_MaxListLine)
        return "the full path of the input data file is longer than 256 characters: " + input.native();
    return {};
}

// Opens the output folder as g_out_fd.
std::string Open_Output_Folder(const fs::path& folder, const std::string& shown) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        g_out_fd = fd;
        return {};
    }
    if (errno == ENOENT) return "no such folder: " + shown;
    if (errno == ENOTDIR) return shown + " is not a folder";
    return "cannot open the folder " + shown + ": " + Reason(errno);
}

// Why the lock file cannot be opened, error being the reason: a name that is there (the lock
// file of a killed run of another user, a folder, a symbolic link) is named; with none, the
// folder takes no new file.
std::string Lock_Fault(const fs::path& shown_folder, int error) {
    struct stat info;
    if (fstatat(g_out_fd, g_lock_name, &info, AT_SYMLINK_NOFOLLOW) == 0)
        return "cannot open the lock file " + (shown_folder / g_lock_name).string() + ": " + Reason(error);
    return "cannot create files in the folder " + Shown_Folder(shown_folder) + ": " + Reason(error);
}

// The lock of the output stem: the lock file .STEM.quarn-lock in the output folder, locked
// whole. A second run on the stem waits for the first. A lock taken on a file that the
// holder removed meanwhile is taken again on the file now named.
std::string Take_Stem_Lock(const fs::path& shown_folder) {
    const std::string folder = Shown_Folder(shown_folder);
    bool waiting_said = false;
    for (;;) {
        const int fd = openat(g_out_fd, g_lock_name, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) return Lock_Fault(shown_folder, errno);
        while (flock(fd, waiting_said ? LOCK_EX : LOCK_EX | LOCK_NB) != 0) {
            if (errno == EWOULDBLOCK && !waiting_said) {
                std::fprintf(stderr, "quarn: waiting for another run that writes %s in %s\n", g_stem, folder.c_str());
                waiting_said = true;
            } else if (errno != EINTR) {
                const std::string error = "cannot lock the output files in " + folder + ": " + Reason(errno);
                close(fd);
                return error;
            }
        }
        struct stat held, named;
        if (fstat(fd, &held) == 0 && fstatat(g_out_fd, g_lock_name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
            g_lock_fd = fd;
            return {};
        }
        close(fd);
    }
}

// Every name the run's outputs take in the output folder must be free for them: no symbolic
// link (never written through), no folder, not the input data file itself.
std::string Check_Output_Names(const struct stat& input, const fs::path& shown_folder) {
    File_Name name;
    std::vector<bool> present;
    const bool listed = List_Output_Names(g_out_fd, present);
    for (int i = k_FirstOutput; i < k_WorkFiles; ++i) {
        if (listed && !present[static_cast<std::size_t>(i)]) continue;
        Work_File_Name(i, name);
        struct stat info;
        if (fstatat(g_out_fd, name, &info, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT) continue;
            return "cannot check " + (shown_folder / name).string() + ": " + Reason(errno);
        }
        const std::string shown = (shown_folder / name).string();
        if (S_ISLNK(info.st_mode))
            return shown + " is a symbolic link; quarn does not write through links: remove it or write elsewhere with -o";
        if (S_ISDIR(info.st_mode)) return shown + " is a folder; an output file of this run takes its name";
        if (info.st_dev == input.st_dev && info.st_ino == input.st_ino)
            return shown + " is the input data file; an output of this run would replace it: rename the input data file";
    }
    return {};
}

// Writes text as the new file name of the work folder, every write and the close checked.
bool Write_Work_File(const char* name, const std::string& text) {
    const int fd = openat(g_work_fd, name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int error = errno;
            close(fd);
            errno = error;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return close(fd) == 0;
}

// Appends the names of work files first to end - 1, one per line.
void Append_Work_File_Names(int first, int end, std::string& list) {
    File_Name name;
    for (int i = first; i < end; ++i) {
        Work_File_Name(i, name);
        list.append(name).push_back('\n');
    }
}

// Removes the work folder of this stem that a run killed outright (SIGKILL, a crash) left
// behind, with the run's files in it. Only a run that holds the stem's lock calls it, so no
// run still going owns that folder; a work folder's name tells its stem exactly, so the
// work folders of other stems are never touched. A folder of that name that holds other
// files, or a name that is no folder, stays.
void Remove_Left_Work_Folder() {
    const int fd = openat(g_out_fd, g_work_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return;
    g_work_fd = fd;
    g_work_files = k_WorkFiles;
    Remove_Work_Folder();
}

// The work folder .STEM.quarn-work, made in the output folder so that the final renames stay
// on one filesystem, with the two file lists: the input's full path and the outputs' bare
// names. A work folder left by a killed run of the stem goes first.
std::string Make_Work_Folder(const fs::path& out_folder, const fs::path& input) {
    const std::string path = (out_folder / g_work_name).native();
    Remove_Left_Work_Folder();
    if (mkdirat(g_out_fd, g_work_name, 0700) != 0) {
        if (errno == EEXIST)
            return path + " is in the way of the work folder of this run: it is no folder, or it holds files that "
                          "quarn did not put there; remove it";
        return "cannot make the work folder " + path + ": " + Reason(errno);
    }
    const int fd = openat(g_out_fd, g_work_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        const std::string error = "cannot open the work folder " + path + ": " + Reason(errno);
        unlinkat(g_out_fd, g_work_name, AT_REMOVEDIR);
        return error;
    }
    g_work_fd = fd;
    g_work_files = k_WorkFiles;
    File_Name file;
    std::string names = input.native() + "\n", mei_names;
    Append_Work_File_Names(k_FirstOutput, k_FirstMEIFile, names);
    Append_Work_File_Names(k_FirstMEIFile, k_WorkFiles, mei_names);
    Work_File_Name(0, file);
    const bool names_written = Write_Work_File(file, names);
    Work_File_Name(1, file);
    if (!names_written || !Write_Work_File(file, mei_names))
        return "cannot write the file lists in the work folder " + path + ": " + Reason(errno);
    return {};
}

// Calls VOD with the work folder as the current folder (status: its result), then goes
// back to the folder it left, when that can still be opened.
std::string Call_VOD(bool decimal_comma, int& status) {
    const int previous = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fchdir(g_work_fd) != 0) {
        const std::string error = "cannot enter the work folder: " + Reason(errno);
        if (previous >= 0) close(previous);
        return error;
    }
    status = VOD(0, decimal_comma ? k_DecimalComma : 1);
    if (previous >= 0) {
        if (fchdir(previous) != 0) std::perror("quarn: cannot return to the current folder");
        close(previous);
    }
    return {};
}

// True when the engine wrote the report, plot and run-message files and every output whole.
bool Run_Files_Written(int status) {
    if (status == k_StatusOutputNotWritten) return false;
    File_Name name;
    struct stat info;
    for (int i = k_FirstOutput; i < k_FirstMEIFile; ++i) {
        Work_File_Name(i, name);
        if (fstatat(g_work_fd, name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode)) return false;
    }
    return true;
}

// Puts the run's files in place: first removes the report files of this stem that an
// earlier run left and this one did not write, then renames the new files over the old
// ones, the report last.
std::string Put_Files_In_Place(const fs::path& shown_folder) {
    File_Name name;
    struct stat info;
    std::vector<bool> written, earlier;  // by listings of the two folders when both can be listed
    const bool listed = List_Output_Names(g_work_fd, written) && List_Output_Names(g_out_fd, earlier);
    for (int i = k_FirstMEIFile; i < k_WorkFiles; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (listed && (written[at] || !earlier[at])) continue;
        Work_File_Name(i, name);
        if (!listed && fstatat(g_work_fd, name, &info, AT_SYMLINK_NOFOLLOW) == 0) continue;
        if (unlinkat(g_out_fd, name, 0) != 0 && errno != ENOENT)
            return "cannot remove the earlier moment-versus-EI report file " + (shown_folder / name).string() + ": " +
                   Reason(errno);
    }
    for (int i = k_WorkFiles - 1; i >= k_FirstOutput; --i) {
        if (listed && i >= k_FirstMEIFile && !written[static_cast<std::size_t>(i)]) continue;
        Work_File_Name(i, name);
        if (renameat(g_work_fd, name, g_out_fd, name) == 0 || (errno == ENOENT && i >= k_FirstMEIFile)) continue;
        return "cannot put " + (shown_folder / name).string() + " in place: " + Reason(errno);
    }
    g_work_files = k_FirstOutput;  // only the file lists are left
    return {};
}

// Whatever way the run ends (an exception included), the work folder, the lock and the
// output folder are given up.
struct Run_Cleanup {
    Run_Cleanup() = default;
    Run_Cleanup(const Run_Cleanup&) = delete;
    Run_Cleanup& operator=(const Run_Cleanup&) = delete;
    ~Run_Cleanup() {
        Stop_Signals_Held held;
        Remove_Work_Folder();
        Release_Stem_Lock();
        if (g_out_fd >= 0) close(g_out_fd);
        g_out_fd = -1;
    }
};

// The checks, the lock and the work folder, then the run and its files put in place.
void Run_In_Work_Folder(const Host_Request& request, const fs::path& input, const struct stat& input_info,
                        const fs::path& out_folder, const fs::path& shown_folder, Host_Result& result) {
    result.error = Take_Stem_Lock(shown_folder);
    if (!result.error.empty()) return;
    {
        Stop_Signals_Held held;
        result.error = Check_Output_Names(input_info, shown_folder);
        if (result.error.empty()) result.error = Make_Work_Folder(out_folder, input);
    }
    if (result.error.empty()) result.error = Call_VOD(request.decimal_comma, result.status);
    Stop_Signals_Held held;
    if (result.error.empty() && Run_Files_Written(result.status)) {
        result.error = Put_Files_In_Place(shown_folder);
        result.files_kept = result.error.empty();
    }
}

}  // namespace

std::string Status_Meaning(int status) {
    if (status == 0) return "the analysis ended normally";
    if (status == quarn::k_Status_ManyWarnings) return "the analysis ended with warnings of two or more kinds";
    if (status < 0) return "the analysis ended with warning " + std::to_string(status);
    if (status == quarn::k_Int_LayerInterfaceNotFound) return "internal error: the layer interface cannot be located";
    if (status >= 100 && status < 200) return "input error " + std::to_string(status - 100);
    if (status >= 200 && status < 300) return "runtime error " + std::to_string(status - 200);
    return "the analysis stopped";
}

Host_Result Run_Analysis(const Host_Request& request) {
    Host_Result result;
    result.error = Path_Fault(request.input_path, "input data file");
    if (result.error.empty() && !request.output_dir.empty()) result.error = Path_Fault(request.output_dir, "output folder");
    if (!result.error.empty()) return result;
    const fs::path input = Absolute(request.input_path, result.error);
    if (!result.error.empty()) return result;
    struct stat input_info;
    result.error = Check_Input(input, request.input_path, input_info);
    if (!result.error.empty()) return result;
    const fs::path out_folder = request.output_dir.empty() ? input.parent_path() : Absolute(request.output_dir, result.error);
    if (!result.error.empty()) return result;
    const fs::path shown_folder =
        request.output_dir.empty() ? fs::path(request.input_path).parent_path() : fs::path(request.output_dir);
    const std::string stem = input.stem().native();
    if (stem.empty() || stem.size() > k_MaxStemLength) {
        result.error = "the name of the input data file " + request.input_path +
                       " cannot name its output files: give it from 1 to " + std::to_string(k_MaxStemLength) +
                       " characters before its extension";
        return result;
    }
    std::snprintf(g_stem, sizeof g_stem, "%s", stem.c_str());
    std::snprintf(g_lock_name, sizeof g_lock_name, ".%s%s", stem.c_str(), k_LockSuffix.data());
    std::snprintf(g_work_name, sizeof g_work_name, ".%s%s", stem.c_str(), k_WorkFolderSuffix.data());
    const Run_Cleanup cleanup;
    result.error = Open_Output_Folder(out_folder, Shown_Folder(shown_folder));
    if (!result.error.empty()) return result;
    Install_Signal_Handlers();
    Run_In_Work_Folder(request, input, input_info, out_folder, shown_folder, result);
    result.report_path = (shown_folder / (stem + ".out")).string();
    return result;
}

}  // namespace quarn_host
