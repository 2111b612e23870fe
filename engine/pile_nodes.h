// The pile's finite-difference nodes, node 1 at the head and node n_Nodes at the tip:
// positions, deflections, soil and pile stiffness, load terms and node capacities.
#pragma once

#include "capacities.h"
#include "fixed_array.h"

namespace quarn {

struct Pile_Nodes_Data {
    int n_Nodes;                                // number of nodes, n_PileIncrements + 1
    double h_NodeSpacing;                       // node spacing, pile length / n_PileIncrements (in; m)
    Arr1<double, k_MaxNodes> X_Node;            // distance of node j from the head along the pile (in; m)
    Arr1<double, k_MaxNodes> Z_Node;            // vertical depth of node j, through the batter angle (in; m)
    Arr1<double, k_MaxNodes> y_Node;            // lateral deflection of node j; entry n_Nodes + 1: the
                                                // imaginary node below the tip (in; m)
    Arr1<double, k_MaxNodes + 1, 0> d2y_Node;   // second difference of the deflections at node j,
                                                // y(j-1) - 2 y(j) + y(j+1), as the solver carries it
                                                // (0 at the tip); entry 0: the imaginary node above
                                                // the head (in; m)
    Arr1<double, k_MaxNodes> Es_Node;           // secant soil modulus of node j (lb/in^2; kN/m^2)
    Arr1<double, k_MaxNodes> EI_Node;           // bending stiffness of node j (lb-in^2; kN-m^2)
    Arr1<double, k_MaxNodes> EI_Initial_Node;   // initial bending stiffness of node j (lb-in^2; kN-m^2)
    Arr1<double, k_MaxNodes> q_DistLoad_Node;   // lateral load intensity at node j: distributed load plus
                                                // the soil-movement term (lb/in; kN/m)
    Arr1<double, k_MaxNodes> Node_Moment;       // bending moment of node j (lb-in; kN-m)
    Arr1<double, k_MaxNodes> Node_PlasticMomentCapacity;  // plastic moment capacity at node j of an
                                                          // elastic-plastic section (lb-in; kN-m)
    Arr1<double, k_MaxNodes> Node_ShearCapacity;          // shear capacity at node j of an elastic-plastic
                                                          // section (lb; kN)
};
extern Pile_Nodes_Data Pile_Nodes;

}  // namespace quarn
