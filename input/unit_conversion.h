// Conversion of the input to internal units, once per run.
#pragma once

namespace quarn {

void Convert_Input_Units_US();
void Convert_Input_Units_SI();

}  // namespace quarn
