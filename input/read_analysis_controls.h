// The control blocks of the optional analyses (FOUNDATION STIFFNESS, PILE PUSHOVER
// ANALYSIS DATA, PILE BUCKLING ANALYSIS DATA) and the SOIL MOVEMENTS block.
#pragma once

namespace quarn {

void Read_Stiffness_Control();
void Read_Pushover_Control();
void Read_Buckling_Control();
void Read_Soil_Movements();

}  // namespace quarn
