// The values that the soil-side inputs accept (SOIL LAYERS, GROUPEFF, SOIL MOVEMENTS), in the
// units the input data file gives them in each unit system: wide enough for every real soil
// and rock, and narrow enough to keep the p-y computations finite. A value outside its range
// stops the run with k_Inp_ValueOutOfRange.
#pragma once

#include <string_view>

namespace quarn {

struct Value_Range {
    double lo_us, hi_us;   // range of US runs
    const char* unit_us;   // unit after each number of the error block, with its leading blank
    double lo_si, hi_si;   // range of SI runs
    const char* unit_si;
    bool or_zero;          // 0 is accepted too: a default, an option or the first point of a curve
};

// Depths below the pile head: soil layers, p-y modifier rows, soil movement points.
inline constexpr Value_Range k_DepthRange = {-10000.0, 10000.0, " ft", -3000.0, 3000.0, " m", false};
// Effective unit weight: every soil weighs something under water, and a layer without weight
// would leave its sand without resistance and its clay without a transition depth.
inline constexpr Value_Range k_UnitWeightRange = {0.1, 500.0, " pcf", 0.02, 80.0, " kN/m3", false};
// Undrained and residual shear strengths of soils.
inline constexpr Value_Range k_ShearStrengthRange = {0.0, 100000.0, " psf", 0.0, 5000.0, " kPa", false};
inline constexpr Value_Range k_FrictionAngleRange = {0.0, 75.0, " degrees", 0.0, 75.0, " degrees", false};
// Epsilon-50: 0 takes the criterion's default.
inline constexpr Value_Range k_E50Range = {1e-5, 1.0, "", 1e-5, 1.0, "", true};
inline constexpr Value_Range k_JRange = {0.0, 10.0, "", 0.0, 10.0, "", false};
// Subgrade modulus k of clays, sands and cemented silt: 0 takes the criterion's default.
inline constexpr Value_Range k_SubgradeModulusRange = {0.1, 100000.0, " pci", 25.0, 25000000.0, " kN/m3", true};
inline constexpr Value_Range k_ElasticSubgradeRange = {0.0, 100000.0, " pci", 0.0, 25000000.0, " kN/m3", false};
inline constexpr Value_Range k_BlowCountRange = {0.0, 1000.0, " blows/ft", 0.0, 1000.0, " blows/0.3 m", false};
// Cone tip resistance, dilatometer and pressuremeter moduli.
inline constexpr Value_Range k_FieldTestRange = {0.0, 1000000.0, " psi", 0.0, 7000000.0, " kPa", false};
// Uniaxial compressive strength of weak rock and vuggy limestone; that of massive rock is at
// least 1 psi, for its Hoek-Brown strength divides by it.
inline constexpr Value_Range k_RockStrengthRange = {0.0, 1000000.0, " psi", 0.0, 7000000.0, " kPa", false};
inline constexpr Value_Range k_MassiveRockStrengthRange = {1.0, 1000000.0, " psi", 5.0, 7000000.0, " kPa", false};
// Initial modulus of weak rock, intact and mass moduli of massive rock: 0 for a modulus not
// given (massive rock computes its mass modulus from the intact one).
inline constexpr Value_Range k_RockModulusRange = {1.0, 1e8, " psi", 5.0, 7e8, " kPa", true};
inline constexpr Value_Range k_GSIRange = {0.0, 100.0, "", 0.0, 100.0, "", false};
inline constexpr Value_Range k_RockTypeRange = {1.0, 71.0, "", 1.0, 71.0, "", false};
// Points of user p-y curves: the first deflection is 0.
inline constexpr Value_Range k_UserDeflectionRange = {1e-6, 1000.0, " in", 1e-8, 25.0, " m", true};
inline constexpr Value_Range k_UserResistanceRange = {0.0, 1e7, " lb/in", 0.0, 2e6, " kN/m", false};
// Multipliers of the p-y curves; the curves divide deflections by the y-multiplier.
inline constexpr Value_Range k_PMultiplierRange = {0.0, 10.0, "", 0.0, 10.0, "", false};
inline constexpr Value_Range k_YMultiplierRange = {0.01, 100.0, "", 0.01, 100.0, "", false};
// Lateral soil movement (in; mm).
inline constexpr Value_Range k_SoilMovementRange = {-1000.0, 1000.0, " in", -25000.0, 25000.0, " mm", false};

// True when value lies in range r of the run's unit system; otherwise k_Inp_ValueOutOfRange
// naming the value (what, such as "epsilon-50 at the top of soil layer 2") and the line just read.
bool Value_In_Range(double value, const Value_Range& r, std::string_view what);

}  // namespace quarn
