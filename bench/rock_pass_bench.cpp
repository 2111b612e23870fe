// Cost of the case set-up of a pile through massive rock against the number of pile
// increments: the first rock pass runs the criterion once per layer, so the set-up grows
// linearly with the nodes. A 1 m elastic pile, 40 m long, in 40 m of massive rock (SI;
// bench/massive_rock_si.dat).

#include <benchmark/benchmark.h>

#include "bench/bench_run.h"
#include "engine/case_loop.h"
#include "engine/pile_nodes.h"

namespace {

using namespace quarn;

void BM_Case_Set_Up_In_Massive_Rock(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    if (!quarn_bench::Run_With_Increments("massive_rock_si.dat", n)) state.SkipWithError("the benchmark pile did not run");
    for (auto _ : state) {
        Set_Up_Case_Nodes(1);
        benchmark::DoNotOptimize(Pile_Nodes.Es_Node(n / 2));
    }
    state.SetComplexityN(n);
}

BENCHMARK(BM_Case_Set_Up_In_Massive_Rock)->Arg(100)->Arg(200)->Arg(500)->Complexity(benchmark::oN);

}  // namespace
