// Checks of the section input that the section analysis relies on, each failure a numbered
// input error, and the sections' thrusts checked before the first section is analysed.
#pragma once

#include "section/section_geometry.h"

namespace quarn {

// The thrusts of every section's tables, checked before the first section is analysed: a
// section given by moment curves has its curves, which must ascend (k_Inp_CurveThrusts); every
// other section the run's list (the factored thrusts in LRFD runs), which is k_Inp_NoThrust
// when empty, its solution naming what the kind of run takes its thrusts from.
void Settle_Section_Thrust_List();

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
