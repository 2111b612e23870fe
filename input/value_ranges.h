// The ranges of the section values and of the control values of the optional analyses:
// wide enough for every real pile section and analysis, and narrow enough that every
// computation on them stays finite. Each range is given in the units of the input data
// file, for US customary and for SI runs.
#pragma once

#include <string_view>

namespace quarn {

// lo to hi with the unit written after each number, in a US customary run and in an SI run.
struct Unit_Range {
    double us_lo, us_hi;
    std::string_view us_unit;
    double si_lo, si_hi;
    std::string_view si_unit;
};

// The values a check leaves to rules of their own: none, zero (a value with a meaning of
// its own), or zero and below (refused by the checks of the section analysis or the echo,
// or meaning "none given").
enum class Left_Out { None, Zero, Not_Positive };

inline constexpr Unit_Range k_SectionLengthRange{0.01, 1e4, " ft", 0.003, 3000.0, " m"};
inline constexpr Unit_Range k_DimensionRange{0.01, 1200.0, " in", 0.25, 30000.0, " mm"};
inline constexpr Unit_Range k_AreaRange{1e-4, 2e6, " in^2", 0.05, 1e9, " mm^2"};
inline constexpr Unit_Range k_InertiaRange{1e-8, 1e13, " in^4", 0.004, 4e18, " mm^4"};
inline constexpr Unit_Range k_YieldStressRange{1000.0, 1e6, " psi", 7000.0, 7e6, " kPa"};
inline constexpr Unit_Range k_ModulusRange{1e4, 1e9, " psi", 7e4, 7e9, " kPa"};
// The concrete law takes the root of 1 - 7.5 / sqrt(f'c psi): f'c above 56.25 psi.
inline constexpr Unit_Range k_ConcreteStrengthRange{100.0, 1e5, " psi", 700.0, 7e5, " kPa"};
inline constexpr Unit_Range k_AggregateSizeRange{0.01, 10.0, " in", 0.25, 250.0, " mm"};
inline constexpr Unit_Range k_ShearCapacityRange{1.0, 1e12, " lb", 0.005, 5e9, " kN"};
inline constexpr Unit_Range k_ForceRange{-1e10, 1e10, " lb", -5e7, 5e7, " kN"};
inline constexpr Unit_Range k_CompressionRange{0.0, 1e10, " lb", 0.0, 5e7, " kN"};
inline constexpr Unit_Range k_MomentRange{-1e15, 1e15, " in-lb", -1e11, 1e11, " kN-m"};
inline constexpr Unit_Range k_PlasticMomentRange{1.0, 1e15, " in-lb", 1e-4, 1e11, " kN-m"};
inline constexpr Unit_Range k_BendingStiffnessRange{1.0, 1e18, " lb-in^2", 1e-6, 1e13, " kN-m^2"};
inline constexpr Unit_Range k_CurvatureRange{1e-10, 1.0, " rad/in", 1e-9, 40.0, " rad/m"};
inline constexpr Unit_Range k_LossFractionRange{0.0, 1.0, "", 0.0, 1.0, ""};
inline constexpr Unit_Range k_StiffnessDeflectionRange{1e-6, 1000.0, " in", 2.5e-8, 25.0, " m"};
inline constexpr Unit_Range k_StiffnessRotationRange{1e-6, 1.0, " rad", 1e-6, 1.0, " rad"};
inline constexpr Unit_Range k_PushoverDeflectionRange{-1000.0, 1000.0, " in", -25.0, 25.0, " m"};
inline constexpr Unit_Range k_HeadSlopeRange{-1.0, 1.0, " rad", -1.0, 1.0, " rad"};
inline constexpr Unit_Range k_RotationalRestraintRange{0.0, 1e30, " in-lb/rad", 0.0, 1e26, " kN-m/rad"};

// True when value lies in the range of the run's unit system or is one that left_out leaves
// to other rules; otherwise k_Inp_ValueOutOfRange naming the value (what: the quantity, such
// as "diameter of section 2"), the line just read and the range.
bool Value_In_Range(double value, const Unit_Range& range, std::string_view what, Left_Out left_out = Left_Out::None);

}  // namespace quarn
