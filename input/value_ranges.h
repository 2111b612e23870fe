// The ranges of the input values: wide enough for every real soil, rock, pile section, load
// and analysis, and narrow enough that every computation on them stays finite. Each range is
// given in the units of the input data file, for US customary and for SI runs, and spans the
// same values in both: one system's ends are round numbers, the other's their exact
// conversion, rounded outwards where it has more digits than the error block prints (seven
// significant digits, at most six decimals). A value outside its range stops the run with
// k_Inp_ValueOutOfRange; a value read before the Units line is judged when that line is read.
#pragma once

#include <string_view>

#include "engine/input_file.h"

namespace quarn {

// lo to hi with the unit written after each number (with its leading blank), in a US
// customary run and in an SI run.
struct Value_Range {
    double lo_us, hi_us;
    const char* unit_us;
    double lo_si, hi_si;
    const char* unit_si;
};

// The values a check leaves to rules of their own: none; zero (a default, "not given", an
// option or the first point of a curve: accepted, and named in the error block); or zero and
// below (refused by the checks of the section analysis or the echo, or meaning "none given").
enum class Left_Out { None, Zero, Not_Positive };

// Soil-side values: SOIL LAYERS, GROUPEFF, SOIL MOVEMENTS.
// Depths below the pile head: soil layers, p-y modifier rows, soil movement points.
inline constexpr Value_Range k_DepthRange = {-10000.0, 10000.0, " ft", -3048.0, 3048.0, " m"};
// Effective unit weight: every soil weighs something under water, and a layer without weight
// would leave its sand without resistance and its clay without a transition depth. Criteria
// whose curves use no unit weight (weak rock, Piedmont residual soil, loess, elastic
// subgrade, user curves) also take 0.
inline constexpr Value_Range k_UnitWeightRange = {0.1, 509.2705, " pcf", 0.015708, 80.0, " kN/m3"};
// Undrained and residual shear strengths of soils.
inline constexpr Value_Range k_ShearStrengthRange = {0.0, 104427.2, " psf", 0.0, 5000.0, " kPa"};
inline constexpr Value_Range k_FrictionAngleRange = {0.0, 75.0, " degrees", 0.0, 75.0, " degrees"};
// Epsilon-50: 0 takes the criterion's default.
inline constexpr Value_Range k_E50Range = {1e-5, 1.0, "", 1e-5, 1.0, ""};
inline constexpr Value_Range k_JRange = {0.0, 10.0, "", 0.0, 10.0, ""};
// Subgrade modulus k of clays, sands and cemented silt: 0 takes the criterion's default.
inline constexpr Value_Range k_SubgradeModulusRange = {0.092098, 100000.0, " pci", 25.0, 27144720.0, " kN/m3"};
// Elastic subgrade modulus: up to that of rock taken as an elastic subgrade (a rock modulus
// of 1.5E6 psi on a 12 in pile is k = 125,000 pci), 99,000,000 kN/m3 (364,711.9 pci), which
// its p-y curve prints in full in F12.3 (at most 99,999,999.999).
inline constexpr Value_Range k_ElasticSubgradeRange = {0.0, 364711.9, " pci", 0.0, 99000000.0, " kN/m3"};
// Blow counts of the standard penetration test: one count per foot and per 0.3 m.
inline constexpr Value_Range k_BlowCountRange = {0.0, 1000.0, " blows/ft", 0.0, 1000.0, " blows/0.3 m"};
// Dilatometer and pressuremeter moduli.
inline constexpr Value_Range k_FieldTestRange = {0.0, 1015265.0, " psi", 0.0, 7000000.0, " kPa"};
// Cone tip resistance: real soils stay below about 7000 psi (50 MPa). The loess curve prints
// Ei = 167.8 qc and p_u = 0.409 qc D as F12.3 (below 1E8): at the top, 140,000 kPa
// (20,305.29 psi), and the widest pile, 1200 in, they reach 3.4E6 psi and 1.0E7 lb/in.
inline constexpr Value_Range k_ConeTipRange = {0.0, 20305.29, " psi", 0.0, 140000.0, " kPa"};
// Uniaxial compressive strength of weak rock and vuggy limestone; that of massive rock is at
// least 5 kPa (0.725188 psi), for its Hoek-Brown strength divides by it.
inline constexpr Value_Range k_RockStrengthRange = {0.0, 1015265.0, " psi", 0.0, 7000000.0, " kPa"};
inline constexpr Value_Range k_MassiveRockStrengthRange = {0.725188, 1015265.0, " psi", 5.0, 7000000.0, " kPa"};
// Initial modulus of weak rock, intact and mass moduli of massive rock: 0 for a modulus not
// given (massive rock computes its mass modulus from the intact one).
inline constexpr Value_Range k_RockModulusRange = {0.725188, 1.015265e8, " psi", 5.0, 7e8, " kPa"};
inline constexpr Value_Range k_GSIRange = {0.0, 100.0, "", 0.0, 100.0, ""};
inline constexpr Value_Range k_RockTypeRange = {1.0, 71.0, "", 1.0, 71.0, ""};
// Points of user p-y curves: the first deflection is 0.
inline constexpr Value_Range k_UserDeflectionRange = {3.937007e-7, 1000.0, " in", 1e-8, 25.4, " m"};
inline constexpr Value_Range k_UserResistanceRange = {0.0, 1.14203e7, " lb/in", 0.0, 2e6, " kN/m"};
// Multipliers of the p-y curves; the curves divide deflections by the y-multiplier.
inline constexpr Value_Range k_PMultiplierRange = {0.0, 10.0, "", 0.0, 10.0, ""};
inline constexpr Value_Range k_YMultiplierRange = {0.01, 100.0, "", 0.01, 100.0, ""};
// Lateral soil movement (in; mm).
inline constexpr Value_Range k_SoilMovementRange = {-1000.0, 1000.0, " in", -25400.0, 25400.0, " mm"};

// Section values and the control values of the optional analyses.
inline constexpr Value_Range k_SectionLengthRange = {0.009842, 1e4, " ft", 0.003, 3048.0, " m"};
inline constexpr Value_Range k_DimensionRange = {0.009842, 1200.0, " in", 0.25, 30480.0, " mm"};
// Diameter, width and depth of the concrete and steel sections (types 0 to 10 and 13): real
// shafts reach about 200 in (5 m), barrettes 6 m and steel monopiles 11 m. With the
// strongest concrete the nominal axial capacity of a square, 0.85 f'c Ag, reaches 0.85 x
// 280 MPa x 30.48^2 m^2 = 2.2E8 kN (4.97E7 kips), which its F12.3 field prints with fewer
// decimals. The smallest, 25 mm (0.984251 in), is below any bored or driven pile; smaller
// sections give bending stiffnesses so small that the head rotation leaves its field.
inline constexpr Value_Range k_SectionDimensionRange = {0.984251, 1200.0, " in", 25.0, 30480.0, " mm"};
inline constexpr Value_Range k_AreaRange = {7.750015e-5, 2e6, " in^2", 0.05, 1.29032e9, " mm^2"};
// The area of one bar (or bundle given as one bar). The nominal tensile capacity of up to
// 300 bars, -Fy As, prints as F12.3 kips (kN): 300 x 0.01 m^2 x 2.8E6 kPa = 8.4E6 kN
// (1.89E6 kips) stays above -1E7.
inline constexpr Value_Range k_BarAreaRange = {7.750015e-5, 15.50004, " in^2", 0.05, 10000.0, " mm^2"};
// Moment of inertia of an elastic section: from 4000 mm^4 (0.00961 in^4, below that of a
// 1 in bar) up; smaller ones give bending stiffnesses so small that the head rotation leaves
// its field.
inline constexpr Value_Range k_InertiaRange = {0.00961, 1e13, " in^4", 4000.0, 4.162315e18, " mm^4"};
// Yield stress of every steel: bars, casing, core and pipe (prestressing steel reaches
// 270 ksi). The moment-curvature table prints the largest steel stress in ksi with seven
// decimals up to 1000 in magnitude: a stress in tension of -1000 ksi would not fit.
inline constexpr Value_Range k_YieldStressRange = {1000.0, 406105.7, " psi", 6894.757, 2.8e6, " kPa"};
inline constexpr Value_Range k_ModulusRange = {1e4, 1.015265e9, " psi", 68947.57, 7e9, " kPa"};
// The concrete law takes the root of 1 - 7.5 / sqrt(f'c psi): f'c above 56.25 psi. The top,
// 280 MPa (40.61 ksi), lies above ultra-high-performance concrete (about 30 ksi, 200 MPa).
inline constexpr Value_Range k_ConcreteStrengthRange = {100.0, 40610.57, " psi", 689.4757, 280000.0, " kPa"};
inline constexpr Value_Range k_AggregateSizeRange = {0.009842, 10.0, " in", 0.25, 254.0, " mm"};
inline constexpr Value_Range k_ShearCapacityRange = {1.0, 1.124045e12, " lb", 0.004448, 5e9, " kN"};
inline constexpr Value_Range k_ForceRange = {-1.124045e10, 1.124045e10, " lb", -5e7, 5e7, " kN"};
inline constexpr Value_Range k_CompressionRange = {0.0, 1.124045e10, " lb", 0.0, 5e7, " kN"};
// Prestressing force: up to 1.8E5 kN (4.05E7 lb), above what 150 of the strongest strands
// carry at their ultimate strength, 150 x 1.485 in^2 x 160 ksi = 3.6E7 lb.
inline constexpr Value_Range k_PrestressForceRange = {0.0, 40465610.0, " lb", 0.0, 1.8e5, " kN"};
inline constexpr Value_Range k_MomentRange = {-1e15, 1e15, " in-lb", -1.129849e11, 1.129849e11, " kN-m"};
// Plastic moment: the run-message file lists each node's capacity as F15.1, below 1E13;
// the largest real piles (monopiles of 10 m) stay below 1E11 in-lb (1E7 kN-m).
inline constexpr Value_Range k_PlasticMomentRange = {0.885074, 1e12, " in-lb", 1e-4, 112984900.0, " kN-m"};
inline constexpr Value_Range k_BendingStiffnessRange = {0.348454, 3.484546e18, " lb-in^2", 1e-6, 1e13, " kN-m^2"};
inline constexpr Value_Range k_CurvatureRange = {2.54e-11, 1.016, " rad/in", 1e-9, 40.0, " rad/m"};
inline constexpr Value_Range k_LossFractionRange = {0.0, 1.0, "", 0.0, 1.0, ""};
inline constexpr Value_Range k_StiffnessDeflectionRange = {9.842519e-7, 1000.0, " in", 2.5e-8, 25.4, " m"};
inline constexpr Value_Range k_StiffnessRotationRange = {1e-6, 1.0, " rad", 1e-6, 1.0, " rad"};
// Pushover head deflections: the list echo and the results table print them in 10 columns
// with four decimals, which hold -999.9999 (in; m).
inline constexpr Value_Range k_PushoverDeflectionRange = {-999.0, 999.0, " in", -25.3746, 25.3746, " m"};
// Displacements of the tip shear curve.
inline constexpr Value_Range k_TipDisplacementRange = {-1000.0, 1000.0, " in", -25.4, 25.4, " m"};
inline constexpr Value_Range k_HeadSlopeRange = {-1.0, 1.0, " rad", -1.0, 1.0, " rad"};
inline constexpr Value_Range k_RotationalRestraintRange = {0.0, 1e30, " in-lb/rad", 0.0, 1.129849e26, " kN-m/rad"};

// Loads: LOADING, LRFD LOADS, LRFD FACTORS AND CASES, AXIAL THRUST LOADS, TIP SHEAR and
// PILE BATTER AND SLOPE. A load range refuses only what no real pile design has, whatever
// the fields that print the load. An LRFD load group's loads take the ranges of the head
// loads of a load case.
// Head shear and moment: 5E6 kN (1.124045E9 lb) and 5E6 kN-m (4.425373E10 in-lb), many times
// the loads of the largest drilled shafts and monopiles.
inline constexpr Value_Range k_HeadShearRange = {-1.124045e9, 1.124045e9, " lb", -5e6, 5e6, " kN"};
inline constexpr Value_Range k_HeadMomentRange = {-4.425373e10, 4.425373e10, " in-lb", -5e6, 5e6, " kN-m"};
// Head deflection of the load types that give it.
inline constexpr Value_Range k_HeadDeflectionRange = {-500.0, 500.0, " in", -12.7, 12.7, " m"};
// Rotational restraint of the pile head: from 0 (a free head) to a restraint that gives the
// fixed-head answer. The closure of the head takes d = h Kr / (2 EI) at the head node (h the
// node spacing). Measured, the head deflection and largest moment lie within 0.1 % of those
// of a fixed head once d is about 6, equal them to eight digits from d of about 5E5, and
// stay so until the head system overflows between d of 1.5E305 and 1.5E306 (runtime
// error 28). The top, 1E30 kN-m/rad (8.850746E33 in-lb/rad), gives d of 5E7 for the
// stiffest, most finely divided pile of the ranges (EI of 1E22 lb-in^2, nodes 2.4E-4 in
// apart), and d of 2.7E38, far below the overflow, for a head node of 1 lb-in^2 with nodes
// 60,000 in apart.
inline constexpr Value_Range k_HeadRestraintRange = {0.0, 8.850746e33, " in-lb/rad", 0.0, 1e30, " kN-m/rad"};
// Axial thrust, compression positive: to 5E8 lb (2,224,111 kN) in compression and a tenth of
// it in tension, beyond the thrusts of real piles.
inline constexpr Value_Range k_AxialThrustRange = {-5e7, 5e8, " lb", -222411.1, 2224111.0, " kN"};
// LRFD load factors; 0 leaves the load type out of the combination.
inline constexpr Value_Range k_LoadFactorRange = {0.0, 5.0, "", 0.0, 5.0, ""};
// LRFD resistance factors (those of real designs lie from about 0.5 to 1); 0 or less takes
// the default.
inline constexpr Value_Range k_ResistanceFactorRange = {0.01, 1.0, "", 0.01, 1.0, ""};
// Distributed lateral loads of LOADING profiles and LRFD load groups.
inline constexpr Value_Range k_DistributedLoadRange = {-114203.0, 114203.0, " lb/in", -2e4, 2e4, " kN/m"};
// Tip shear force, a resistance: up to 5E5 kN (1.124045E8 lb), beyond the shear any pile tip
// can carry.
inline constexpr Value_Range k_TipShearRange = {0.0, 1.124045e8, " lb", 0.0, 5e5, " kN"};
// Ground slope and pile batter angles, each up to 1H:1V; the reading checks their
// difference, the effective slope, on its own.
inline constexpr Value_Range k_InclinationRange = {-45.0, 45.0, " degrees", -45.0, 45.0, " degrees"};

// True when value lies in range r of the run's unit system or is one that left_out leaves to
// other rules; otherwise k_Inp_ValueOutOfRange naming the value (what: the quantity, such as
// "epsilon-50 at the top of soil layer 2"), the input line it was read on (by default the
// line just read) and the range. Before a Units line has set the unit system, true: the
// first value outside its range of each unit system is kept, with its line, for
// Kept_Values_In_Range.
bool Value_In_Range(double value, const Value_Range& r, std::string_view what, Left_Out left_out = Left_Out::None,
                    int line = Input_Line_Number());

// Forgets the checks kept by an earlier run; called as the reading begins.
void Clear_Kept_Range_Checks();

// Called when a Units line has set the unit system: true when no value read before the
// system was set lies outside its range in it; otherwise k_Inp_ValueOutOfRange naming the
// first such value and the line it was read on.
bool Kept_Values_In_Range();

}  // namespace quarn
