// The ranges of the input values: wide enough for every real soil, rock, pile section and
// analysis, and narrow enough that every computation on them stays finite. Each range is
// given in the units of the input data file, for US customary and for SI runs. A value
// outside its range stops the run with k_Inp_ValueOutOfRange; a value read before the Units
// line is judged when that line is read.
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
inline constexpr Value_Range k_DepthRange = {-10000.0, 10000.0, " ft", -3000.0, 3000.0, " m"};
// Effective unit weight: every soil weighs something under water, and a layer without weight
// would leave its sand without resistance and its clay without a transition depth. Criteria
// whose curves use no unit weight (weak rock, Piedmont residual soil, loess, elastic
// subgrade, user curves) also take 0.
inline constexpr Value_Range k_UnitWeightRange = {0.1, 500.0, " pcf", 0.02, 80.0, " kN/m3"};
// Undrained and residual shear strengths of soils.
inline constexpr Value_Range k_ShearStrengthRange = {0.0, 100000.0, " psf", 0.0, 5000.0, " kPa"};
inline constexpr Value_Range k_FrictionAngleRange = {0.0, 75.0, " degrees", 0.0, 75.0, " degrees"};
// Epsilon-50: 0 takes the criterion's default.
inline constexpr Value_Range k_E50Range = {1e-5, 1.0, "", 1e-5, 1.0, ""};
inline constexpr Value_Range k_JRange = {0.0, 10.0, "", 0.0, 10.0, ""};
// Subgrade modulus k of clays, sands and cemented silt: 0 takes the criterion's default.
inline constexpr Value_Range k_SubgradeModulusRange = {0.1, 100000.0, " pci", 25.0, 25000000.0, " kN/m3"};
// Elastic subgrade modulus: up to that of rock taken as an elastic subgrade (a rock modulus
// of 1.5E6 psi on a 12 in pile is k = 125,000 pci); its p-y curve prints it in F12.3, which
// holds at most 99,999,999.999. SI top 99,000,000 kN/m3 (364,700 pci); US top 360,000 pci
// (97,700,000 kN/m3), the same modulus in round figures.
inline constexpr Value_Range k_ElasticSubgradeRange = {0.0, 360000.0, " pci", 0.0, 99000000.0, " kN/m3"};
inline constexpr Value_Range k_BlowCountRange = {0.0, 1000.0, " blows/ft", 0.0, 1000.0, " blows/0.3 m"};
// Cone tip resistance, dilatometer and pressuremeter moduli.
inline constexpr Value_Range k_FieldTestRange = {0.0, 1000000.0, " psi", 0.0, 7000000.0, " kPa"};
// Uniaxial compressive strength of weak rock and vuggy limestone; that of massive rock is at
// least 1 psi, for its Hoek-Brown strength divides by it.
inline constexpr Value_Range k_RockStrengthRange = {0.0, 1000000.0, " psi", 0.0, 7000000.0, " kPa"};
inline constexpr Value_Range k_MassiveRockStrengthRange = {1.0, 1000000.0, " psi", 5.0, 7000000.0, " kPa"};
// Initial modulus of weak rock, intact and mass moduli of massive rock: 0 for a modulus not
// given (massive rock computes its mass modulus from the intact one).
inline constexpr Value_Range k_RockModulusRange = {1.0, 1e8, " psi", 5.0, 7e8, " kPa"};
inline constexpr Value_Range k_GSIRange = {0.0, 100.0, "", 0.0, 100.0, ""};
inline constexpr Value_Range k_RockTypeRange = {1.0, 71.0, "", 1.0, 71.0, ""};
// Points of user p-y curves: the first deflection is 0.
inline constexpr Value_Range k_UserDeflectionRange = {1e-6, 1000.0, " in", 1e-8, 25.0, " m"};
inline constexpr Value_Range k_UserResistanceRange = {0.0, 1e7, " lb/in", 0.0, 2e6, " kN/m"};
// Multipliers of the p-y curves; the curves divide deflections by the y-multiplier.
inline constexpr Value_Range k_PMultiplierRange = {0.0, 10.0, "", 0.0, 10.0, ""};
inline constexpr Value_Range k_YMultiplierRange = {0.01, 100.0, "", 0.01, 100.0, ""};
// Lateral soil movement (in; mm).
inline constexpr Value_Range k_SoilMovementRange = {-1000.0, 1000.0, " in", -25000.0, 25000.0, " mm"};

// Section values and the control values of the optional analyses.
inline constexpr Value_Range k_SectionLengthRange = {0.01, 1e4, " ft", 0.003, 3000.0, " m"};
inline constexpr Value_Range k_DimensionRange = {0.01, 1200.0, " in", 0.25, 30000.0, " mm"};
inline constexpr Value_Range k_AreaRange = {1e-4, 2e6, " in^2", 0.05, 1e9, " mm^2"};
inline constexpr Value_Range k_InertiaRange = {1e-8, 1e13, " in^4", 0.004, 4e18, " mm^4"};
inline constexpr Value_Range k_YieldStressRange = {1000.0, 1e6, " psi", 7000.0, 7e6, " kPa"};
inline constexpr Value_Range k_ModulusRange = {1e4, 1e9, " psi", 7e4, 7e9, " kPa"};
// The concrete law takes the root of 1 - 7.5 / sqrt(f'c psi): f'c above 56.25 psi.
inline constexpr Value_Range k_ConcreteStrengthRange = {100.0, 1e5, " psi", 700.0, 7e5, " kPa"};
inline constexpr Value_Range k_AggregateSizeRange = {0.01, 10.0, " in", 0.25, 250.0, " mm"};
inline constexpr Value_Range k_ShearCapacityRange = {1.0, 1e12, " lb", 0.005, 5e9, " kN"};
inline constexpr Value_Range k_ForceRange = {-1e10, 1e10, " lb", -5e7, 5e7, " kN"};
inline constexpr Value_Range k_CompressionRange = {0.0, 1e10, " lb", 0.0, 5e7, " kN"};
inline constexpr Value_Range k_MomentRange = {-1e15, 1e15, " in-lb", -1e11, 1e11, " kN-m"};
inline constexpr Value_Range k_PlasticMomentRange = {1.0, 1e15, " in-lb", 1e-4, 1e11, " kN-m"};
inline constexpr Value_Range k_BendingStiffnessRange = {1.0, 1e18, " lb-in^2", 1e-6, 1e13, " kN-m^2"};
inline constexpr Value_Range k_CurvatureRange = {1e-10, 1.0, " rad/in", 1e-9, 40.0, " rad/m"};
inline constexpr Value_Range k_LossFractionRange = {0.0, 1.0, "", 0.0, 1.0, ""};
inline constexpr Value_Range k_StiffnessDeflectionRange = {1e-6, 1000.0, " in", 2.5e-8, 25.0, " m"};
inline constexpr Value_Range k_StiffnessRotationRange = {1e-6, 1.0, " rad", 1e-6, 1.0, " rad"};
inline constexpr Value_Range k_PushoverDeflectionRange = {-1000.0, 1000.0, " in", -25.0, 25.0, " m"};
inline constexpr Value_Range k_HeadSlopeRange = {-1.0, 1.0, " rad", -1.0, 1.0, " rad"};
inline constexpr Value_Range k_RotationalRestraintRange = {0.0, 1e30, " in-lb/rad", 0.0, 1e26, " kN-m/rad"};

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
