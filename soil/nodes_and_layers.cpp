// Which nodes each soil layer holds, and the free-field soil movement at the nodes.

#include "soil/nodes_and_layers.h"

#include <cmath>

#include "engine/capacities.h"
#include "engine/pile_nodes.h"
#include "engine/soil_movement.h"
#include "engine/soil_profile.h"
#include "soil/soil_lookups.h"

namespace quarn {

namespace {

constexpr double k_CoincidentDepth = 1e-5;  // movement points closer than this are one depth (in; m)

// Node-to-layer assignment over n nodes of ascending depth d(j): a layer holds the nodes
// from the first at or below its top; a node on an interface belongs to the lower layer,
// and nodes below the last layer belong to the last layer that holds nodes. A node on a
// top or bottom up to rounding counts as on it.
template <class Depth>
void Assign_Depths_To_Layers(int n, Depth d) {
    Soil_Profile_Data& sp = Soil_Profile;
    sp.i_TopNodeInLayer.Fill(0);
    sp.i_BottomNodeInLayer.Fill(0);
    if (n < 1) return;
    int last = 0;
    for (int layer = 1; layer <= sp.i_Number_of_Layers; ++layer) {
        int j = 1;
        while (j < n && fn_Depth_Above(d(j), sp.XLayerTop(layer))) ++j;
        if (fn_Depth_Below(d(j), sp.XLayerBottom(layer))) continue;
        sp.i_TopNodeInLayer(layer) = j;
        last = layer;
        if (!fn_Depth_Below(d(n), sp.XLayerBottom(layer))) break;
    }
    if (last == 0) return;
    sp.i_BottomNodeInLayer(last) = n;
    int next_top = sp.i_TopNodeInLayer(last);
    for (int a = last - 1; a >= 1; --a) {
        if (sp.i_TopNodeInLayer(a) == 0) continue;
        sp.i_BottomNodeInLayer(a) = next_top - 1;
        next_top = sp.i_TopNodeInLayer(a);
    }
}

}  // namespace

// By the nodes' vertical depths.
void Assign_Nodes_To_Layers(int n) {
    Assign_Depths_To_Layers(n, [](int j) { return Pile_Nodes.Z_Node(j); });
}

// By the output depths held in X_Node.
void Assign_PY_Output_Depths_To_Layers(int n) {
    Assign_Depths_To_Layers(n, [](int j) { return Pile_Nodes.X_Node(j); });
}

// Linear interpolation in the profile, the search carried from one node to the next;
// two points at one depth give the mean of their movements.
void Interpolate_Soil_Movement_At_Nodes(int n, int p) {
    Soil_Movement_Data& sm = Soil_Movement;
    const int m = sm.n_SoilMovementPoints(p);
    auto depth = [&](int k) { return sm.X_SoilMovementProfile(k, p); };
    auto move = [&](int k) { return sm.Y_SoilMovementProfile(k, p); };
    int k = 2;
    for (int i = 1; i <= n; ++i) {
        const double x = Pile_Nodes.X_Node(i);
        double y = 0.0;
        if (m >= 2 && x >= depth(1) && x <= depth(m)) {
            while (k < m && depth(k) < x) ++k;
            const double dz = depth(k) - depth(k - 1);
            y = std::fabs(dz) >= k_CoincidentDepth ? move(k - 1) + (x - depth(k - 1)) * (move(k) - move(k - 1)) / dz
                                                   : (move(k - 1) + move(k)) / 2.0;
        }
        sm.y_SoilMovement(i) = y;
    }
}

}  // namespace quarn
