// Cost of the optional analyses on an elastic pile in elastic subgrade at 200 increments:
// a pile-head stiffness analysis of 101 steps in each half (202 solutions from rest) and a
// buckling analysis of 20 trial thrusts.

#include <cmath>

#include <benchmark/benchmark.h>

#include "bench_files.h"
#include "engine/buckling_control.h"
#include "engine/errors_warnings.h"
#include "engine/head_stiffness_control.h"
#include "engine/load_case_results.h"
#include "engine/optional_analyses.h"
#include "engine/output_files.h"
#include "engine/run_options.h"
#include "tests/support/elastic_pile.h"

namespace {

using namespace quarn;

// Shared by both benchmarks through Prepare, so their times refer to the same pile; at length 1020
// each increment is 5.1 long.
constexpr int k_Increments = 200;

// The benchmark pile, beta L = 10.
quarn_test::Elastic_Pile Prepare() {
    quarn_test::Elastic_Pile p;
    p.length = 1020.0;
    p.increments = k_Increments;
    // The length and increments must be set before this call, which takes p as its input. The
    // returned copy serves only callers that derive values from the pile.
    quarn_test::Fill_Elastic_Pile_Model(p);
    return p;
}

void BM_Stiffness_Analysis(benchmark::State& state) {
    Prepare();
    quarn_bench::Open_Bench_Channels();
    Run_Options.b_ComputeKmatrix = true;
    Head_Stiffness_Control_Data& k = Head_Stiffness_Control;
    for (auto _ : state) {
        // The control values are set again in each pass, so every timed analysis starts from the
        // same request whatever the previous one left in the shared record.
        k.i_StiffMode = 2;
        k.n_StiffSteps = 101;
        k.KmatrixValue3 = 0;
        k.KmatrixDeflection = 0.2;
        k.KmatrixRotation = 0.001;
        Run_Pile_Head_Stiffness_Analysis();
    }
    for (Channel ch : {Channel::Report, Channel::Plot, Channel::Messages}) Close_Channel(ch);
    int solved = 0;
    // Step numbers start at 1 and run through both halves, 1 to 202 for 101 steps each. Read after
    // the loop, the flags give the count of the last pass, not a sum over passes.
    for (int s = 1; s <= 2 * k.n_StiffSteps; ++s) solved += Load_Case_Results.b_KM_StepSolved(s) ? 1 : 0;
    state.counters["steps_solved"] = solved;
}

void BM_Buckling_Analysis(benchmark::State& state) {
    const quarn_test::Elastic_Pile p = Prepare();
    quarn_bench::Open_Bench_Channels();
    Run_Options.b_ComputePileBuckling = true;
    Buckling_Control_Data& b = Buckling_Control;
    for (auto _ : state) {
        b.i_BucklingHeadType = 0;
        b.n_BucklingTrials = 20;
        b.V_BucklingHead = 10000.0;
        // Derived from the pile's own Es and EI, so the largest trial thrust follows any change
        // made in Prepare.
        b.P_BucklingMax = 0.6 * std::sqrt(p.Es() * p.EI());
        Run_Buckling_Analysis();
        if (Stopped()) state.SkipWithError("the buckling analysis stopped");
    }
    for (Channel ch : {Channel::Report, Channel::Plot, Channel::Messages}) Close_Channel(ch);
}

}  // namespace

BENCHMARK(BM_Stiffness_Analysis)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Buckling_Analysis)->Unit(benchmark::kMillisecond);
