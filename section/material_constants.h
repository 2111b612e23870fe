// Constants shared by the material laws and the section reports.
#pragma once

#include "engine/unit_constants.h"  // k_KipsPerPound: kip in one pound, ksi in one psi

namespace quarn {

inline constexpr double k_KpaPerKsi = 6894.757291;  // kPa in one ksi

}  // namespace quarn
