// The second differences that the solver keeps beside its deflections, for deflections a
// test lays in the model by hand: y(j-1) - 2 y(j) + y(j+1) at nodes 0 to n - 1 (node 0 the
// imaginary node above the head, whose own upper neighbour is taken at rest), 0 at the tip.
#pragma once

#include "engine/pile_nodes.h"
#include "engine/solver_state.h"

namespace quarn_test {

inline void Set_Second_Differences() {
    quarn::Pile_Nodes_Data& nd = quarn::Pile_Nodes;
    const quarn::Solver_State_Data& s = quarn::Solver_State;
    const int n = nd.n_Nodes;
    auto y = [&](int j) { return j == 0 ? s.y_Imaginary1 : j == -1 ? 0.0 : nd.y_Node(j); };
    for (int j = 0; j < n; ++j) nd.d2y_Node(j) = y(j - 1) - 2.0 * y(j) + y(j + 1);
    nd.d2y_Node(n) = 0.0;
}

}  // namespace quarn_test
