// Moment-curvature and bending-stiffness tables of one pile section.

#include "section/section_analysis.h"

namespace quarn {

void Compute_Section_Nonlinear_EI() {}

}  // namespace quarn
