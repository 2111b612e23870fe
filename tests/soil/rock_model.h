// A model for the rock criteria: the 24 in pile of the print-pass model with its head at
// the ground, layer 1 sand from 0 to 60 in (0.035 pci) and layer 2 the rock from 60 to
// 240 in (0.040 pci), in US or SI units (the same problem converted exactly); the rock's
// columns are filled by the caller. The criterion of layer 2 then runs its print pass at
// an output depth or its analysis pass over the grid's nodes (every 24 in).
#pragma once

#include "print_pass_model.h"

namespace quarn_test {

inline constexpr int k_SandCode = 6, k_WeakRockCode = 10, k_VuggyLimestoneCode = 11, k_MassiveRockCode = 13;
inline constexpr double k_RockTopUS = 60.0;      // in
inline constexpr double k_RockDepthUS = 120.0;   // the printed depth (in), also node 6
inline constexpr double k_RockPileEIUS = 5.863e10;  // lb-in^2

// Factor of a bending stiffness from lb-in^2 to the run's units.
inline double EI_Factor(int units) {
    const Unit_Factors f = Factors(units);
    return f.stress * f.length * f.length * f.length * f.length;
}

// Sets a column's top and bottom values of the rock layer (points 3 and 4).
inline void Fill_Rock(quarn::Arr1<double, quarn::k_MaxSoilPoints>& column, double top, double bottom) {
    column(3) = top;
    column(4) = bottom;
}

// The two-layer model with rock of code over sand, p- and y-multipliers pm and ym over
// the whole pile, and the pile's bending stiffness at every node.
inline void Set_Up_Rock_Model(int code, int units, double pm = 1.0, double ym = 1.0) {
    using namespace quarn;
    const Unit_Factors f = Factors(units);
    Set_Up_Print_Model(code, units);
    Fill_Soil_Layers({{k_SandCode, 0.0, k_RockTopUS * f.length}, {code, k_RockTopUS * f.length, k_PrintLayerBottomUS * f.length}});
    Soil_Profile_Data& sp = Soil_Profile;
    sp.Gamma_ProfilePoint(1) = sp.Gamma_ProfilePoint(2) = 0.035 * f.unit_weight;
    sp.Gamma_ProfilePoint(3) = sp.Gamma_ProfilePoint(4) = 0.040 * f.unit_weight;
    sp.Phi_ProfilePoint(1) = sp.Phi_ProfilePoint(2) = 35.0;
    Run_Options.b_UsePYModifiers = true;
    py_Modifiers.n_pyModRows = 2;
    py_Modifiers.X_pyMod(2) = k_PrintLayerBottomUS * f.length;
    py_Modifiers.pMult_pyMod(1) = py_Modifiers.pMult_pyMod(2) = pm;
    py_Modifiers.yMult_pyMod(1) = py_Modifiers.yMult_pyMod(2) = ym;
    Pile_Sections.n_Sections = 1;
    Pile_Sections.SectionFirstNode(1) = 1;
    for (int i = 1; i <= Pile_Nodes.n_Nodes; ++i) Pile_Nodes.EI_Initial_Node(i) = k_RockPileEIUS * EI_Factor(units);
    Assign_Nodes_To_Layers(Pile_Nodes.n_Nodes);
}

// The print pass of layer 2's criterion at depth_us (in, converted to the run's units).
inline void Print_Rock_Curve(double depth_us = k_RockDepthUS) { Print_Curve_Of_Layer(2, depth_us); }

// The analysis pass of layer 2's criterion over the grid's nodes at their deflections.
inline void Run_Rock_Criterion() { Run_Criterion_Of_Layer(2); }

// Weak rock: q_ur 500 to 800 psi, RQD 40 to 70 %, E_ir 50000 to 80000 psi, k_rm 0.0001 to 0.0004.
inline void Fill_Weak_Rock(const Unit_Factors& f) {
    using namespace quarn;
    Soil_Profile_Data& sp = Soil_Profile;
    Fill_Rock(sp.c_ProfilePoint, 500.0 * f.stress, 800.0 * f.stress);
    Fill_Rock(sp.RQD_ProfilePoint, 40.0, 70.0);
    Fill_Rock(sp.krm_ProfilePoint, 0.0001, 0.0004);
    sp.kLayerTop(2) = 50000.0 * f.stress;
    sp.kLayerBottom(2) = 80000.0 * f.stress;
}

// Vuggy limestone: q_u 1500 to 2100 psi.
inline void Fill_Vuggy_Limestone(const Unit_Factors& f) {
    Fill_Rock(quarn::Soil_Profile.c_ProfilePoint, 1500.0 * f.stress, 2100.0 * f.stress);
}

// Massive rock: q_u 3000 to 6000 psi, m_i 10, GSI 60, Poisson's ratio 0.2 to 0.35, E_i
// 1.0e6 to 1.3e6 psi, rock mass modulus em_top to em_bottom psi (0: computed).
inline void Fill_Massive_Rock(const Unit_Factors& f, double em_top = 0.0, double em_bottom = 0.0) {
    using namespace quarn;
    Soil_Profile_Data& sp = Soil_Profile;
    Fill_Rock(sp.qu_ProfilePoint, 3000.0 * f.stress, 6000.0 * f.stress);
    Fill_Rock(sp.mi_ProfilePoint, 10.0, 10.0);
    Fill_Rock(sp.GSI_ProfilePoint, 60.0, 60.0);
    Fill_Rock(sp.Poisson_ProfilePoint, 0.2, 0.35);
    Fill_Rock(sp.Ei_ProfilePoint, 1.0e6 * f.stress, 1.3e6 * f.stress);
    Fill_Rock(sp.Em_ProfilePoint, em_top * f.stress, em_bottom * f.stress);
}

// The massive rock with its rock mass modulus computed, and with 400000 to 700000 psi input.
inline void Fill_Massive_Rock_Default(const Unit_Factors& f) { Fill_Massive_Rock(f); }
inline void Fill_Massive_Rock_Option_2(const Unit_Factors& f) { Fill_Massive_Rock(f, 400000.0, 700000.0); }

}  // namespace quarn_test
