// Concrete of a section: its constants from f'c, and the stress of every slice of the
// outer concrete and of the concrete inside a core. Compression is positive.
#pragma once

namespace quarn {

// Ec, modulus of rupture, strain at peak stress and cracking strain for the model code.
void Compute_Concrete_Parameters(int model);

// Stress of every slice of the outer concrete; sets b_ConcreteCracked for the trial.
void Compute_Concrete_Stresses();

// Stress of every slice of the concrete inside a core; can only add to b_ConcreteCracked.
void Compute_Core_Concrete_Stresses();

}  // namespace quarn
