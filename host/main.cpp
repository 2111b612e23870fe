// quarn [--comma] [-o DIR] INPUT: one lateral pile analysis of the input data file.

#include <cstdio>
#include <exception>
#include <string>

#include "host_run.h"

namespace {

// Run picks one of these codes for every way it returns, and main falls back to k_ExitFailed when
// an exception ends the run.
constexpr int k_ExitNormal = 0;
constexpr int k_ExitFailed = 1;
constexpr int k_ExitUsage = 2;

const char* const k_Usage =
    "usage: quarn [--comma] [-o DIR] INPUT\n"
    "\n"
    "Runs one lateral pile analysis of the input data file INPUT and writes, beside\n"
    "INPUT or in DIR, named after INPUT without its extension:\n"
    "  STEM.out        the output report\n"
    "  STEM.plt        the plot output file\n"
    "  STEM.msg        the run-message file (progress log and messages)\n"
    "  STEM.mei-K.txt  moment-versus-EI report files, only those the run writes\n"
    "\n"
    "Options:\n"
    "  --comma   write the report and the run-message file with a decimal comma\n"
    "            (the plot and moment-versus-EI files always use a decimal point)\n"
    "  -o DIR    write the run's files in DIR instead of beside INPUT\n"
    "  --help    show this text\n"
    "\n"
    "The run's files are written in a private work folder and put in place only when\n"
    "the run has written them whole: a run that ends on an input or runtime error puts\n"
    "its own report, plot and message files in place; a failed write, a runtime error\n"
    "before the files exist or a stop signal leaves the earlier files as they were.\n"
    "Existing symbolic links and the input file itself are never written over. Runs\n"
    "on the same output names wait for each other.\n"
    "\n"
    "It prints one line: \"status N: what it means; report PATH\", or \"...; no files\n"
    "were written\" when the run's files were not put in place. N is 0 when the\n"
    "analysis ended normally, negative when it ended normally with warnings, 100+n\n"
    "after input error n, 200+n after runtime error n, 999 after an internal error.\n"
    "Exit code: 0 for a status of 0 or a warning status; 1 for a status above 0, or\n"
    "when the analysis could not be run or its files not put in place (the reason on\n"
    "the error stream); 2 for a usage error; a stop signal ends quarn by that signal.\n";

// Prints to the error stream, so standard output carries only the status line or the requested
// help, and returns the exit code so that Run can return the call directly.
int Usage_Error(const std::string& why) {
    std::fprintf(stderr, "quarn: %s\n\n%s", why.c_str(), k_Usage);
    return k_ExitUsage;
}

// Reads the command line, runs the analysis and reports how it ended.
int Run(int argc, char** argv) {
    quarn_host::Host_Request request;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes effect when the loop reaches it: a usage error in an earlier argument wins, and
        // later arguments are not looked at.
        if (arg == "--help" || arg == "-h") {
            std::fputs(k_Usage, stdout);
            return k_ExitNormal;
        } else if (arg == "--comma") {
            request.decimal_comma = true;
        } else if (arg == "-o") {
            // The next argument is taken as the folder even if it begins with a dash. An empty one
            // is refused because an empty output_dir tells Run_Analysis to write beside the input.
            // A repeated -o replaces the earlier folder.
            if (++i >= argc || argv[i][0] == '\0') return Usage_Error("-o needs a folder");
            request.output_dir = argv[i];
        } else if (!arg.empty() && arg[0] == '-') {
            // An input file whose name begins with a dash ends up here too; it has to be given
            // with a folder in front, such as ./-pile.dat.
            return Usage_Error("unknown option " + arg);
        } else if (request.input_path.empty()) {
            request.input_path = arg;
        } else {
            return Usage_Error("only one input data file can be given");
        }
    }
    // Also catches an empty argument, which passes the dash test but leaves input_path empty.
    if (request.input_path.empty()) return Usage_Error("no input data file given");

    const quarn_host::Host_Result result = quarn_host::Run_Analysis(request);
    // With an error set, no status line is printed, even if VOD had already returned a status and
    // only the renaming failed.
    if (!result.error.empty()) {
        std::fprintf(stderr, "quarn: %s\n", result.error.c_str());
        return k_ExitFailed;
    }
    const std::string where = result.files_kept ? "report " + result.report_path : "no files were written";
    std::printf("status %d: %s; %s\n", result.status, quarn_host::Status_Meaning(result.status).c_str(),
                where.c_str());
    // With files kept, status -300 gives 0 and status 125 gives 1; status 0 without files gives 1.
    return result.status > 0 || !result.files_kept ? k_ExitFailed : k_ExitNormal;
}

}  // namespace

int main(int argc, char** argv) {
    // Catching here guarantees that the stack unwinds, so Run_Analysis's cleanup object removes
    // the work folder and the lock before the message is printed.
    try {
        return Run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quarn: internal error: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "quarn: internal error\n");
    }
    return k_ExitFailed;
}
