// Pile-head stiffness, pushover and buckling analyses.
#pragma once

namespace quarn {

void Run_Pile_Head_Stiffness_Analysis();
void Run_Pushover_Analysis();
void Run_Buckling_Analysis();

}  // namespace quarn
