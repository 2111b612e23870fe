// Moment-curvature curves of the working section, one per axial thrust: the curvature is
// stepped up and the neutral axis found at each step until a strain, moment or point limit
// ends the curve; each curve's nominal moment capacity; tables, plot records, report files.
#pragma once

namespace quarn {

// mode: always 1, the computation for loading angle 0.
void Compute_Moment_Curvature(int mode);

}  // namespace quarn
