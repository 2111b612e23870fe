// Section tables: one drilled shaft under 100 axial thrusts, and the largest model, 20
// sections under 100 thrusts each (bending properties only, the run files and the moment-versus-EI
// files in a scratch folder emptied before each pass).

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/codes.h"
#include "engine/errors_warnings.h"
#include "engine/model.h"
#include "bench/bench_files.h"
#include "engine/output_files.h"
#include "engine/report_primitives.h"
#include "section/section_analysis.h"

namespace {

using namespace quarn;

constexpr int k_Thrusts = 100;
constexpr double k_ThrustStep = 30.0;  // kips: thrusts 0 to 2970, inside the shafts' capacities

// A drilled shaft of diameter d (in) with n bars of 1 in^2 on a circle of radius d/2 - 3 in.
void Set_Drilled_Shaft(int s, double d, int n) {
    Section_Record& r = Pile_Sections.SectionRecord(s);
    r.i_PileSectionType = 1;
    r.SectionLength = 120.0;
    r.PileDiameter = d;
    r.ConcreteFc = 4000.0;
    r.RebarFy = 60000.0;
    r.RebarE = 29e6;
    r.NumBars = n;
    for (int i = 1; i <= n; ++i) {
        const double angle = 2.0 * M_PI * (i - 1) / n;
        r.BarDiameter(i) = 1.128;
        r.BarArea(i) = 1.0;
        r.BarX(i) = (0.5 * d - 3.0) * std::cos(angle);
        r.BarY(i) = (0.5 * d - 3.0) * std::sin(angle);
    }
}

void Set_Up_Model(int n_sections) {
    Clear_Model();
    Run_Options.IUNITS = k_USCS;
    Run_Options.i_Analysis_Type = k_AnalysisEIOnly;
    Set_Unit_Labels(k_USCS);
    const std::filesystem::path dir = quarn_bench::Open_Bench_Channels();
    Run_Files.b_MEI_ReportNamesRead = true;
    Run_Files.n_MEI_ReportNames = k_MaxMEIReportNames;
    for (int k = 1; k <= k_MaxMEIReportNames; ++k)
        Run_Files.c_MEI_ReportName(k).Set((dir / ("mei-" + std::to_string(k) + ".txt")).string());
    MPhi_Tables.n_Thrusts = k_Thrusts;
    for (int t = 1; t <= k_Thrusts; ++t) MPhi_Tables.ThrustList(t) = (t - 1) * k_ThrustStep;
    Pile_Sections.n_Sections = n_sections;
    for (int s = 1; s <= n_sections; ++s) Set_Drilled_Shaft(s, 36.0 + 2.0 * (s - 1), 12 + s);
}

void Analyse_All_Sections(benchmark::State& state, int n_sections) {
    for (auto _ : state) {
        state.PauseTiming();
        Set_Up_Model(n_sections);
        state.ResumeTiming();
        for (Run_State.i_Section = 1; Run_State.i_Section <= n_sections; ++Run_State.i_Section) {
            Compute_Section_Nonlinear_EI();
            if (Stopped()) state.SkipWithError("the section analysis stopped");
        }
    }
    for (Channel ch : {Channel::Report, Channel::Plot, Channel::Messages}) Close_Channel(ch);
}

void BM_DrilledShaft100Thrusts(benchmark::State& state) { Analyse_All_Sections(state, 1); }
void BM_TwentySections100Thrusts(benchmark::State& state) { Analyse_All_Sections(state, 20); }

BENCHMARK(BM_DrilledShaft100Thrusts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TwentySections100Thrusts)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
