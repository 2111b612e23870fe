// Solution of one load case: node set-up, iteration to convergence, closing steps.
#pragma once

namespace quarn {

// Solves load case i_LoadCase; print_py_curves is the run's saved p-y printing switch,
// given back to the first converged case.
void Run_Load_Case(int print_py_curves);

}  // namespace quarn
