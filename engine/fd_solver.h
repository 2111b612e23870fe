// Finite-difference solution of the pile as a beam-column on soil springs:
// R y'''' + Q y'' + k y = w, with M = R y'' and V = R y''' + Q y'.
#pragma once

#include "fixed_array.h"

namespace quarn {

// Order of the dense head system (types 1 to 3; type 4 uses its upper left 4 x 4 part).
inline constexpr int k_HeadSystemOrder = 5;

using Head_Matrix = Arr2<double, k_HeadSystemOrder, k_HeadSystemOrder>;
using Head_Vector = Arr1<double, k_HeadSystemOrder>;

// One pass for iteration number iteration (1-based within the case): new deflections
// y_Node(1..n_Nodes + 1) and imaginary head nodes from EI_Node, Es_Node, q_DistLoad_Node,
// the axial load and the head condition of Solver_State, with the tip shear of the
// previous tip deflection; then the largest change of deflection and its node. A failing
// head system sets the stop code and leaves every deflection as it was.
void Solve_Pile_FD_Equations(int iteration);

// Shear at the tip for tip deflection yt from the tip shear curve, of the sign of yt;
// 0 without "UseTipShear YES". (lb; kN)
double fn_Tip_Shear(double yt);

// Solves a x = b of order n (4 or 5) by Gaussian elimination without pivoting; a and b
// are overwritten. A pivot below 1e-50 writes the Runtime Error No. 11 block, sets the
// stop code and leaves x as it was.
void Gauss_Solver(Head_Matrix& a, Head_Vector& b, Head_Vector& x, int n);

}  // namespace quarn
