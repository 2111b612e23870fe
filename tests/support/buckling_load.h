// The smallest thrust past a pile's buckling load, found by stepping the thrust up and then
// bisecting: for the buckling verdict of the pile left in the model, or for any test of a
// thrust that holds from some thrust on.
#pragma once

#include "engine/fd_solver.h"
#include "engine/pile_nodes.h"
#include "engine/solver_state.h"

namespace quarn_test {

// The smallest thrust at which past(thrust) holds: from first, multiplied by growth until
// past holds, then bisected between the last thrust it did not hold at (or 0) and that one to
// rel_tol of it. Returns the upper end of the bracket. (lb; kN)
template <class Past>
double Smallest_Thrust_Past(Past past, double first, double growth, double rel_tol) {
    double stable = 0.0, beyond = first;
    while (!past(beyond)) {
        stable = beyond;
        beyond *= growth;
    }
    while (beyond - stable > rel_tol * beyond) {
        const double mid = 0.5 * (stable + beyond);
        (past(mid) ? beyond : stable) = mid;
    }
    return beyond;
}

// The buckling load of the difference equations with the bending stiffness, soil moduli and
// head condition left in the model: the smallest thrust that fn_Pile_Buckled refuses. (lb; kN)
inline double Buckling_Load_Of_Model(double first, double growth, double rel_tol) {
    return Smallest_Thrust_Past(
        [](double q) { return quarn::fn_Pile_Buckled(quarn::Pile_Nodes, quarn::Solver_State, q); }, first, growth,
        rel_tol);
}

}  // namespace quarn_test
