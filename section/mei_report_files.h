// Moment-versus-EI report files: one per pair of section and axial thrust, named by the
// host's list, each line the moment and curvature of one curve point.
#pragma once

namespace quarn {

// Writes the file of section s under thrust t of the run's thrust list from curve k of the
// working section. A missing name is noted in the run-message file instead; a file that
// cannot be created or written is k_Run_OutputNotWritten (Note_Output_Failure).
void Write_MEI_Report_File(int s, int t, int k);

}  // namespace quarn
