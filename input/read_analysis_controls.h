// The control blocks of the optional analyses (FOUNDATION STIFFNESS, PILE PUSHOVER
// ANALYSIS DATA, PILE BUCKLING ANALYSIS DATA) and the SOIL MOVEMENTS block.
#pragma once

namespace quarn {

// Each reads its block; the pushover, buckling and soil movement blocks only when their
// option asks for them (otherwise they read no line). The control values of an analysis
// the options ask for are checked against their ranges (input/value_ranges.h).
void Read_Stiffness_Control();
void Read_Pushover_Control();
void Read_Buckling_Control();
void Read_Soil_Movements();

}  // namespace quarn
