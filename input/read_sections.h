// The SECTIONS block: the pile sections from the head down, their dimensions and
// materials, the pile length and the depth table of the section ends.
#pragma once

namespace quarn {

// Reads the block into Pile_Sections, X_PileTip, SectionSummary and NumSectionEnds; a value
// outside the range of its quantity (input/value_ranges.h) stops the reading.
void Read_Section_Data();

}  // namespace quarn
