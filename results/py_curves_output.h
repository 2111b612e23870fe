// p-y curves reported at the specified output depths.
#pragma once

namespace quarn {

// Writes the p-y curves of every output depth through the layers' criteria, then
// restores the analysis node grid. Placeholder until the results report is built:
// writes nothing.
inline void Write_PY_Curves_At_Output_Depths() {}

}  // namespace quarn
