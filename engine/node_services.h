// The node grid along the pile, pile properties at a depth along the pile, and the section
// that holds each node.
#pragma once

namespace quarn {

// Entries of Pile_Geometry.CurPileProps, the properties at the depth queried last.
inline constexpr int k_CurWidth = 1;      // width or diameter facing the soil (in; m)
inline constexpr int k_CurInertia = 2;    // moment of inertia (in^4; m^4)
inline constexpr int k_CurArea = 3;       // cross-sectional area (in^2; m^2)
inline constexpr int k_CurEI = 4;         // bending stiffness (lb-in^2; kN-m^2)
inline constexpr int k_CurSecondDim = 5;  // second dimension: pole diameter of an embedded pole (in; m)

// Sets CurPileProps to the section properties at distance x from the head along the
// pile (in; m), interpolated between the section ends of the section depth table.
void Get_Pile_Properties_At_Depth(double x);

// Sets CurPileProps to the properties at node i, at its distance X_Node(i) from the head:
// the node's kept ones while that distance is the same bit for bit, else looked up and kept.
void Get_Pile_Properties_At_Node(int i);

// Lays the n_Nodes nodes along the pile from the head, h_NodeSpacing apart, the last
// exactly at the tip (X_Node).
void Lay_Nodes_Along_Pile();

// The analysis node grid: the pile length in n_PileIncrements equal spacings, the nodes
// laid along the pile.
void Build_Node_Grid();

// Maps nodes 1..n_nodes to the sections that hold them, and each section to its
// first and last node (both 0 for a section that holds no node).
void Assign_Nodes_To_Sections(int n_nodes);

// True when section s is an elastic section (type 11 or 12).
bool fn_Is_Elastic_Section(int s);

}  // namespace quarn
