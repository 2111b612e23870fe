// Cost of one finite-difference pass and of one whole load case against the number of
// pile increments: an elastic pile in elastic subgrade under a head shear
// (bench/elastic_pile_us.dat).

#include <benchmark/benchmark.h>

#include "bench/bench_run.h"
#include "engine/case_loop.h"
#include "engine/fd_solver.h"
#include "engine/pile_nodes.h"
#include "soil/py_curves.h"

namespace {

using namespace quarn;

constexpr const char* k_Input = "elastic_pile_us.dat";

void BM_Solver_Pass(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    if (!quarn_bench::Run_With_Increments(k_Input, n)) state.SkipWithError("the benchmark pile did not run");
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
    if (!quarn_bench::Run_With_Increments(k_Input, n)) state.SkipWithError("the benchmark pile did not run");
    for (auto _ : state) {
        Set_Up_Case_Nodes(1);
        benchmark::DoNotOptimize(Iterate_Case_To_Convergence(1));
    }
    state.SetComplexityN(n);
}

BENCHMARK(BM_Solver_Pass)->Arg(50)->Arg(100)->Arg(200)->Arg(500)->Complexity(benchmark::oN);
BENCHMARK(BM_Load_Case)->Arg(50)->Arg(100)->Arg(200)->Arg(500)->Complexity(benchmark::oN);

}  // namespace
