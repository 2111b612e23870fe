// Parabolic concrete law: f = f'c (2x - x^2), x = strain / strain at peak, in compression;
// a falling line to 0.85 f'c at the crushing strain; the mirrored parabola in tension up to
// the modulus of rupture, then no stress.

#include "section/concrete_models.h"

#include <algorithm>
#include <cmath>

#include "engine/codes.h"
#include "section/material_constants.h"
#include "section/section_work.h"

namespace quarn {

namespace {

constexpr double k_EcFactor = 57.0;                // Ec = 57000 sqrt(f'c psi) psi, in ksi
constexpr double k_RuptureFactorBars = -0.0075;    // fr = -7.5 sqrt(f'c psi) psi, in ksi
constexpr double k_RuptureFactorPrestress = -0.004;  // fr = -4 sqrt(f'c psi) psi, in ksi
constexpr double k_PeakStrainFactor = 1.7;         // strain at peak = 1.7 f'c / Ec
constexpr double k_FallingBranchDrop = 0.15;       // the stress falls by 0.15 f'c up to crushing

// Strain of the fibre farthest from the compression edge at the search's trial depth,
// with the prestress of the concrete.
double Extreme_Tension_Strain() {
    const Section_Work_Data& w = Section_Work;
    const double phi = w.Cur_MPhi_Curvature(w.i_Curv, w.i_Thrust);
    return (w.c_NA_Trial - w.D_Section) * phi + w.PrestressStrainConcrete;
}

// Tension parabola value at strain e <= 0 (negative).
double Tension_Parabola(double e) {
    const Section_Work_Data& w = Section_Work;
    const double x = std::fabs(e / w.Eps0_Concrete);
    return -w.Cur_Fc * (2.0 * x - x * x);
}

// The first slice from lo on, before hi, whose strain at depth c is not above limit (hi when
// there is none), for strains that fall from slice to slice: the slices above the limit come
// first. The search starts from the slice whose centroid lies where the strain reaches the
// limit and steps from there to the first one not above it.
int First_Slice_Not_Above(double c, double phi, double limit, int lo, int hi) {
    const Section_Work_Data& w = Section_Work;
    const double* y = w.SliceY.v;
    const auto above = [&](int i) { return (c - y[i]) * phi > limit; };
    const double estimate = (c - limit / phi) / (w.D_Section / w.n_Slices) + 0.5;
    int i = !(estimate > lo) ? lo : estimate < hi ? static_cast<int>(estimate) : hi;
    while (i < hi && above(i)) ++i;
    while (i > lo && !above(i - 1)) --i;
    return i;
}

// Continues the sum at depth c from slice i on by the whole law, slice by slice, up to the
// slice after which nothing is carried.
double Finish_Concrete_Sum(Concrete_Trial& t, double c, double phi, int i, double sum) {
    const Section_Work_Data& w = Section_Work;
    const int n = w.n_Slices;
    const double* y = w.SliceY.v;
    const double* area = w.ConcSliceArea.v;
    const double e_last = (c - y[n - 1]) * phi;
    for (; i < n; ++i) {
        const double e = (c - y[i]) * phi;
        if (Concrete_Done(t, e, e_last)) break;
        sum += area[i] * Concrete_Slice_Stress(t, e);
    }
    return sum;
}

}  // namespace

void Compute_Concrete_Parameters(int model) {
    Section_Work_Data& w = Section_Work;
    if (model == k_ConcreteNone) {
        w.Ec_Concrete = 0.0;
        return;
    }
    if (model != k_ConcreteParabolic) return;
    const double to_ksi = !Section_In_US_Units() ? 1.0 / k_KpaPerKsi : 1.0;
    const double fc = w.Cur_Fc * to_ksi;
    const double s = std::sqrt(k_PsiPerKsi * fc);
    const double ec = k_EcFactor * s;
    const double fr = (w.i_SectionKind == k_KindReinforcingBars ? k_RuptureFactorBars : k_RuptureFactorPrestress) * s;
    w.Eps0_Concrete = k_PeakStrainFactor * fc / ec;
    w.EpsCrack_Concrete = -w.Eps0_Concrete * (1.0 - std::sqrt(1.0 + fr / fc));
    w.Ec_Concrete = ec / to_ksi;
    w.Fr_Concrete = fr / to_ksi;
}

Concrete_Trial Start_Concrete_Trial() {
    const Section_Work_Data& w = Section_Work;
    Concrete_Trial t{};
    t.none = w.i_ConcreteModel == k_ConcreteNone;
    if (t.none) return t;
    t.fc = w.Cur_Fc;
    t.eps0 = w.Eps0_Concrete;
    t.inv_eps0 = 1.0 / t.eps0;
    t.fr = w.Fr_Concrete;
    t.fall_rate = k_FallingBranchDrop * t.fc / (k_CrushingStrain - t.eps0);
    t.thrust_cracked = w.b_TensionCracked;
    t.cracked = Extreme_Tension_Strain() < w.EpsCrack_Concrete;
    return t;
}

void Finish_Concrete_Trial(const Concrete_Trial& t) {
    if (!t.none) Section_Work.b_ConcreteCracked = t.cracked;
}

int Compression_Stresses(const Concrete_Trial& t, double c, double phi, double* stress) {
    const Section_Work_Data& w = Section_Work;
    const double* y = w.SliceY.v;
    if (t.none || !(phi > 0.0 && w.D_Section > 0.0)) return 0;
    const int compressed = First_Slice_Not_Above(c, phi, 0.0, 0, w.n_Slices);
    const int peak = First_Slice_Not_Above(c, phi, std::min(t.eps0, k_CrushingStrain), 0, compressed);
    for (int i = 0; i < peak; ++i) stress[i] = Concrete_Compression_Stress(t, (c - y[i]) * phi);
    for (int i = peak; i < compressed; ++i) stress[i] = Concrete_Parabola(t, (c - y[i]) * phi);
    return compressed;
}

void Concrete_Force_Sums(int n, const double* c, double phi, double* sum, Concrete_Trial* ends) {
    const double* area = Section_Work.ConcSliceArea.v;
    const Concrete_Trial start = Start_Concrete_Trial();
    double stress[k_SearchDepths][k_NumSlices];
    int compressed[k_SearchDepths] = {};
    for (int j = 0; j < n; ++j) {
        ends[j] = start;
        sum[j] = 0.0;
        compressed[j] = Compression_Stresses(start, c[j], phi, stress[j]);
    }
    // The compression slices in slice order, the depths' sums side by side so that none waits
    // on another.
    int i = 0;
    if (n == k_SearchDepths) {
        double s0 = 0.0, s1 = 0.0, s2 = 0.0;
        for (const int common = std::min({compressed[0], compressed[1], compressed[2]}); i < common; ++i) {
            s0 += area[i] * stress[0][i];
            s1 += area[i] * stress[1][i];
            s2 += area[i] * stress[2][i];
        }
        sum[0] = s0;
        sum[1] = s1;
        sum[2] = s2;
    }
    for (int j = 0; j < n; ++j) {
        for (int k = i; k < compressed[j]; ++k) sum[j] += area[k] * stress[j][k];
        if (!start.none) sum[j] = Finish_Concrete_Sum(ends[j], c[j], phi, compressed[j], sum[j]);
    }
}

// The outer concrete's constants with the parabola over the whole compression range; a
// compression stress never turns into tension where the parabola falls below zero.
void Compute_Core_Concrete_Stresses() {
    Section_Work_Data& w = Section_Work;
    if (w.i_InnerConcreteModel == k_ConcreteNone) return;
    if (Extreme_Tension_Strain() < w.EpsCrack_Concrete) w.b_ConcreteCracked = true;
    bool cracked = w.b_ConcreteCracked;
    for (int i = 1; i <= w.n_Slices; ++i) {
        const double e = w.SliceStrain(i);
        double f;
        if (e <= 0.0) {
            f = 0.0;
            if (!cracked) {
                const double s = Tension_Parabola(e);
                if (s < w.Fr_Concrete) cracked = w.b_ConcreteCracked = true;
                else f = s;
            }
        } else if (e <= k_CrushingStrain) {
            const double x = e / w.Eps0_Concrete;
            f = std::max(0.0, w.Cur_Fc * (2.0 * x - x * x));
        } else {
            f = k_CrushedStress;
        }
        w.InnerConcSliceStress(i) = f;
    }
}

}  // namespace quarn
