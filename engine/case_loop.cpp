// Solution of one load case: node set-up, iteration to convergence, closing steps.

#include "engine/case_loop.h"

namespace quarn {

void Run_Load_Case(int /*print_py_curves*/) {}

}  // namespace quarn
