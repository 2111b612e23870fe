// Empirical coefficients and ultimate resistances of the sand p-y criteria, shared by the
// criteria and the layering correction: the A and B coefficients of Reese sand (tables
// and polynomial fits), the wedge and flow resistances of Reese sand on flat ground, the
// API sand coefficients C1 to C3 and its default subgrade modulus.
#pragma once

#include "engine/fixed_array.h"

namespace quarn {

// A ten-point coefficient table over depth / diameter.
using Coef_Table = Arr1<double, 10>;

// The depth / diameter row of the Reese sand coefficient tables: 0, 0.5, ..., 3, 4, 5, 6.
extern const Coef_Table k_SandDepthRatios;
// Reese sand coefficients A and B of static and cyclic loading over k_SandDepthRatios.
extern const Coef_Table k_SandAStatic, k_SandBStatic, k_SandACyclic, k_SandBCyclic;

// Value of table ytab over xtab at t = x / b: linear between the points around t,
// the last value beyond the last point, the first segment extended below the first.
double fn_Interp_Coef_Table(double x, double b, const Coef_Table& ytab, const Coef_Table& xtab);

// Polynomial fits of the Reese sand coefficients A and B at depth x and diameter b, for
// static or cyclic loading.
void Sand_A_B_Coefficients(double x, double b, bool cyclic, double& a, double& b_coef);

// Wedge angles and earth-pressure coefficients of a sand of friction angle phi (rad):
// alpha = phi / 2, beta = 45 degrees + phi / 2, K0 = 0.4, Ka = tan^2(45 degrees - phi / 2),
// Kp = tan^2(beta).
struct Sand_Angles {
    double phi, alpha, beta, k0, ka, kp;
};
Sand_Angles fn_Sand_Angles(double phi);

// Reese sand wedge resistance on flat ground with active coefficient ka: gamma' times the
// actual depth x_outer outside the bracket, the depth x_inner inside it. (lb/in; kN/m)
double fn_Sand_Wedge_Resistance(const Sand_Angles& s, double gamma, double b, double x_outer, double x_inner,
                                double ka);

// Reese sand wedge resistance on ground sloping at angle t (rad) against or along the
// deflection, which the slope factor s_factor = 1 +- tan t tan beta expresses: with
// D1 = tan t tan beta / S and D2 = 4 D1^3 - 3 D1^2 + 1 scaling the side terms. (lb/in; kN/m)
double fn_Sand_Sloping_Wedge_Resistance(const Sand_Angles& s, double gamma, double b, double x_outer, double x_inner,
                                        double ka, double t, double s_factor);

// Reese sand flow resistance at the actual depth x. (lb/in; kN/m)
double fn_Sand_Flow_Resistance(const Sand_Angles& s, double gamma, double b, double x);

// API sand coefficients of flat ground: pus = (C1 x + C2 b) gamma' z, pud = C3 b gamma' z.
struct API_Sand_Coefficients {
    double c1, c2, c3;
};
API_Sand_Coefficients fn_API_Sand_Coefficients(const Sand_Angles& s);

// Default subgrade modulus of API sand for friction angle phi (rad) and average effective
// unit weight gamma, below or above the water table, in unit system units. (pci; kN/m3)
double fn_API_Sand_Default_k(double phi, double gamma, int units);

}  // namespace quarn
