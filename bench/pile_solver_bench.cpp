// Cost of one finite-difference pass and of one whole load case against the number of
// pile increments: an elastic pile in elastic subgrade under a head shear. The model is the
// one a run of bench/elastic_pile_us.dat leaves, with the number of increments replaced.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/case_loop.h"
#include "engine/fd_solver.h"
#include "engine/output_files.h"
#include "engine/vod.h"
#include "soil/py_curves.h"

namespace {

namespace fs = std::filesystem;
using namespace quarn;

constexpr const char* k_IncrementsLine = "NumberPileIncrements\n100\n";

// Writes text to path.
void Write_File(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

// The benchmark input file with n pile increments.
std::string Input_With_Increments(int n) {
    std::ifstream in(fs::path(QUARN_BENCH_DATA) / "elastic_pile_us.dat");
    std::stringstream text;
    text << in.rdbuf();
    const std::string input = text.str();
    const std::string_view line = k_IncrementsLine;
    const std::size_t at = input.find(line);
    if (at == std::string::npos) return input;
    std::ostringstream out;
    out << input.substr(0, at) << "NumberPileIncrements\n" << n << "\n" << input.substr(at + line.size());
    return out.str();
}

// Runs the benchmark pile with n increments in a scratch folder, then sends the run files
// nowhere; false when the run did not end normally.
bool Prepare(int n) {
    const fs::path dir = fs::temp_directory_path() / "quarn-solver-bench";
    fs::create_directories(dir);
    Write_File(dir / "run.dat", Input_With_Increments(n));
    Write_File(dir / "NAMES.DAT", "run.dat\nrun.out\nrun.plt\nrun.msg\n");
    Write_File(dir / "M_vs_EI_report_names.txt", "");
    const fs::path previous = fs::current_path();
    fs::current_path(dir);
    const int status = VOD(0, 1);
    fs::current_path(previous);
    for (Channel ch : {Channel::Report, Channel::Plot, Channel::Messages}) Open_Channel(ch, "/dev/null", Decimal_Mark::Point);
    return status == 0;
}

void BM_Solver_Pass(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    if (!Prepare(n)) state.SkipWithError("the benchmark pile did not run");
    Set_Up_Case_Nodes(1);
    Compute_PY_Curves(k_FirstPyPass);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Solve_Pile_FD_Equations(2));
        benchmark::DoNotOptimize(Pile_Nodes.y_Node(1));
    }
    state.SetComplexityN(n);
}

void BM_Load_Case(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    if (!Prepare(n)) state.SkipWithError("the benchmark pile did not run");
    for (auto _ : state) {
        Set_Up_Case_Nodes(1);
        benchmark::DoNotOptimize(Iterate_Case_To_Convergence(1));
    }
    state.SetComplexityN(n);
}

BENCHMARK(BM_Solver_Pass)->Arg(50)->Arg(100)->Arg(200)->Arg(500)->Complexity(benchmark::oN);
BENCHMARK(BM_Load_Case)->Arg(50)->Arg(100)->Arg(200)->Arg(500)->Complexity(benchmark::oN);

}  // namespace
