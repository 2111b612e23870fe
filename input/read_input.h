// The keyword loop of the input data file.
#pragma once

namespace quarn {

// Reads the input data file from the line after its tag up to the line "END" into the
// model, block by block, then builds the axial thrust list. Returns early, with the stop
// code set, on the first input error.
void Read_Input_Data();

}  // namespace quarn
