// Cost of one finite-difference pass and of one whole load case against the number of
// pile increments: an elastic pile in elastic subgrade under a head shear.

#include <benchmark/benchmark.h>

#include "engine/case_loop.h"
#include "engine/fd_solver.h"
#include "bench/bench_files.h"
#include "soil/py_curves.h"
#include "tests/support/elastic_pile.h"

namespace {

using namespace quarn;

// The model of the benchmark pile with n increments, its run files in a scratch folder.
void Prepare(int n) {
    quarn_test::Elastic_Pile p;
    p.increments = n;
    quarn_test::Fill_Elastic_Pile_Model(p);
    quarn_bench::Open_Bench_Channels();
}

void BM_Solver_Pass(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Prepare(n);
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
    Prepare(n);
    for (auto _ : state) {
        Set_Up_Case_Nodes(1);
        benchmark::DoNotOptimize(Iterate_Case_To_Convergence(1));
    }
    state.SetComplexityN(n);
}

BENCHMARK(BM_Solver_Pass)->Arg(50)->Arg(100)->Arg(200)->Arg(500)->Complexity(benchmark::oN);
BENCHMARK(BM_Load_Case)->Arg(50)->Arg(100)->Arg(200)->Arg(500)->Complexity(benchmark::oN);

}  // namespace
