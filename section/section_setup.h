// Preparation of the working section for its moment-curvature curves: geometry rotated to
// the loading direction, slice boundaries and areas, concrete constants and prestress.
#pragma once

namespace quarn {

// angle: loading angle (radians); concrete_model: the outer concrete's model code.
void Initialize_EI_Vars(double angle, int concrete_model);

}  // namespace quarn
