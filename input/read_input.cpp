// The keyword loop of the input data file.

#include "input/read_input.h"

namespace quarn {

void Read_Input_Data() {}

}  // namespace quarn
