// Solution of one load case: node set-up, iteration to convergence, closing steps.
#pragma once

namespace quarn {

// Solves load case i_LoadCase; print_py_curves is the run's saved p-y printing switch,
// given back to the first converged case.
void Run_Load_Case(int print_py_curves);

// Lays the nodes of case c along the pile and sets their loads, bending stiffness,
// sections, soil layers, soil movement and initial soil moduli, and the case's pile-head
// condition. May leave the stop code set.
void Set_Up_Case_Nodes(int c);

// Iterates finite-difference solutions of case c with new secant soil moduli until the
// deflections stop changing. Returns the iterations used by a converged case; 0 when the
// case did not converge (runtime error 10) or a stop code was set.
int Iterate_Case_To_Convergence(int c);

// Index of the thrust table bracketing axial thrust p (kips; kN): the first t with
// ThrustList(t) <= p < ThrustList(t + 1), the last at or above the largest, 1 at or below
// the smallest; 0 for an empty list.
int fn_Thrust_Bracket(double p);

// Bending stiffness of the nodes from the section tables for the case's axial load.
void Update_Node_EI_For_Case_Thrust();

// Writes the analysis of convergence performance after the iteration limit was reached
// (the Runtime Error No. 10 block); the caller then records the error.
void Write_Non_Convergence_Report();

}  // namespace quarn
