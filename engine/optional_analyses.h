// Pile-head stiffness, pushover and buckling analyses, run after all load cases.
#pragma once

namespace quarn {

// Solves the 2n pile-head conditions of the stiffness analysis (head pushed sideways, then
// turned) and keeps each converged step's head deflection, rotation, moment and shear.
void Run_Pile_Head_Stiffness_Analysis();

// Solves the pile under growing head deflections with a free head, a fixed head or both,
// and keeps the head and largest moments and shears of every step.
void Run_Pushover_Analysis();

// Solves the pile under growing axial thrusts with one head loading, fits a hyperbola to
// the head deflections and reports the buckling capacity.
void Run_Buckling_Analysis();

}  // namespace quarn
