// Report banner and the echo of the input data.
#pragma once

namespace quarn {

void Write_Input_Echo();

}  // namespace quarn
