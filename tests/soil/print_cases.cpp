// The soils of the printed-curve tests.

#include "print_cases.h"

#include "engine/model.h"

namespace quarn_test {

using namespace quarn;

namespace {

// Strengths are given in psf, but the stress factor starts from psi, so they are divided by 144
// first: 400 psf is 2.778 psi, or 19.15 kPa in an SI run.
constexpr double k_PsfPerPsi = 144.0;

// Point 1 is the top of layer 1 and point 2 its bottom. With 400 and 600 psf, a curve at 4 ft in
// the 20 ft layer lies one fifth of the way down and gets 440 psf.
void Fill_Strength(const Unit_Factors& f, double top_psf, double bottom_psf) {
    Soil_Profile.c_ProfilePoint(1) = top_psf / k_PsfPerPsi * f.stress;
    Soil_Profile.c_ProfilePoint(2) = bottom_psf / k_PsfPerPsi * f.stress;
}

// T is deduced from the column and from the value, so both must have the same type: a column of
// doubles needs 0.0, not 0.
template <typename T>
void Fill_Both(Arr1<T, k_MaxSoilPoints>& column, T value) {
    column(1) = column(2) = value;
}

// The subgrade modulus k of layer 1 (pci) at its top and bottom.
void Fill_k(const Unit_Factors& f, double k_pci) {
    // The factor turns pci into kN/m3 in an SI run, where 500 pci becomes 135723.569.
    Soil_Profile.kLayerTop(1) = Soil_Profile.kLayerBottom(1) = k_pci * f.unit_weight;
}

}  // namespace

void Fill_Soft_Clay(const Unit_Factors& f) {
    Fill_Strength(f, 400.0, 600.0);
    Fill_Both(Soil_Profile.E50_ProfilePoint, 0.01);
}

void Fill_Soft_Clay_With_Multipliers(const Unit_Factors& f) {
    Fill_Soft_Clay(f);
    Run_Options.b_UsePYModifiers = true;
    py_Modifiers.n_pyModRows = 2;
    // Only the second row's depth is set; the first keeps what the model setup left. Both rows
    // carry the same multipliers, so they are uniform over the layer.
    py_Modifiers.X_pyMod(2) = k_PrintLayerBottomUS * f.length;
    Fill_Both(py_Modifiers.pMult_pyMod, 0.8);
    Fill_Both(py_Modifiers.yMult_pyMod, 1.25);
}

void Fill_Soft_Clay_J(const Unit_Factors& f) {
    Fill_Soft_Clay(f);
    Fill_Both(Soil_Profile.J_ProfilePoint, 0.25);
}

void Fill_Soft_Clay_J_Default_E50(const Unit_Factors& f) {
    Fill_Soft_Clay_J(f);
    // This must follow Fill_Soft_Clay_J, which sets 0.01 through Fill_Soft_Clay. Zero asks for the
    // default, printed as 0.020 for this clay.
    Fill_Both(Soil_Profile.E50_ProfilePoint, 0.0);
}

void Fill_Stiff_Clay(const Unit_Factors& f) {
    Fill_Strength(f, 1400.0, 1600.0);
    Fill_Both(Soil_Profile.E50_ProfilePoint, 0.005);
}

void Fill_Stiff_Clay_k(const Unit_Factors& f) {
    Fill_Stiff_Clay(f);
    Fill_k(f, 500.0);
}

void Fill_Sand(const Unit_Factors& f) {
    Fill_Both(Soil_Profile.Phi_ProfilePoint, 35.0);
    Fill_k(f, 90.0);
}

// Leaving k as the model setup left it selects the default. The unused parameter keeps the
// signature of Soil_Fill.
void Fill_Sand_Default_k(const Unit_Factors&) { Fill_Both(Soil_Profile.Phi_ProfilePoint, 35.0); }

void Fill_API_Sand(const Unit_Factors& f) {
    Fill_Both(Soil_Profile.Phi_ProfilePoint, 32.0);
    Fill_k(f, 60.0);
}

void Fill_API_Sand_Default_k(const Unit_Factors&) { Fill_Both(Soil_Profile.Phi_ProfilePoint, 32.0); }

// Top curve (0, 0), (0.5 in, 500 lb/in), (2 in, 1000 lb/in); bottom curve with three times
// the resistance beyond the origin at 0.5 in and 3000 lb/in at 2 in.
void Fill_User_Curves(const Unit_Factors& f) {
    User_py_Curves_Data& u = User_py_Curves;
    const double points[2][3][2] = {{{0.0, 0.0}, {0.5, 500.0}, {2.0, 1000.0}}, {{0.0, 0.0}, {0.5, 1500.0}, {2.0, 3000.0}}};
    for (int k = 1; k <= 2; ++k) {
        u.n_UserPYPoints(k) = 3;
        // Index 0 of UserPY_p holds the depth of the curve, not a resistance; the points start at
        // index 1.
        u.UserPY_p(k, 0) = k == 1 ? 0.0 : k_PrintLayerBottomUS * f.length;
        for (int i = 1; i <= 3; ++i) {
            u.UserPY_y(k, i) = points[k - 1][i - 1][0] * f.length;
            u.UserPY_p(k, i) = points[k - 1][i - 1][1] * f.force_per_length;
        }
    }
}

void Fill_Loess(const Unit_Factors& f) {
    Soil_Profile.qc_ProfilePoint(1) = 300.0 * f.stress;
    Soil_Profile.qc_ProfilePoint(2) = 500.0 * f.stress;
}

void Fill_Piedmont_SPT(const Unit_Factors&) {
    Fill_Both(Soil_Profile.i_FieldTest_ProfilePoint, 1);
    Soil_Profile.SPT_ProfilePoint(1) = 20.0;
    Soil_Profile.SPT_ProfilePoint(2) = 30.0;
}

void Fill_Piedmont_PMT(const Unit_Factors& f) {
    // The field test code selects the column to fill: 4 goes with Ep here, 1 with the SPT counts
    // above.
    Fill_Both(Soil_Profile.i_FieldTest_ProfilePoint, 4);
    Soil_Profile.Ep_ProfilePoint(1) = 1000.0 * f.stress;
    Soil_Profile.Ep_ProfilePoint(2) = 1500.0 * f.stress;
}

// The empty body still lets this soil be passed as a Soil_Fill.
void Fill_Liquefied_Sand(const Unit_Factors&) {}

void Fill_Hybrid_N10(const Unit_Factors&) {
    Soil_Profile.SPT_ProfilePoint(1) = 10.0;
    Soil_Profile.SPT_ProfilePoint(2) = 12.0;
}

void Fill_Hybrid_N3(const Unit_Factors&) { Fill_Both(Soil_Profile.SPT_ProfilePoint, 3.0); }

namespace {

// Hybrid liquefied sand of (N1)60-cs 10 with an input residual strength and epsilon-50.
void Fill_Hybrid_Input(const Unit_Factors& f, double sr_psf, double e50) {
    Fill_Both(Soil_Profile.SPT_ProfilePoint, 10.0);
    // The residual strength takes the same path from psf as the cohesion, while epsilon-50 has no
    // unit and is stored as given.
    Fill_Both(Soil_Profile.Sr_ProfilePoint, sr_psf / k_PsfPerPsi * f.stress);
    Fill_Both(Soil_Profile.E50_ProfilePoint, e50);
}

}  // namespace

void Fill_Hybrid_Sr300(const Unit_Factors& f) { Fill_Hybrid_Input(f, 300.0, 0.02); }
void Fill_Hybrid_Sr2000(const Unit_Factors& f) { Fill_Hybrid_Input(f, 2000.0, 0.005); }
void Fill_Hybrid_Sr50(const Unit_Factors& f) { Fill_Hybrid_Input(f, 50.0, 0.002); }
void Fill_Hybrid_Sr200(const Unit_Factors& f) { Fill_Hybrid_Input(f, 200.0, 0.002); }
void Fill_Hybrid_Sr500(const Unit_Factors& f) { Fill_Hybrid_Input(f, 500.0, 0.02); }

void Fill_Cemented_Silt_Default_k(const Unit_Factors& f) {
    Fill_Strength(f, 200.0, 200.0);
    Fill_Both(Soil_Profile.Phi_ProfilePoint, 30.0);
}

void Fill_Cemented_Silt_k100(const Unit_Factors& f) {
    // The base fill leaves k alone, so the variants differ only in the k added after it.
    Fill_Cemented_Silt_Default_k(f);
    Fill_k(f, 100.0);
}

void Fill_Cemented_Silt_k20(const Unit_Factors& f) {
    Fill_Cemented_Silt_Default_k(f);
    Fill_k(f, 20.0);
}

void Fill_Cemented_Silt_k10(const Unit_Factors& f) {
    Fill_Cemented_Silt_Default_k(f);
    Fill_k(f, 10.0);
}

}  // namespace quarn_test
