// Moment-curvature and bending-stiffness tables of one pile section.
#pragma once

namespace quarn {

// Computes and reports the tables of section i_Section.
void Compute_Section_Nonlinear_EI();

// A pile analysis without section tables takes the elastic bending stiffness of its sections
// instead: checks, section by section, the values that stiffness comes from, and stops the
// run at the first that fails.
void Check_Elastic_Sections();

}  // namespace quarn
