// One solution of the pile for an optional analysis: a step or trial solved from rest with
// the case solution's node layout and iteration, and the response read from it.
#pragma once

#include <array>
#include <string>

#include "engine/case_loop.h"

namespace quarn {

// How a step departs from a load case: where its node loads and soil movement come from,
// whether the p-y curves run before its first pass, and when the deflection limit applies.
struct Step_Rules {
    Node_Loads loads;
    int movement_case;           // case of the soil movement profile; 0 for the profile of all cases
    bool first_py_pass;
    int deflection_limit_after;
};

// Lays out the nodes, writes log_line to the run-message file, starts from rest (only the
// vuggy-limestone layers run their criteria in the node loop), sets the head condition and
// the section-table stiffness for the axial load, and iterates. A converged solution out of
// balance is the outcome that Unbalanced_Outcome gives it.
Case_Outcome Solve_Step_From_Rest(const Step_Rules& rules, const std::string& log_line, const Head_Condition& head,
                                  double thrust);

// True when the solved pile's head deflection is within the deflection limit and its last
// largest change of deflection strictly within the tolerance: a point a study counts.
bool fn_Solution_Within_Limits();

// The report's two lines of a head condition of type 1 to 5: the shear or the deflection,
// then the moment, the slope or the rotational restraint.
std::array<std::string, 2> Head_Value_Lines(const Head_Condition& head);

// The iteration counter where an iteration ended: the limit plus 1 when it ran out.
int fn_Iteration_Counter(const Case_Outcome& outcome);

// The solved pile's head values and the signed moment and shear of largest magnitude
// along it, each with the distance from the head of the deepest node that reaches it.
struct Pile_Response {
    double head_deflection;  // (in; m)
    double head_slope;       // (rad)
    double head_moment;      // (in-lb; kN-m)
    double head_shear;       // (lb; kN)
    double max_moment;       // (in-lb; kN-m)
    double x_max_moment;     // (in; m)
    double max_shear;        // (lb; kN)
    double x_max_shear;      // (in; m)
};

// Computes the results of every node, from the head down, and gathers the response.
Pile_Response fn_Pile_Response();

}  // namespace quarn
