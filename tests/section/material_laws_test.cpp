// Concrete and steel laws at hand-computed points.

#include <cmath>

#include <gtest/gtest.h>

#include "engine/codes.h"
#include "engine/model.h"
#include "section/concrete_models.h"
#include "section/material_constants.h"
#include "section/section_work.h"
#include "section/steel_models.h"

using namespace quarn;

namespace quarn_test {
namespace {

// A working section whose slices 1.. hold the given strains; the extreme fibre uncracked.
Section_Work_Data& Strained(int kind, double fc_ksi, std::initializer_list<double> strains) {
    Clear_Model();
    Section_Work_Data& w = Section_Work;
    w.n_Slices = k_NumSlices;
    w.i_SectionUnits = k_USCS;
    w.i_SectionKind = kind;
    w.i_ConcreteModel = w.i_InnerConcreteModel = k_ConcreteParabolic;
    w.Cur_Fc = fc_ksi;
    w.i_Curv = w.i_Thrust = 1;
    Compute_Concrete_Parameters(k_ConcreteParabolic);
    int i = 0;
    for (double e : strains) w.SliceStrain(++i) = e;
    return w;
}

// The outer concrete's law applied to every slice in order from the compression edge, as
// one trial of the section analysis applies it: ConcSliceStress and b_ConcreteCracked.
void Apply_Concrete_Law() {
    Section_Work_Data& w = Section_Work;
    Concrete_Trial t = Start_Concrete_Trial();
    for (int i = 1; i <= w.n_Slices; ++i) w.ConcSliceStress(i) = Concrete_Slice_Stress(t, w.SliceStrain(i));
    Finish_Concrete_Trial(t);
}

// f'c = 4 ksi: sqrt(4000) = 63.246, Ec = 57 x 63.246, fr = -7.5 (or -4) x 63.246 psi.
TEST(ConcreteLaw, ConstantsFromStrength) {
    Section_Work_Data& w = Strained(k_KindReinforcingBars, 4.0, {});
    EXPECT_NEAR(w.Ec_Concrete, 3604.997, 1e-3);
    EXPECT_NEAR(w.Eps0_Concrete, 0.0018863, 1e-7);
    EXPECT_NEAR(w.Fr_Concrete, -0.474342, 1e-6);
    EXPECT_NEAR(w.EpsCrack_Concrete, -w.Eps0_Concrete * (1.0 - std::sqrt(1.0 - 0.474342 / 4.0)), 1e-9);
    EXPECT_NEAR(Strained(k_KindStrand270, 4.0, {}).Fr_Concrete, -0.252982, 1e-6);
    Section_Work_Data& si = Strained(k_KindReinforcingBars, 4.0 * k_KpaPerKsi, {});
    si.i_SectionUnits = k_SI;
    Compute_Concrete_Parameters(k_ConcreteParabolic);
    EXPECT_NEAR(si.Ec_Concrete, 3604.997 * k_KpaPerKsi, 10.0);
    EXPECT_NEAR(si.Eps0_Concrete, 0.0018863, 1e-7);
    EXPECT_DOUBLE_EQ(si.Cur_Fc, 4.0 * k_KpaPerKsi);
}

TEST(ConcreteLaw, OuterConcreteStressAtKeyStrains) {
    Section_Work_Data& w = Strained(k_KindReinforcingBars, 4.0, {});
    const double eps0 = w.Eps0_Concrete;
    const struct {
        double strain, stress;
    } points[] = {{0.0, 0.0},
                  {eps0, 4.0},
                  {0.5 * eps0, 4.0 * (1.0 - 0.25)},
                  {0.0038, 0.85 * 4.0},
                  {0.00381, 0.001},
                  {-0.5 * eps0 * 0.1, -4.0 * (0.05 * 2.0 - 0.05 * 0.05)}};
    for (const auto& p : points) {
        w.SliceStrain(1) = p.strain;
        Apply_Concrete_Law();
        EXPECT_NEAR(w.ConcSliceStress(1), p.stress, 1e-9) << p.strain;
    }
}

// f'c = 20 ksi: eps0 = 1.7 x 20 / (57 sqrt(20000)) = 0.0042178, beyond the crushing strain
// 0.0038. The parabola holds up to 0.0038; beyond it the concrete has crushed (0.001 ksi),
// slice by slice and in the compression slices of a trial at depth c = 12 in of a 24 in
// section (slice i at depth 0.24 (i - 1/2) in, strain (c - depth) phi).
TEST(ConcreteLaw, VeryStrongConcreteCrushesBeforeItsPeakStrain) {
    Section_Work_Data& w = Strained(k_KindReinforcingBars, 20.0, {});
    const double eps0 = 1.7 * 20.0 / (57.0 * std::sqrt(20000.0));
    ASSERT_NEAR(w.Eps0_Concrete, eps0, 1e-12);
    const auto parabola = [eps0](double e) { return 20.0 * (2.0 * e / eps0 - (e / eps0) * (e / eps0)); };
    const struct {
        double strain, stress;
    } points[] = {{0.002, parabola(0.002)}, {0.0038, parabola(0.0038)}, {0.004, 0.001}, {0.0042, 0.001}};
    for (const auto& p : points) {
        w.SliceStrain(1) = p.strain;
        Apply_Concrete_Law();
        EXPECT_NEAR(w.ConcSliceStress(1), p.stress, 1e-9) << p.strain;
    }
    w.D_Section = 24.0;
    for (int i = 1; i <= w.n_Slices; ++i) w.SliceY(i) = 0.24 * (i - 0.5);
    const double c = 12.0, phi = 0.0042 / (c - 0.12);  // slice 1 at 0.0042, slice 11 at 0.0034
    double stress[k_NumSlices];
    const int compressed = Compression_Stresses(Start_Concrete_Trial(), c, phi, stress);
    ASSERT_EQ(compressed, 50);
    for (int i = 1; i <= compressed; ++i) {
        const double e = (c - w.SliceY(i)) * phi;
        EXPECT_NEAR(stress[i - 1], e > 0.0038 ? 0.001 : parabola(e), 1e-9) << "slice " << i;
    }
}

TEST(ConcreteLaw, TensionBeyondRuptureCracksTheSlicesBelow) {
    Section_Work_Data& w = Strained(k_KindReinforcingBars, 4.0, {0.001, -0.00005, -0.0002, -0.00005});
    Apply_Concrete_Law();
    EXPECT_LT(w.ConcSliceStress(2), 0.0);       // within the modulus of rupture
    EXPECT_EQ(w.ConcSliceStress(3), 0.0);       // beyond it: cracked
    EXPECT_EQ(w.ConcSliceStress(4), 0.0);       // and every slice after it
    EXPECT_TRUE(w.b_ConcreteCracked);
    w.b_TensionCracked = true;                  // a thrust that cracks the section by itself
    w.SliceStrain(3) = 0.0;
    Apply_Concrete_Law();
    EXPECT_EQ(w.ConcSliceStress(2), 0.0);
}

// f'c = 3 ksi: 2 eps0 = 0.0032672 < 0.0038, where the parabola turns negative.
TEST(ConcreteLaw, CoreConcreteCarriesNoTensionUnderCompression) {
    Section_Work_Data& w = Strained(k_KindReinforcingBars, 3.0, {0.0035, 0.0032, 0.0037});
    ASSERT_LT(2.0 * w.Eps0_Concrete, 0.0035);
    Compute_Core_Concrete_Stresses();
    EXPECT_EQ(w.InnerConcSliceStress(1), 0.0);
    EXPECT_GT(w.InnerConcSliceStress(2), 0.0);
    EXPECT_EQ(w.InnerConcSliceStress(3), 0.0);
}

TEST(SteelLaw, StrandsAndPrestressingBars) {
    Section_Work_Data& w = Strained(k_KindStrand250, 4.0, {0.0077, -0.0077, 0.0, 0.01});
    w.NumBars = 1;
    Compute_Rebar_Stresses();
    EXPECT_NEAR(w.BarSliceStress(1), 250.0 - 0.04 / 0.0013, 1e-9);
    EXPECT_NEAR(w.BarSliceStress(2), -(250.0 - 0.04 / 0.0013), 1e-9);
    w.Eps_SteelInitial = -0.006;  // prestress alone
    Compute_Rebar_Stresses();
    EXPECT_NEAR(w.BarSliceStress(3), -171.0, 1e-9);
    EXPECT_FALSE(w.b_SteelYielded);
    Section_Work_Data& si = Strained(k_KindStrand300, 4.0, {0.01});
    si.i_SectionUnits = k_SI;
    Compute_Rebar_Stresses();
    EXPECT_NEAR(si.BarSliceStress(1), (300.0 - 0.0835 / 0.0029) * k_KpaPerKsi, 1e-6);
}

// Deformed bars are capped by the strand table's stress of the first bar's size code.
TEST(SteelLaw, DeformedBarCapBySizeCode) {
    const double caps[6] = {157.0, 150.0, 160.0, 150.0, 160.0, 150.0};
    for (int code = 0; code <= 5; ++code) {
        Section_Work_Data& w = Strained(k_KindDeformedBar, 4.0, {0.02, -0.02, 0.001});
        Run_State.i_Section = 1;
        Pile_Sections.SectionRecord(1).i_StrandSizeCode(1) = code;
        Compute_Rebar_Stresses();
        EXPECT_DOUBLE_EQ(w.BarSliceStress(1), caps[code]) << code;
        EXPECT_DOUBLE_EQ(w.BarSliceStress(2), -caps[code]) << code;
        EXPECT_DOUBLE_EQ(w.BarSliceStress(3), 29.0) << code;
    }
}

TEST(SteelLaw, ReinforcingBarsYieldFlag) {
    Section_Work_Data& w = Strained(k_KindReinforcingBars, 4.0, {0.003, 0.001});
    w.Cur_SteelE = 29000.0;
    w.Cur_SteelStrength = 60.0;
    Compute_Rebar_Stresses();  // no bars: stresses capped, no flag
    EXPECT_DOUBLE_EQ(w.BarSliceStress(1), 60.0);
    EXPECT_DOUBLE_EQ(w.BarSliceStress(2), 29.0);
    EXPECT_FALSE(w.b_SteelYielded);
    w.NumBars = 4;
    w.SliceStrain(1) = 60.0 / 29000.0;  // exactly at yield: neither capped nor flagged
    Compute_Rebar_Stresses();
    EXPECT_FALSE(w.b_SteelYielded);
    w.SliceStrain(1) = 0.003;
    Compute_Rebar_Stresses();
    EXPECT_TRUE(w.b_SteelYielded);
}

}  // namespace
}  // namespace quarn_test
