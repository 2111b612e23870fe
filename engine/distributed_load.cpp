// Distributed lateral load falling on a node.

#include "distributed_load.h"

#include <algorithm>

#include "distributed_loads.h"
#include "pile_geometry.h"
#include "pile_nodes.h"

namespace quarn {

// The head and tip nodes are recognised by their index: their tributary length is h/2
// wherever the rounding of the node distances puts the last node.
double fn_Dist_Load_On_Segment(int i, int p) {
    const Distributed_Loads_Data& dl = Distributed_Loads;
    const int m = dl.NumDistLoadPoints(p);
    if (m < 1) return 0.0;
    const double h = Pile_Nodes.h_NodeSpacing;
    const double x = Pile_Nodes.X_Node(i);
    const double a = std::max(0.0, x - h / 2.0);
    const double b = std::min(Pile_Geometry.X_PileTip, x + h / 2.0);
    const double f = Integrate_Load_Profile(
        a, b, m, [&](int k) { return dl.DistLoadDepth(k, p); }, [&](int k) { return dl.DistLoadValue(k, p); });
    const bool end_node = i == 1 || i == Pile_Nodes.n_Nodes;
    return f / (end_node ? h / 2.0 : h);
}

}  // namespace quarn
