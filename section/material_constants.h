// Constants shared by the material laws and the section reports.
#pragma once

namespace quarn {

inline constexpr double k_KpaPerKsi = 6894.757291;  // kPa in one ksi
inline constexpr double k_KipsPerPound = 0.001;     // kip in one pound; also ksi in one psi

}  // namespace quarn
