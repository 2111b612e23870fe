// Checks of the section input that the section analysis relies on, each failure a numbered
// input error, and the run's thrust list settled before the first section is analysed.
#pragma once

#include "section/section_geometry.h"

namespace quarn {

// The thrusts of every section's tables: the user curves' thrusts when a section is given
// by moment curves, else the run's list (the factored thrusts in LRFD runs).
void Settle_Section_Thrust_List();

// Type code, dimensions, materials, counts and curves of section s.
void Check_Section_Input(int s);

// Each of the n bars (or strands) of diameter d at (x, y) lies inside the concrete of the
// working section, clear of its core or void; word names them in the message ("Bar" or
// "Strand").
void Check_Bars_Inside(const Vertex_Array& x, const Vertex_Array& y, const Vertex_Array& d, int n, const char* word);

}  // namespace quarn
