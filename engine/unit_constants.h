// Conversion factors between the units of the input, the internal units and the report.
#pragma once

#include <numbers>

namespace quarn {

inline constexpr double k_InchesPerFoot = 12.0;
inline constexpr double k_CubicInchesPerCubicFoot = 1728.0;
inline constexpr double k_PsfPerPsi = k_InchesPerFoot * k_InchesPerFoot;  // square inches in a square foot
inline constexpr double k_PcfPerPci = 1728.0;                  // pounds per cubic foot in one pci
inline constexpr double k_MetresPerInch = 0.0254;
inline constexpr double k_MetresPerFoot = 0.3048;
inline constexpr double k_MillimetresPerMetre = 1000.0;
inline constexpr double k_KPaPerPsi = 6.894757293168;
inline constexpr double k_KNPerMPerLbPerIn = k_KPaPerPsi * k_MetresPerInch;  // kN/m in one lb/in
inline constexpr double k_KNPerM3PerPci = k_KPaPerPsi / k_MetresPerInch;     // kN/m3 in one pci
inline constexpr double k_KipsPerPound = 0.001;
inline constexpr double k_InchPoundsPerInchKip = 1000.0;
inline constexpr double k_PoundsPerKip = 1000.0;
inline constexpr double k_PsiPerKsi = 1000.0;
inline constexpr double k_DegreesPerRadian = 180.0 / std::numbers::pi;

}  // namespace quarn
