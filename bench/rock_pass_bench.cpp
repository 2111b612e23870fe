// Cost of the case set-up of a pile through massive rock against the number of pile
// increments: the first rock pass runs the criterion once per layer, so the set-up grows
// linearly with the nodes. A 1 m elastic pile, 40 m long, in 40 m of massive rock (SI).

#include <benchmark/benchmark.h>

#include "engine/case_loop.h"
#include "engine/codes.h"
#include "engine/output_files.h"
#include "tests/support/elastic_pile.h"

namespace {

using namespace quarn;

constexpr int k_MassiveRockCode = 13;

// The model of the benchmark pile with n increments, its run files sent nowhere.
void Prepare(int n) {
    quarn_test::Elastic_Pile p;
    p.units = k_SI;
    p.length = 40.0;
    p.diameter = 1.0;
    p.modulus = 2.5e7;
    p.increments = n;
    quarn_test::Fill_Elastic_Pile_Model(p);
    Soil_Profile_Data& sp = Soil_Profile;
    sp.i_SoilLayer_py_Type(1) = k_MassiveRockCode;
    for (int k = 1; k <= 2; ++k) {
        sp.Gamma_ProfilePoint(k) = 11.0;
        sp.qu_ProfilePoint(k) = 20000.0;
        sp.mi_ProfilePoint(k) = 10.0;
        sp.GSI_ProfilePoint(k) = 60.0;
        sp.Poisson_ProfilePoint(k) = 0.25;
        sp.Ei_ProfilePoint(k) = 4.0e6;
    }
    for (Channel ch : {Channel::Report, Channel::Plot, Channel::Messages}) Open_Channel(ch, "/dev/null", Decimal_Mark::Point);
}

void BM_Case_Set_Up_In_Massive_Rock(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Prepare(n);
    for (auto _ : state) {
        Set_Up_Case_Nodes(1);
        benchmark::DoNotOptimize(Pile_Nodes.Es_Node(n / 2));
    }
    state.SetComplexityN(n);
}

BENCHMARK(BM_Case_Set_Up_In_Massive_Rock)->Arg(100)->Arg(200)->Arg(500)->Complexity(benchmark::oN);

}  // namespace
