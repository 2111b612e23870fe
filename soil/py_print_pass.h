// The print pass of the p-y curves: the curve of every output depth, reported through the
// criterion of the layer that holds it.
#pragma once

namespace quarn {

// Writes plot Line 6 and the p-y curve of every output depth through the criterion of
// the layer that holds it (the criteria write the tables and plot Lines 7 and 8), then
// restores the analysis node grid and its layer and section assignments. A criterion's
// fatal error returns at once, leaving the temporary nodes.
void Write_PY_Curves_At_Output_Depths();

}  // namespace quarn
