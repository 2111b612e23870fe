// p- and y-multipliers of the p-y curves by depth.
#pragma once

namespace quarn {

// Multiplier of the soil resistance at depth x below the pile head (in; m); 1 where the
// p-y modification table does not reach or "UsePYModifiers" is off.
double fn_pMultiplier_at_Depth_X(double x);

// Multiplier of the deflection at depth x; the same rule as the p-multiplier.
double fn_yMultiplier_at_Depth_X(double x);

}  // namespace quarn
