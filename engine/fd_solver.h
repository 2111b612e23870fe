// Finite-difference solution of the pile as a beam-column on soil springs:
// R y'''' + Q y'' + k y = w, with M = R y'' and V = R y''' + Q y'.
#pragma once

#include "capacities.h"
#include "fixed_array.h"
#include "pile_nodes.h"
#include "solver_state.h"

namespace quarn {

// The head system that the head condition gives: two rows in the head deflection y(1) and
// the head chord y(1) - y(0).
inline constexpr int k_HeadUnknowns = 2;

using Head_Matrix = Arr2<double, k_HeadUnknowns, k_HeadUnknowns>;
using Head_Vector = Arr1<double, k_HeadUnknowns>;

// The head system a x = b and its elimination without pivoting: row 2 less l21 times row 1
// leaves the second pivot.
struct Head_System {
    Head_Matrix a;  // the rows as formed: coefficients of y(1) and of y(1) - y(0)
    Head_Vector b;  // their right-hand sides (in; m)
    Head_Vector x;  // the solution; where a pivot fails, the head that the previous pass left (in; m)
    double l21;     // multiple of row 1 taken from row 2: a(2,1) / a(1,1)
    double pivot2;  // second pivot: a(2,2) - l21 a(1,2)
};

// Deflections of one solution of the pile.
struct Pile_Deflections {
    Arr1<double, k_MaxNodes> y;            // deflection of node j; entry n + 1: the imaginary node below the tip (in; m)
    Arr1<double, k_MaxNodes + 1, 0> d2y;   // second difference y(j-1) - 2 y(j) + y(j+1) at node j, as solved;
                                           // entry 0: the imaginary node above the head (in; m)
    double s_head;                         // head chord y(1) - y(0), as solved (in; m)
    double y_above1;                       // imaginary node one spacing above the head (in; m)
};

// Outcome of one solution: solved in balance; solved but out of balance beyond 1E-6 after
// refinement (the best refinement is the solution); or failed on a pivot too small to divide
// by: exactly 0 in the elimination from the tip, or below 1E-50 in the head system.
enum class Solve_Outcome { Solved, Out_Of_Balance, Small_Pivot };

// What failed a solution: a pivot of exactly 0 in the elimination from the tip at a node; or
// else a pivot of the head system below 1E-50, its row and value, the system as formed and
// whether soil below the head resisted the pile's movement.
struct Solve_Failure {
    int zero_pivot_node;   // the first node from the tip with a zero pivot; 0: the head system failed
    int pivot_row;         // the row of the head system whose pivot failed
    double pivot;          // its pivot
    Head_System head;      // the head system as formed, x as the previous pass left it
    bool soil_below_head;  // some node below the head had a soil term in the failed solve
};

// A solution's outcome and, where it failed, what failed it.
struct Solve_Result {
    Solve_Outcome outcome;
    Solve_Failure failure;  // set only for Solve_Outcome::Small_Pivot
};

// The solver's core: the deflections of the pile with the bending stiffness, soil moduli
// and loads of nodes, under the head condition, axial load and tip shear of head, refined
// while its forces and their moments are out of balance beyond rounding. On entry y holds
// the previous deflections (its head deflection and chord are kept for a condition type
// outside 1 to 5); on return y holds the new solution. A failed solution leaves y as it was.
// Writes nothing else.
[[nodiscard]] Solve_Result Solve_Pile(const Pile_Nodes_Data& nodes, const Solver_State_Data& head,
                                      Pile_Deflections& y);

// True when solution y of the pile of nodes under head is in balance: its head shear
// against the soil reactions, distributed loads and tip shear summed over the pile, and the
// moments of all of them, the head moment and the thrust about the head, each within 1E-6 of
// the largest of its terms (or the rounding of them).
[[nodiscard]] bool fn_In_Balance(const Pile_Nodes_Data& nodes, const Solver_State_Data& head,
                                 const Pile_Deflections& y);

// fn_In_Balance of the solution that the model holds: the last pass stored, or the pass that
// a case restored.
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
// imaginary head node, the largest change of deflection and its node, and whether the
// pass's own elimination has a buckling mode (Solver_State.b_PassBuckled). A pass out of
// balance is stored as its best refinement: the iteration goes on, and only the solution a
// case accepts must be in balance. A failed pass changes no deflection and writes nothing:
// its caller stops the run through Stop_On_Failed_Pass with the failure returned.
[[nodiscard]] Solve_Result Solve_Pile_FD_Equations(int iteration);

// The k_Run_SolveFailed block of failed solution f to the report and the run-message file,
// its pivot and, for the head system, that system and what resisted the pile; then the stop.
void Stop_On_Failed_Pass(const Solve_Failure& f);

// The k_Run_SolveFailed block of the model's solution, which a case accepted out of
// balance, to the report and the run-message file: the equation out of balance with its
// figures, what the solution's nodes show of the cause and what helps; then the stop.
void Stop_On_Unbalanced_Solution();

// Shear at the tip for tip deflection yt from the tip shear curve, of the sign of yt;
// 0 without "UseTipShear YES". (lb; kN)
double fn_Tip_Shear(double yt);

// Solves the head system by Gaussian elimination without pivoting, testing both pivots:
// 0 with sys.x solved, or the row whose pivot lies below 1E-50 (sys.x then left as it was).
[[nodiscard]] int Gauss_Solver(Head_System& sys);

}  // namespace quarn
