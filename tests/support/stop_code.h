// Clears the run's stop code between the cases of a unit test that stops a run several times.
#pragma once

#include "engine/run_state.h"

namespace quarn_test {

inline void Clear_Stop_Code() { quarn::Run_State.i_ErrorFlag = 0; }

}  // namespace quarn_test
