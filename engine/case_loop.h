// Solution of one load case: node set-up, iteration to convergence, closing steps.
#pragma once

namespace quarn {

// Solves load case i_LoadCase; print_py_curves is the run's saved p-y printing switch,
// given back to the first converged case.
void Run_Load_Case(int print_py_curves);

// Where the node loads of a solution come from: the case's own profile (its combination's
// factored loads in LRFD runs), the profile outside LRFD runs and none in them, or the
// loads the nodes already hold.
enum class Node_Loads { Case, Unfactored, Keep };

// Lays the nodes along the pile at the current spacing with their elastic bending stiffness,
// sections, soil layers and the soil movement of case c (0: the profile for all cases
// only), and sets their loads as asked.
void Lay_Out_Pile_Nodes(Node_Loads loads, int c);

// Clears the deflections and presets the soil moduli: 0 above the ground, 50000 at and
// below it, with the vuggy-limestone layers' criteria run after each node (and the
// massive-rock layers' with massive_rock_first). May leave the stop code set.
void Start_Pile_From_Rest(bool massive_rock_first);

// Head condition type (1..5), its two head values and the axial load of the next solution;
// no tip shear yet.
void Set_Head_Condition(int type, double v1, double v2, double axial);

// How an iteration to convergence ends; iterations is the count at its end (the limit
// plus 1 when it ran out).
enum class Iteration_Outcome { Converged, Not_A_Number, Deflection_Limit, Iteration_Limit, Stopped };
struct Iteration_Result {
    Iteration_Outcome outcome;
    int iterations;
};

// Passes after which a load case's head deflection limit applies; the pile-head stiffness
// steps apply it as soon as a solution could converge.
inline constexpr int k_PassesBeforeDeflectionLimit = 10;
inline constexpr int k_PassesBeforeConvergence = 5;  // a solution converges only after more passes

// What a solution does besides the finite-difference passes and the p-y passes between them.
struct Iteration_Rules {
    bool first_py_pass;          // p-y curves of every layer before the first pass
    int deflection_limit_after;  // the head deflection limit ends the iteration after this many passes
    int log_case;                // case whose iteration lines are logged; 0 for none
};

// Iterates finite-difference solutions with new secant soil moduli (and, with section
// tables, new bending stiffness) until the deflections stop changing; writes no error block.
Iteration_Result Iterate_Pile_Solution(const Iteration_Rules& rules);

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
