// Empirical relations shared by the loess and liquefied sand criteria and the layering
// correction: the loess ultimate resistance, the power law of liquefied sand with its
// depth coefficients and diameter factor, and the residual strength from the blow count.
#pragma once

namespace quarn {

// Number of load cycles in the loess formulas: |NumberOfCycles|, at least 1, so that a
// run without cycles takes the resistance of one cycle.
double fn_Loess_Cycles();

// Cone tip resistance qc (psi; kPa) of loess at distance x from the pile head (in; m),
// reduced by x / (2 b) + 0.5 above 2 b for pile diameter b (in; m).
double fn_Loess_Adjusted_Cone(double qc, double x, double b);

// Ultimate resistance of loess per unit area from the adjusted cone resistance qca:
// p_u0 = 0.409 qca. (psi; kPa)
double fn_Loess_Unit_Resistance(double qca);

// Ultimate resistance of loess for p_u0 (psi; kPa) and pile diameter b (in; m):
// b p_u0 / (1 + 0.24 ln N). (lb/in; kN/m)
double fn_Loess_Ultimate_Resistance(double pu0, double b);

// Coefficients of the liquefied-sand power law p = A (B y)^C (p in kN/m, y in mm) at
// depth zn (m): A = 3e-7 (1 + zn)^6.05, B = 2.8 (1 + zn)^0.11, C = 2.85 (1 + zn)^-0.41.
struct Rollins_Coefficients {
    double a, b, c;
};
Rollins_Coefficients fn_Rollins_Coefficients(double zn);

// Depth in the liquefied-sand coefficients (m) of a point zg below the ground (in; m) in
// layer L with average effective unit weight gamma (pci; kN/m3): zg in layer 1, else
// the initial vertical effective stress over 10 kN/m3.
double fn_Liquefied_Normalized_Depth(int layer, double zg, double gamma);

// Diameter factor of the hybrid model for pile diameter b_m (m): 1.0128636155181834 b / 0.3
// below 0.3 m, else 3.81 ln b + 5.6 (the two meet at 0.3 m).
double fn_Hybrid_Diameter_Factor(double b_m);

// Residual shear strength of liquefied sand from the blow count (N1)60-cs: the cubic in
// N from 5 to 16 (psf), its value at 16 above, and a straight line from 0 below 5.
// (psi; kPa)
double fn_Residual_Strength_From_Blow_Count(double n);

}  // namespace quarn
