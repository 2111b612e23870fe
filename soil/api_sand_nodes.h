// Working record of the API sand criterion: per node, the table lookups that follow from
// the node's depths alone and the terms that follow from its friction angle and the
// effective slope, kept for the passes that find the same depths and the same angles.
#pragma once

#include "engine/capacities.h"
#include "engine/fixed_array.h"
#include "soil/sand_coefficients.h"

namespace quarn {

// The depths and lengths a node's lookups read besides the tables of the run. The tables
// (sections, soil profile, multipliers) do not change while a run analyses the pile; the
// node spacing and the pile tip do (the pile-length trials), and the print pass moves the
// nodes to the output depths.
struct Sand_Node_Key {
    double x_along;  // distance of the node from the head along the pile (in; m)
    double z_head;   // depth of the node below the head (in; m)
    double h;        // node spacing (in; m)
    double tip;      // distance of the pile tip from the head (in; m)
};

// The lookups of one node and the key they were made at.
struct Sand_Node_Lookup {
    bool valid;          // the lookups below belong to key
    Sand_Node_Key key;
    double b;            // pile width (in; m)
    double gamma;        // average effective unit weight down to the node (pci; kN/m3)
    double phi_degrees;  // friction angle (degrees)
    double pm, ym;       // p- and y-multipliers
};

// Terms of a node that follow from its friction angle and the effective slope alone.
struct Sand_Node_Terms {
    bool valid;                 // the record holds the terms of phi_degrees and theta
    double phi_degrees, theta;  // friction angle (degrees) and effective slope (rad) they follow from
    Sand_Angles s;              // wedge angles and earth-pressure coefficients
    API_Sand_Coefficients c;    // C1 to C3 as printed (C2 and C3 with the sloping active coefficient)
    double pud_factor;          // pud / (b gamma' z) of sloping ground
    double d;                   // cos^2 t - cos^2 phi; the slope reaches the friction angle below k_ZeroAngle
    double kas;                 // active coefficient of the sloping ground
    double tan_beta, tan_alpha, tan_bp;  // tan beta, tan alpha, tan(beta - phi)
    double wedge_k0, side_k0;   // wedge and side terms of K0 in pus
    double slope_term;          // tan t tan beta
};

struct API_Sand_Nodes_Data {
    Arr1<Sand_Node_Lookup, k_MaxNodes> Lookup;  // by node number
    Arr1<Sand_Node_Terms, k_MaxNodes> Terms;    // by node number
};
extern API_Sand_Nodes_Data API_Sand_Nodes;

}  // namespace quarn
