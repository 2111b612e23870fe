// Working record of the API sand criterion: per node, the part of the node's curve that
// does not depend on its deflection, kept for the passes that find the node at the same
// depths in the same layer.
#pragma once

#include "engine/capacities.h"
#include "engine/fixed_array.h"
#include "soil/sand_coefficients.h"

namespace quarn {

// What the fixed part of a node's curve reads besides the tables and options of the run.
// Those (sections, soil profile, multipliers, loading, units) do not change while a run
// analyses the pile; the node spacing and the pile tip do (the pile-length trials), and
// the print pass moves the nodes to the output depths.
struct Sand_Node_Key {
    double x_along;  // distance of the node from the head along the pile (in; m)
    double z_head;   // depth of the node below the head (in; m)
    double h;        // node spacing (in; m)
    double tip;      // distance of the pile tip from the head (in; m)
    double theta;    // effective slope (rad)
    int layer;       // soil layer of the node
};

// Terms of a node that follow from its friction angle and the effective slope alone.
struct Sand_Node_Terms {
    double theta;               // effective slope (rad)
    Sand_Angles s;              // wedge angles and earth-pressure coefficients
    API_Sand_Coefficients c;    // C1 to C3 as printed (C2 and C3 with the sloping active coefficient)
    double pud_factor;          // pud / (b gamma' z) of sloping ground
    double d;                   // cos^2 t - cos^2 phi; the slope reaches the friction angle below k_ZeroAngle
    double kas;                 // active coefficient of the sloping ground
    double tan_beta, tan_alpha, tan_bp;  // tan beta, tan alpha, tan(beta - phi)
    double wedge_k0, side_k0;   // wedge and side terms of K0 in pus
    double slope_term;          // tan t tan beta
};

// Soil and pile values at one node and the curve built from them, during one pass. The
// equivalent depth, the coefficients and the resistances are set at every pass; the rest
// comes from the node's record.
struct Sand_Node_Curve {
    double z_head, z, x;    // depth below the head, below the ground, equivalent depth (in; m)
    double b;               // pile diameter (in; m)
    double gamma;           // average effective unit weight (pci; kN/m3)
    double phi_degrees;     // friction angle (degrees)
    Sand_Angles s;          // wedge angles and earth-pressure coefficients
    double k;               // subgrade modulus (pci; kN/m3)
    bool default_k;         // the layer uses the internal default k
    API_Sand_Coefficients c;  // C1 to C3 as printed (with the sloping active coefficient)
    double pus, pud, pu;    // shallow, deep and governing resistances (lb/in; kN/m)
    double a, apu;          // factor A and A pu (lb/in; kN/m)
    double pm, ym;          // p- and y-multipliers
};

struct Sand_Node {
    bool valid;         // terms and fixed part belong to key
    Sand_Node_Key key;
    Sand_Node_Terms w;  // terms of the node's friction angle on the effective slope
    Sand_Node_Curve f;  // the part that belongs to the key: lookups, angles, subgrade modulus, depths, A
};

struct API_Sand_Nodes_Data {
    Arr1<Sand_Node, k_MaxNodes> Node;  // by node number
};
extern API_Sand_Nodes_Data API_Sand_Nodes;

}  // namespace quarn
