// The moment-versus-EI report names of "M_vs_EI_report_names.txt".
#pragma once

namespace quarn {

// Run step 4: the list must be in the current folder; a list that cannot be opened stops
// the run. Its names are read when the first report needs one.
void Check_MEI_Report_Names();

// The names into Run_Files, once per run: one per line, up to the list's room.
void Read_MEI_Report_Names();

}  // namespace quarn
