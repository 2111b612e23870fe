// The balance of a solution left in the model: the head shear, given or computed from the
// moments on either side of the head, against what the pile carries below it, the soil
// reactions less the distributed loads summed as the difference equations discretise them
// (half a spacing at each end), and the tip shear. Also the solution's head deflection and
// largest node moment.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/load_case_results.h"
#include "engine/node_results.h"
#include "engine/pile_nodes.h"
#include "engine/solver_state.h"

namespace quarn_test {

// Soil reactions less distributed loads over the pile and the tip shear (lb; kN), and the
// sum of their magnitudes, the scale of the rounding in it.
struct Carried {
    double sum;
    double magnitude;
};

inline Carried Carried_Terms() {
    const quarn::Pile_Nodes_Data& nd = quarn::Pile_Nodes;
    const int n = nd.n_Nodes;
    Carried c{quarn::Solver_State.V_TipShear, std::fabs(quarn::Solver_State.V_TipShear)};
    for (int j = 1; j <= n; ++j) {
        const double weight = (j == 1 || j == n ? 0.5 : 1.0) * nd.h_NodeSpacing;
        const double reaction = weight * nd.Es_Node(j) * nd.y_Node(j), load = weight * nd.q_DistLoad_Node(j);
        c.sum += reaction - load;
        c.magnitude += std::fabs(reaction) + std::fabs(load);
    }
    return c;
}

inline double Carried_Below_Head() { return Carried_Terms().sum; }

// The head shear of the node results. (lb; kN)
inline double Head_Shear() {
    quarn::Compute_Node_Results(1);
    return quarn::Load_Case_Results.Cur_Shear;
}

// |head shear - carried| over the larger of the head shear and the carried terms'
// magnitudes (0 when all are 0).
inline double Head_Imbalance() {
    const double v = Head_Shear();
    const Carried c = Carried_Terms();
    const double scale = std::max(std::fabs(v), c.magnitude);
    return scale == 0.0 ? 0.0 : std::fabs(v - c.sum) / scale;
}

// The head deflection and the largest node moment magnitude of the case solved last.
// (in, in-lb; m, kN-m)
struct Head_And_Moment {
    double y, m;
};

inline double Largest_Node_Moment() {
    double largest = 0.0;
    for (int i = 1; i <= quarn::Pile_Nodes.n_Nodes; ++i)
        largest = std::max(largest, std::fabs(quarn::Pile_Nodes.Node_Moment(i)));
    return largest;
}

inline Head_And_Moment Solved_Head_And_Moment() { return {quarn::Pile_Nodes.y_Node(1), Largest_Node_Moment()}; }

}  // namespace quarn_test
