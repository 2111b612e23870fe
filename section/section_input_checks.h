// Checks of the section input that the section analysis relies on, each failure a numbered
// input error, and the run's thrust list settled before the first section is analysed.
#pragma once

#include "section/section_geometry.h"

namespace quarn {

// The thrusts of every section's tables: the user curves' thrusts when a section is given
// by moment curves, else the run's list (the factored thrusts in LRFD runs). An empty list
// is k_Inp_NoThrust, whose solution names what the kind of run takes its thrusts from.
void Settle_Section_Thrust_List();

// The first section given by moment curves, whose curves' thrusts are the run's thrust list
// once the list is settled; 0 when no section is.
int fn_User_Curve_List_Section();

// Type code, dimensions, materials, counts and curves of section s.
void Check_Section_Input(int s);

// The values that the elastic bending stiffness of section s comes from, as a pile analysis
// without section tables takes it (steel pipes, elastic sections; no other section has one):
// diameter, wall and modulus of a pipe; modulus, inertia and shape of an elastic section.
void Check_Elastic_Stiffness_Input(int s);

// Each of the n bars (or strands) of diameter d at (x, y) lies inside the concrete of the
// working section, clear of its core or void; word names them in the message ("Bar" or
// "Strand").
void Check_Bars_Inside(const Vertex_Array& x, const Vertex_Array& y, const Vertex_Array& d, int n, const char* word);

}  // namespace quarn
