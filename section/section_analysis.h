// Moment-curvature and bending-stiffness tables of one pile section.
#pragma once

namespace quarn {

// Computes and reports the tables of section i_Section.
void Compute_Section_Nonlinear_EI();

}  // namespace quarn
