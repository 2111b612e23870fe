// Solution of one load case: node set-up, iteration to convergence, closing steps.
#pragma once

#include <optional>

#include "engine/fd_solver.h"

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
// massive-rock layers' with massive_rock_first). A node whose set-up bending stiffness
// is the one it is solved with, and is not above 0, stops the run first
// (k_Run_NodeWithoutStiffness). May leave the stop code set.
void Start_Pile_From_Rest(bool massive_rock_first);

// A pile-head condition: its type (k_Head... of engine/solver_state.h) and its two given
// values in the order of a load case: the shear (types 1 to 3) or the deflection (4 and 5),
// then the moment (1 and 4), the slope (2 and 5) or the rotational stiffness (3).
// (lb, in, in-lb, rad, in-lb/rad; kN, m, kN-m, rad, kN-m/rad)
struct Head_Condition {
    int type;
    double value1;
    double value2;
};

// The head condition of load case c, or of LRFD combination c: shear and moment with its
// factored loads.
Head_Condition Case_Head_Condition(int c);

// The axial thrust of load case or LRFD combination c. (lb; kN)
double Case_Thrust(int c);

// The head condition and axial thrust (lb; kN) of the next solution; no tip shear yet.
void Set_Head_Condition(const Head_Condition& head, double thrust);

// Lays the nodes of case c along the pile and sets their loads, bending stiffness,
// sections, soil layers, soil movement and initial soil moduli, then the pile-head
// condition head and the axial thrust, and the bending stiffness for that thrust. May leave
// the stop code set.
void Set_Up_Case(int c, const Head_Condition& head, double thrust);

// Set_Up_Case with the case's own head condition and thrust.
void Set_Up_Case_Nodes(int c);

// How the iteration of a case ended.
enum class Iteration_Result {
    Converged,         // the deflections stopped changing
    Not_A_Number,      // a head deflection or largest change that is not a number
    Deflection_Limit,  // the head deflection reached the deflection limit
    Iteration_Limit,   // the iteration limit passed without convergence
    Moment_Capacity,   // converged with a node's moment beyond its section's capacity, or a
                       // head moment given beyond the capacity of the head's section
    Slope_Limit,       // converged with a node's or segment's slope beyond what a pile can have
    Buckled,           // converged under a thrust above the buckling load of the converged pile
    Solve_Failed,      // a pass's solution failed on a pivot too small to divide by (Case_Outcome.failure
                       // tells what failed; Stop_On_Failed_Solution writes its block)
    Out_Of_Balance,    // the solution accepted is out of balance beyond 1E-6 after refinement
                       // (Stop_On_Failed_Solution writes its block)
    Stopped            // a stop code was set within (its block already written)
};

// The node at which a converged solution exceeds a limit, the value it has there and the
// limit: moment and capacity (lb-in; kN-m), or slope and its limit (rad) at the node or, for
// a segment's chord slope, at the segment from the node to the node below it.
struct Node_Excess {
    int node;
    double value;
    double limit;
    bool segment;
    bool given = false;  // the moment is the head moment given (load types 1 and 4), which no
                         // pass computed: the head node's, judged before the first pass
};

// How a buckled outcome was judged: under the case's own head shear, or under a notional
// one in place of a head shear too small to bend a straight pile; and the buckling load of
// the difference equations of the solution judged.
struct Buckling_Verdict {
    double notional_shear;            // the notional head shear; 0: the case's own (lb; kN)
    Iteration_Result notional_end;    // how the solution under it ended: Converged when it converged
                                      // past its buckling load, else the failure that refused it
    double buckling_load;             // 0 when no converged solution gave one (lb; kN)
};

// The result of a case's iteration, the iterations it ran and, for a moment-capacity or
// slope-limit result, where and by how much; for an iteration-limit result of a case whose
// bending stiffness cycled, the node of that stiffness whose moment reached its section's
// capacity (node 0: none); for a buckled result, how it was judged; for a failed solve, what
// failed it.
struct Case_Outcome {
    Iteration_Result result;
    int iterations;
    Node_Excess excess{};
    Buckling_Verdict buckling{};
    Solve_Failure failure{};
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
    int first_iteration = 1;     // number of the first pass: above 1 when a solution iterates on
};

