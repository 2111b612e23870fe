// Working folder, file lists and the call of VOD.

#include "host_run.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/vod.h"

namespace fs = std::filesystem;

namespace quarn_host {

namespace {

constexpr std::size_t k_MaxNameLength = 256;  // longest name a file list line may hold
constexpr int k_MEIReportNames = 2000;        // 20 sections x 100 thrusts
constexpr int32_t k_DecimalComma = 2;

// Creates a private working folder under the system's temporary folder.
std::string Make_Work_Dir() {
    std::string pattern = (fs::temp_directory_path() / "quarn-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

bool Write_Lines(const fs::path& file, const std::string& text) {
    std::ofstream out(file);
    out << text;
    return static_cast<bool>(out);
}

// Restores the current directory when the call ends, whatever happens.
struct Dir_Guard {
    fs::path previous = fs::current_path();
    ~Dir_Guard() {
        std::error_code ec;
        fs::current_path(previous, ec);
    }
};

}  // namespace

std::string Status_Meaning(int status) {
    if (status == 0) return "the analysis ended normally";
    if (status == -300) return "the analysis ended with warnings of two or more kinds";
    if (status < 0) return "the analysis ended with warning " + std::to_string(status);
    if (status == 999) return "internal error: the layer interface cannot be located";
    if (status >= 100 && status < 200) return "input error " + std::to_string(status - 100);
    if (status >= 200 && status < 300) return "runtime error " + std::to_string(status - 200);
    return "the analysis stopped";
}

Host_Result Run_Analysis(const Host_Request& request) {
    Host_Result result;
    std::error_code ec;
    const fs::path input = fs::absolute(request.input_path, ec);
    if (ec || !fs::is_regular_file(input, ec)) {
        result.error = "cannot read the input data file " + request.input_path;
        return result;
    }
    if (std::ifstream probe(input); !probe) {
        result.error = "cannot read the input data file " + request.input_path;
        return result;
    }
    const fs::path out_dir = request.output_dir.empty() ? input.parent_path()
                                                        : fs::absolute(request.output_dir, ec);
    if (!fs::is_directory(out_dir, ec)) {
        result.error = "no such folder: " + request.output_dir;
        return result;
    }
    const std::string stem = input.stem().string();
    const fs::path base = out_dir / stem;
    const std::string names[4] = {input.string(), base.string() + ".out", base.string() + ".plt",
                                  base.string() + ".msg"};
    for (const std::string& name : names) {
        if (name.size() > k_MaxNameLength) {
            result.error = "a file path is longer than 256 characters: " + name;
            return result;
        }
    }
    std::string names_dat, mei_names;
    for (const std::string& name : names) names_dat += name + "\n";
    for (int k = 1; k <= k_MEIReportNames; ++k)
        mei_names += base.string() + ".mei-" + std::to_string(k) + ".txt\n";

    const std::string work = Make_Work_Dir();
    if (work.empty()) {
        result.error = std::string("cannot create a working folder: ") + std::strerror(errno);
        return result;
    }
    {
        Dir_Guard guard;
        if (!Write_Lines(fs::path(work) / "NAMES.DAT", names_dat) ||
            !Write_Lines(fs::path(work) / "M_vs_EI_report_names.txt", mei_names)) {
            result.error = "cannot write the file lists in " + work;
        } else {
            fs::current_path(work);
            result.status = VOD(0, request.decimal_comma ? k_DecimalComma : 1);
            const fs::path shown_dir = request.output_dir.empty()
                                           ? fs::path(request.input_path).parent_path()
                                           : fs::path(request.output_dir);
            result.report_path = (shown_dir / (stem + ".out")).string();
        }
    }
    fs::remove_all(work, ec);
    return result;
}

}  // namespace quarn_host
