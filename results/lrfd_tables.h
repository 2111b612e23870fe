// LRFD performance table and governing load combinations, called by the summary of
// pile-head responses in LRFD runs.
#pragma once

namespace quarn {

// Column layouts of the LRFD performance table: the wide report's full table (with the
// shear columns when any section was given a shear capacity) or the narrow report's
// moment and shear parts.
enum class LRFD_Table_Layout { Full, Full_With_Shear, Moment_Part, Shear_Part };

// Whether any pile section was given a shear capacity: only such sections are judged in
// shear, and only then do the tables carry the shear columns and the governing shear part.
bool fn_Any_Shear_Capacity_Given();

// Judges every pair of combination and section against the factored capacities, finds the
// governing pairs, and writes the table in the layout with its closing line; every FAIL
// written records warning -400. Moments are judged only in a run that computed the
// section tables; in any other the moment columns show N/A and a note says why.
void Write_LRFD_Performance_Table(LRFD_Table_Layout layout);

// Writes the combination and section whose developed moment (when the run judged moments)
// and shear (when any section was given a shear capacity) is the largest fraction of the
// factored capacity.
void Write_LRFD_Governing_Cases();

}  // namespace quarn