// Iterates finite-difference solutions with new secant soil moduli (and, with section
// tables, new bending stiffness) until the deflections stop changing. An iteration whose
// deflections fall into a cycle (they come back after 2 to 12 passes, each pass changing
// them by more than the tolerance) averages from then on the new secant values of the nodes
// that cycle with those they used (the new values' share halving while the averaged passes'
// largest change does not shrink), and converges only where one plain pass changes its
// deflections by no more than the tolerance, a pass converged at the iteration limit too
// (Solver_State.i_CyclePass and i_CyclePeriod tell the cycle found, i_RefusedPass and
// dy_RefusalMax the passes the plain ones refused). Solver_State.i_BuckledPass keeps the last
// pass after the first (which starts from the preset soil moduli) whose difference equations,
// with the stiffness and moduli it was solved with, were past their buckling load under the
// axial load. A pass that the solve cannot bring into
// balance iterates on with its best refinement, but where it leaves a hinge (Unbalanced_Outcome)
// the iteration ends with the moment-capacity outcome; a pass that fails on a small pivot ends
// it as failed. A solution that starts (rules.first_iteration 1) under a head moment given
// (load types 1 and 4) more than the margin of k_MomentCapacityMargin above the capacity of the
// head node's section under its thrust ends, after the first p-y pass, before its first
// finite-difference pass: the moment-capacity outcome at node 1 with the given moment, after 0
// iterations. Writes no error block of its own outcome.
[[nodiscard]] Case_Outcome Iterate_Pile_Solution(const Iteration_Rules& rules);

// Iterates finite-difference solutions of case c with new secant soil moduli until the
// deflections stop changing, logging every iteration; a head moment given beyond the capacity
// of the head's section (more than the margin of k_MomentCapacityMargin) is the
// moment-capacity outcome before the first pass. A converged solution that no pile can
// give is not accepted: a head deflection at or beyond the deflection limit is the
// deflection-limit outcome. With section tables, a node's moment above its moment capacity
// (more than the margin of k_MomentCapacityMargin) has not settled: the case iterates on
// (node 2, when it carried the head node's stiffness beyond its own capacity, with its own
// stiffness from then on) and is judged again at each pass that converges; moments that do
// not settle within the iteration limit, or a pile that fails while they iterate on, give
// the moment-capacity outcome. Else a compressive thrust above the buckling load of the pile
// as converged is the buckled outcome; else a node's or segment's slope beyond
// k_LargestSlope the slope-limit outcome. A case that passes, whose head condition gives the
// shear (types 1 to 3) and whose head shear is smaller than the notional fraction of its
// compressive thrust, is judged once more under a notional head shear of that fraction of
// the thrust: a pile that converges past its buckling load under it, or that finds no
// accepted solution, is the buckled outcome; else the case's own solution stands, as it
// was, and must be in balance: else the outcome that Unbalanced_Outcome gives it. Writes no
// error block of its own outcome: a caller that does not accept it passes it to
// Stop_On_Case_Outcome.
[[nodiscard]] Case_Outcome Iterate_Case_To_Convergence(int c);

// Iterate_Case_To_Convergence without the notional verdict: the case's own solution under
// its head condition, judged against the deflection limit, the moment capacities, the
// buckling load and the slope limit; the passes of case log_case are logged (0: none).
[[nodiscard]] Case_Outcome Iterate_To_Accepted_Solution(int log_case);

// The one writer of case c's failure: the block of a not-a-number, deflection-limit,
// iteration-limit, moment-capacity, slope-limit, buckled, failed or unbalanced outcome, then
// the stop; nothing for a converged or stopped case.
void Stop_On_Case_Outcome(int c, const Case_Outcome& outcome);

// The block of a solution that failed or that was accepted out of balance, then the stop;
// nothing for any other outcome.
void Stop_On_Failed_Solution(const Case_Outcome& outcome);

// The moment at node j that the loads on the pile below it put there, from the model's
// solution: the soil reactions less the distributed loads, the tip shear and the thrust; at
// the head under a given head moment (types 1, 4), that moment. (lb-in; kN-m)
double fn_Moment_From_Loads(int j);

// The head moment given under load types 1 and 4 and the capacity of the head node's section
// under the thrust of the solution, when the moment lies above that capacity; none under
// another head condition or for a section without a capacity. (lb-in; kN-m)
[[nodiscard]] std::optional<Node_Excess> fn_Given_Head_Moment_Above_Capacity();

// The outcome of a solution out of balance after pass it: where a node of a section with a
// moment capacity has fallen below 1E-4 of its initial bending stiffness, a hinge that the
// solve cannot balance, the moment-capacity outcome at that node, with the moment that the
// loads put there; else the out-of-balance outcome.
[[nodiscard]] Case_Outcome Unbalanced_Outcome(int it);

// Bending stiffness of the nodes from the section tables for the case's axial load.
void Update_Node_EI_For_Case_Thrust();

// Writes to the report the banner of the k_Run_IterationLimit block and the changes of
// deflection of the last iterations against the convergence tolerance.
void Write_Non_Convergence_Figures();

// Writes the analysis of convergence performance after the iteration limit was reached
// (the k_Run_IterationLimit block, after its figures), or, for an iteration found in a cycle,
// what cycled, the pass that judged the last solution and what the cycle leaves to try;
// at_capacity is the node whose bending stiffness cycled at its section's moment capacity
// (node 0: none). The caller then stops the run.
void Write_Non_Convergence_Report(const Node_Excess& at_capacity = {});

}  // namespace quarn
