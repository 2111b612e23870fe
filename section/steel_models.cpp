// Steel laws: elastic-perfectly-plastic bars, casings and cores; the strand curves
// f = fpu - K / (e - e0) beyond the elastic limit; capped bilinear prestressing bars.

#include "section/steel_models.h"

#include <algorithm>
#include <cmath>

#include "engine/codes.h"
#include "engine/pile_sections.h"
#include "engine/run_state.h"
#include "section/material_constants.h"
#include "section/section_work.h"

namespace quarn {

namespace {

constexpr double k_StrandModulus = 28500.0;  // seven-wire strands (ksi)
constexpr double k_BarModulus = 29000.0;     // prestressing bars (ksi)

// One prestressing steel: the strand curve beyond lim, or a cap at fpu (K = 0).
struct Prestress_Steel {
    double modulus;  // ksi
    double fpu;      // capping stress (ksi)
    double lim;      // strain at the end of the elastic range
    double e0;       // strand curve: strain offset
    double k;        // strand curve: K; 0 for the capped bars
};

// Capping stress of deformed bars by the size code of the section's first bar (ksi).
double Deformed_Bar_Fpu() {
    const int code = Pile_Sections.SectionRecord(Run_State.i_Section).i_StrandSizeCode(1);
    if (code == 0) return 157.0;
    if (code == 2 || code == 4) return 160.0;
    return 150.0;
}

Prestress_Steel Prestress_Steel_Of_Kind(int kind) {
    switch (kind) {
    case k_KindStrand250: return {k_StrandModulus, 250.0, 0.0076, 0.0064, 0.04};
    case k_KindStrand270: return {k_StrandModulus, 270.0, 0.0086, 0.007, 0.04};
    case k_KindStrand300: return {k_StrandModulus, 300.0, 0.0088846, 0.0071, 0.0835};
    case k_KindSmoothBar145: return {k_BarModulus, 145.0, 0.005, 0.0, 0.0};
    case k_KindSmoothBar160: return {k_BarModulus, 160.0, 0.005517241379310344, 0.0, 0.0};
    default: {
        const double fpu = Deformed_Bar_Fpu();
        return {k_BarModulus, fpu, fpu / k_BarModulus, 0.0, 0.0};
    }
    }
}

// Stress (ksi) of a prestressing steel at total strain e, mirrored in tension.
double Prestress_Steel_Stress(const Prestress_Steel& p, double e) {
    if (e > -p.lim && e <= p.lim) return p.modulus * e;
    const double f = p.k > 0.0 ? p.fpu - p.k / (std::fabs(e) - p.e0) : p.fpu;
    return e > 0.0 ? f : -f;
}

// Stress of a prestressing steel in section units at the slice strain e, with the steel's
// initial strain.
double Strand_Stress(const Prestress_Steel& p, double to_units, double e) {
    return to_units * Prestress_Steel_Stress(p, e + Section_Work.Eps_SteelInitial);
}

// Elastic-perfectly-plastic stress at strain e.
double Elastic_Plastic_Stress(double modulus, double fy, double e) { return std::min(fy, std::max(-fy, modulus * e)); }

// True when a steel part yields: the strains fall linearly from the compression edge, so its
// end slices, at strains e_first and e_last, are the extremes.
bool Yields(double modulus, double fy, double e_first, double e_last) {
    return std::max(std::fabs(modulus * e_first), std::fabs(modulus * e_last)) > fy;
}

// Elastic-perfectly-plastic stress of slices first..last into stress; true when one yields.
bool Elastic_Plastic(double modulus, double fy, int first, int last, Arr1<double, k_NumSlices>& stress) {
    const double* strain = Section_Work.SliceStrain.v;
    double* f = stress.v;
    for (int i = first - 1; i < last; ++i) f[i] = Elastic_Plastic_Stress(modulus, fy, strain[i]);
    return Yields(modulus, fy, strain[first - 1], strain[last - 1]);
}

// Bar_Force_Sums for N depths at once: the slices holding bar area in order, each slice's
// force at every depth added to that depth's sum.
template <int N>
void Bar_Sums(const double* c, double phi, double* sum) {
    Section_Work_Data& w = Section_Work;
    const double* y = w.SliceY.v;
    const double* area = w.BarSliceArea.v;
    const int* slices = w.BarAreaSlices.v;
    double s[N] = {};
    if (w.i_SectionKind == k_KindReinforcingBars) {
        const double modulus = w.Cur_SteelE, fy = w.Cur_SteelStrength;
        for (int j = 0; j < N; ++j)
            if (Yields(modulus, fy, (c[j] - y[0]) * phi, (c[j] - y[w.n_Slices - 1]) * phi) && w.NumBars > 0)
                w.b_SteelYielded = true;
        for (int k = 0; k < w.n_BarAreaSlices; ++k) {
            const int i = slices[k] - 1;
            for (int j = 0; j < N; ++j) s[j] += area[i] * Elastic_Plastic_Stress(modulus, fy, (c[j] - y[i]) * phi);
        }
    } else if (w.i_SectionKind != k_KindSteelPipe) {
        const Prestress_Steel p = Prestress_Steel_Of_Kind(w.i_SectionKind);
        const double to_units = !Section_In_US_Units() ? k_KpaPerKsi : 1.0;
        for (int k = 0; k < w.n_BarAreaSlices; ++k) {
            const int i = slices[k] - 1;
            for (int j = 0; j < N; ++j)
                s[j] += area[i] * Strand_Stress(p, to_units, (c[j] - y[i]) * phi);
        }
    }
    for (int j = 0; j < N; ++j) sum[j] = s[j];
}

}  // namespace

void Compute_Rebar_Stresses() {
    Section_Work_Data& w = Section_Work;
    switch (w.i_SectionKind) {
    case k_KindSteelPipe: w.BarSliceStress.Fill(0.0); return;
    case k_KindReinforcingBars:
        if (Elastic_Plastic(w.Cur_SteelE, w.Cur_SteelStrength, 1, w.n_Slices, w.BarSliceStress) && w.NumBars > 0)
            w.b_SteelYielded = true;
        return;
    default: break;
    }
    const Prestress_Steel p = Prestress_Steel_Of_Kind(w.i_SectionKind);
    const double to_units = !Section_In_US_Units() ? k_KpaPerKsi : 1.0;
    for (int i = 1; i <= w.n_Slices; ++i)
        w.BarSliceStress(i) = Strand_Stress(p, to_units, w.SliceStrain(i));
}

void Bar_Force_Sums(int n, const double* c, double phi, double* sum) {
    if (n == k_SearchDepths) return Bar_Sums<k_SearchDepths>(c, phi, sum);
    for (int j = 0; j < n; ++j) Bar_Sums<1>(c + j, phi, sum + j);
}

void Compute_Casing_Steel_Stresses() {
    Section_Work_Data& w = Section_Work;
    if (Elastic_Plastic(w.Cur_CasingE, w.Cur_CasingFy, 1, w.n_Slices, w.CasingSliceStress)) w.b_SteelYielded = true;
}

void Compute_Core_Steel_Stresses() {
    Section_Work_Data& w = Section_Work;
    if (w.Cur_CoreThickness <= 0.0) {
        w.CoreSliceStress.Fill(0.0);
        return;
    }
    if (Elastic_Plastic(w.Cur_CoreE, w.Cur_CoreFy, w.CoreTopSlice, w.CoreBottomSlice, w.CoreSliceStress))
        w.b_SteelYielded = true;
}

}  // namespace quarn
