// A model filled directly, as the input reader leaves it after conversion to internal
// units: one elastic circular section in one "Elast SG" layer of constant subgrade
// modulus from the ground surface down, and one load case. For the tests.
#pragma once

#include <cmath>
#include <numbers>

#include "engine/case_loop.h"
#include "engine/codes.h"
#include "engine/model.h"
#include "engine/report_primitives.h"

namespace quarn_test {

struct Elastic_Pile {
    int units = quarn::k_USCS;
    double length = 816.0;       // pile length (in; m)
    double diameter = 24.0;      // (in; m)
    double modulus = 4.0e6;      // elastic modulus (psi; kPa)
    double subgrade = 100.0;     // elastic subgrade modulus k (pci; kN/m3)
    double ground = 0.0;         // depth of the ground surface below the head (in; m)
    int increments = 100;
    int load_type = 1;
    double cond1 = 10000.0;      // head shear or deflection
    double cond2 = 0.0;          // head moment, slope or rotational stiffness
    double axial = 0.0;

    double Inertia() const { return std::numbers::pi * std::pow(diameter, 4) / 64.0; }
    double EI() const { return modulus * Inertia(); }
    double Es() const { return subgrade * diameter; }                 // k b
    double Beta() const { return std::pow(Es() / (4.0 * EI()), 0.25); }  // (k b / 4 EI)^(1/4)
};

// Criterion code of the soil layer.
inline constexpr int k_ElasticSubgradeCode = 16;

inline void Fill_Elastic_Pile_Model(const Elastic_Pile& p) {
    using namespace quarn;
    Clear_Model();
    Build_Criterion_Codes();
    Set_Unit_Labels(p.units);

    Run_Options.IUNITS = p.units;
    Run_Options.n_PileIncrements = p.increments;
    Run_Options.IterationsLimit = 100;
    Run_Options.MaxDeflectionLimit = p.units == k_USCS ? 100.0 : 2.54;
    Run_Options.ConvergenceTolerance = p.units == k_USCS ? 1e-5 : 2.54e-7;

    const double area = std::numbers::pi * p.diameter * p.diameter / 4.0;
    Pile_Sections.n_Sections = 1;
    Section_Record& s = Pile_Sections.SectionRecord(1);
    s.i_PileSectionType = 11;
    s.i_ElasticShape = 2;
    s.SectionLength = p.length;
    s.XSectionBottom = p.length;
    s.El_Modulus = p.modulus;
    s.El_WidthTop = s.El_WidthBottom = p.diameter;
    s.El_AreaTop = s.El_AreaBottom = area;
    s.El_InertiaTop = s.El_InertiaBottom = p.Inertia();
    Pile_Geometry.X_PileTip = p.length;
    Pile_Geometry.NumSectionEnds = 2;
    for (int end = 1; end <= 2; ++end) {
        Pile_Geometry.SectionSummary(end, 1) = end == 1 ? 0.0 : p.length;
        Pile_Geometry.SectionSummary(end, 2) = p.diameter;
        Pile_Geometry.SectionSummary(end, 4) = p.Inertia();
        Pile_Geometry.SectionSummary(end, 5) = p.modulus;
        Pile_Geometry.SectionSummary(end, 6) = area;
    }

    Soil_Profile_Data& sp = Soil_Profile;
    sp.i_Number_of_Layers = 1;
    sp.n_ProfilePoints = sp.n_UnitWeightPoints = 2;
    sp.i_SoilLayer_py_Type(1) = k_ElasticSubgradeCode;
    sp.X_GroundSurface = p.ground;
    sp.XLayerTop(1) = p.ground;
    sp.XLayerBottom(1) = p.length;
    for (int k = 1; k <= 2; ++k) {
        sp.X_ProfilePoint(k) = sp.X_UnitWeightPoint(k) = k == 1 ? p.ground : p.length;
        sp.kElastic_ProfilePoint(k) = p.subgrade;
    }

    Load_Cases.n_LoadCases = 1;
    Load_Cases.i_LoadType(1) = p.load_type;
    Load_Cases.LoadCond1(1) = p.cond1;
    Load_Cases.LoadCond2(1) = p.cond2;
    Load_Cases.LoadAxial(1) = p.axial;
    Run_State.n_LoadCasesRun = 1;
    Run_State.i_LoadCase = 1;

    Pile_Nodes.n_Nodes = p.increments + 1;
    Pile_Nodes.h_NodeSpacing = p.length / p.increments;
}

// Head deflection of a free-free beam of length L on an elastic foundation of modulus k per
// unit length under a head shear H: (2 H beta / k)(sinh bL cosh bL - sin bL cos bL) /
// (sinh^2 bL - sin^2 bL), with beta = (k / 4 EI)^(1/4).
inline double Free_Beam_Head_Deflection(double beta, double k, double h, double length) {
    const double u = beta * length;
    const double num = std::sinh(u) * std::cosh(u) - std::sin(u) * std::cos(u);
    const double den = std::sinh(u) * std::sinh(u) - std::sin(u) * std::sin(u);
    return 2.0 * h * beta / k * num / den;
}

// Iterates case c as set up: the iterations of a converged case, 0 for any other outcome.
inline int Converged_Iterations(int c) {
    const quarn::Case_Outcome outcome = quarn::Iterate_Case_To_Convergence(c);
    return outcome.result == quarn::Iteration_Result::Converged ? outcome.iterations : 0;
}

}  // namespace quarn_test
