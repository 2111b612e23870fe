// Neutral axis of one curve point (the depth at which the section's net axial force equals
// the curve's thrust), the section moment at that depth, and the lookup of a finished curve.
#pragma once

#include "engine/capacities.h"
#include "engine/fixed_array.h"

namespace quarn {

using Curve_Table = Arr2<double, k_MaxMPhiPoints, k_MaxThrusts>;

// Net axial force at trial depth c (made the search's trial depth) less the thrust p.
double fn_Axial_Force_Residual(double c, double p);

// Newton search for the neutral-axis depth of point i_Curv of curve k; k_Run_NeutralAxis
// when it does not converge.
void Find_Neutral_Axis(int k);

// Moment, bending stiffness and extreme-fibre strains of point i_Curv of curve k.
void Compute_Section_Moment(int k);

// Ordinate of curve k of table y at abscissa x of table x (n points), linear between points.
void Interp_Section_Curve(int k, double x, double& result, const Curve_Table& x_table, const Curve_Table& y_table,
                          int n);

}  // namespace quarn
