// Report banner and the echo of the input data.

#include "echo/input_echo.h"

namespace quarn {

void Write_Input_Echo() {}

}  // namespace quarn
