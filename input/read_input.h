// The keyword loop of the input data file.
#pragma once

namespace quarn {

// Reads the input data file from its second line up to END into the model.
void Read_Input_Data();

}  // namespace quarn
