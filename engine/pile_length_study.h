// Pile-head deflection against pile length for one load case.
#pragma once

namespace quarn {

// Solves load case c on piles shortened in steps and reports head deflection and the
// largest moment and shear against pile length.
void Run_Pile_Length_Study(int c);

}  // namespace quarn
