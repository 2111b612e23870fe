// The SECTIONS block: the pile sections from the head down, their dimensions and
// materials, the pile length and the depth table of the section ends.
#pragma once

namespace quarn {

// Reads the block into Pile_Sections, X_PileTip, SectionSummary and NumSectionEnds; a value
// outside the range of its quantity (input/value_ranges.h) stops the reading.
void Read_Section_Data();

// True when the run is not LRFD, or when the bottom shear capacity of every type-12 section
// given a top capacity lies in its range; otherwise k_Inp_ValueOutOfRange naming the first
// that does not and its line. Called after the file is read, for sections read before an
// OPTIONS block made the run LRFD.
bool Bottom_Shear_Capacities_Suit_LRFD();

}  // namespace quarn
