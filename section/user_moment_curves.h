// Tables of a section given by the user's moment curves (one curve per axial thrust),
// resampled to at most 150 points, with their nominal moment capacities.
#pragma once

namespace quarn {

void Compute_User_Moment_Curves(int s);

}  // namespace quarn
