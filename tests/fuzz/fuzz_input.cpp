// libFuzzer target: every input is written as the input data file of a full VOD run in a
// private folder (AddressSanitizer and UndefinedBehaviorSanitizer on). A crash, a hang, an
// index outside a model array (abort) or a sanitizer report is a finding.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/vod.h"

namespace {

void Write_Text_File(const std::string& name, const std::string& text) {
    std::ofstream out(name, std::ios::binary);
    out << text;
}

}  // namespace

// Makes the private folder with the two file lists and runs every input from it.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    namespace fs = std::filesystem;
    const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    const fs::path dir = base / ("quarn-fuzz-" + std::to_string(getpid()));
    fs::create_directories(dir);
    fs::current_path(dir);
    Write_Text_File("NAMES.DAT", "run.dat\nrun.out\nrun.plt\nrun.msg\n");
    Write_Text_File("M_vs_EI_report_names.txt", "mei-1.txt\nmei-2.txt\n");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The engine creates its output files new: those of the last input go first.
    for (const char* output : {"run.out", "run.plt", "run.msg", "mei-1.txt", "mei-2.txt"}) std::remove(output);
    std::FILE* input = std::fopen("run.dat", "wb");
    if (!input) return 0;
    std::fwrite(data, 1, size, input);
    std::fclose(input);
    VOD(0, 1);
    return 0;
}
