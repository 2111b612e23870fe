// Results of a converged load case in the output report and the plot output file.
#pragma once

namespace quarn {

// Writes the results of converged load case c, solved in it iterations. Placeholder
// until the results report is built: writes nothing.
inline void Write_Load_Case_Results(int /*c*/, int /*it*/) {}

}  // namespace quarn
