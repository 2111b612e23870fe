// Finite-difference solution of the pile as a beam-column on soil springs:
// R y'''' + Q y'' + k y = w, with M = R y'' and V = R y''' + Q y'.
#pragma once

#include "capacities.h"
#include "fixed_array.h"
#include "pile_nodes.h"
#include "solver_state.h"

namespace quarn {

// The head system that head condition types 1 to 4 give: two rows in the head deflection y(1)
// and the head chord y(1) - y(0).
inline constexpr int k_HeadUnknowns = 2;

using Head_Matrix = Arr2<double, k_HeadUnknowns, k_HeadUnknowns>;
using Head_Vector = Arr1<double, k_HeadUnknowns>;

// Deflections of one solution of the pile.
struct Pile_Deflections {
    Arr1<double, k_MaxNodes> y;            // deflection of node j; entry n + 1: the imaginary node below the tip (in; m)
    Arr1<double, k_MaxNodes + 1, 0> d2y;   // second difference y(j-1) - 2 y(j) + y(j+1) at node j, as solved;
                                           // entry 0: the imaginary node above the head (in; m)
    double s_head;                         // head chord y(1) - y(0), as solved (in; m)
    double y_above1;                       // imaginary node one spacing above the head (in; m)
    double y_above2;                       // imaginary node two spacings above the head (in; m)
};

// Outcome of one solution: solved in balance; solved but out of balance beyond 1E-6 after
// refinement (the best refinement is the solution); or failed on a pivot too small to divide
// by: exactly 0 in the elimination from the tip, or below 1E-50 in the head system.
enum class Solve_Outcome { Solved, Out_Of_Balance, Small_Pivot };

// The solver's core: the deflections of the pile with the bending stiffness, soil moduli
// and loads of nodes, under the head condition, axial load and tip shear of head, refined
// while its forces and their moments are out of balance beyond rounding. On entry y holds
// the previous deflections (its head deflection and chord are kept for a condition type
// outside 1 to 5); on return y holds the new solution. A failed solution leaves y as it was.
// Writes nothing else.
[[nodiscard]] Solve_Outcome Solve_Pile(const Pile_Nodes_Data& nodes, const Solver_State_Data& head,
                                       Pile_Deflections& y);

// True when solution y of the pile of nodes under head is in balance: its head shear
// against the soil reactions, distributed loads and tip shear summed over the pile, and the
// moments of all of them, the head moment and the thrust about the head, each within 1E-6 of
// the largest of its terms (or the rounding of them).
[[nodiscard]] bool fn_In_Balance(const Pile_Nodes_Data& nodes, const Solver_State_Data& head,
                                 const Pile_Deflections& y);

// fn_In_Balance of the solution that the model holds: the last pass stored, or the pass that a
// case restored.
[[nodiscard]] bool fn_Solution_Balanced();

// Number of buckling modes of the pile under axial load q (lb; kN): the negative pivots of
// the energy of its difference equations, factored as the solver eliminates them, with the
// bending stiffness, soil moduli and head condition type of nodes and head. The pile is
// stable under q when it has none.
[[nodiscard]] int fn_Buckling_Modes(const Pile_Nodes_Data& nodes, const Solver_State_Data& head, double q);

// True when the pile, with the bending stiffness, soil moduli and head condition of nodes
// and head, is past the buckling load of its difference equations under a compressive axial
// load q (lb; kN): their energy has a buckling mode.
[[nodiscard]] bool fn_Pile_Buckled(const Pile_Nodes_Data& nodes, const Solver_State_Data& head, double q);

// True when the passes give node 2 the head node's bending stiffness: unless node 2 is in
// an elastic section, or the case has given it back its own.
[[nodiscard]] bool fn_Node2_Takes_Head_Stiffness();

// One pass of a case's iteration (iteration 1-based within the case): the head stiffness
// carried to node 2, the solution of the shared nodes and head condition, under the tip
// shear that Solver_State holds for the pass, into y_Node, d2y_Node, the head chord and the
// imaginary head nodes, the largest change of deflection and its node, and whether the
// pass's own elimination has a buckling mode (Solver_State.b_PassBuckled). A pass out of
// balance is stored as its best refinement: the iteration goes on, and only the solution a
// case accepts must be in balance. A failed pass changes no deflection and writes nothing:
// its caller stops the run through Stop_On_Failed_Pass.
[[nodiscard]] Solve_Outcome Solve_Pile_FD_Equations(int iteration);

// The k_Run_SolveFailed block of the last failed pass to the report and the run-message
// file, its pivot and, for the head system, that system; then the stop.
void Stop_On_Failed_Pass();

// The k_Run_SolveFailed block of the model's solution, which a case accepted out of
// balance, to the report and the run-message file: the equation out of balance with its
// figures, what the solution's nodes show of the cause and what helps; then the stop.
void Stop_On_Unbalanced_Solution();

// Shear at the tip for tip deflection yt from the tip shear curve, of the sign of yt;
// 0 without "UseTipShear YES". (lb; kN)
double fn_Tip_Shear(double yt);

// Solves a x = b of order n (up to 2) by Gaussian elimination without pivoting; a and b
// are overwritten. Returns 0, or the row k of a pivot below 1e-50, x then left as it was.
[[nodiscard]] int Gauss_Solver(Head_Matrix& a, Head_Vector& b, Head_Vector& x, int n);

// The k_Run_SolveFailed block of small pivot k of the head system a x = b to the report and
// the run-message file, showing a, b and x; then the stop.
void Stop_On_Small_Pivot(int k, const Head_Matrix& a, const Head_Vector& b, const Head_Vector& x);

}  // namespace quarn
