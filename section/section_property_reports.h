// The "Dimensions and Properties" block of a section's report, by section type code, and
// the table of bars given one by one.
#pragma once

namespace quarn {

// Heading and property lines of a reinforced or steel section (codes 0 to 4), or the
// dimension lines of a prestressed section (codes 5 to 10).
void Write_Section_Property_Block(int type_code);

// "Reinforcing Bar Details:" table of the section record's bars.
void Write_Reinforcing_Bar_Details();

// Edge-to-edge spacing of neighbouring bundles of a circular cage.
double Edge_To_Edge_Bar_Spacing();

}  // namespace quarn
