// Empirical coefficients of the clay p-y criteria: strength classes with their default
// strain factors and subgrade moduli, the stiff-clay coefficients As and Ac, the subgrade
// modulus of a layer at a depth, and the factors of sloping ground.
#pragma once

namespace quarn {

// A strength given in psf, in the run's strength unit (psi in US runs, kPa in SI runs).
double fn_Strength_From_Psf(double psf);

// Default epsilon-50 of the soft clay criteria by the class of strength c (psi; kPa):
// 0.02 below 500 psf, 0.01 below 1000, 0.005 below 4000, 0.004 above; not-a-number for
// a strength in no class.
double fn_Soft_Clay_Default_E50(double c);

// Default epsilon-50 of the stiff clay criteria: 0.011 below 1000 psf, 0.007 below 2000,
// 0.005 below 4000, 0.004 above; not-a-number for a strength in no class.
double fn_Stiff_Clay_Default_E50(double c);

// Default subgrade modulus of the stiff clay criteria by strength class and loading:
// 250, 500, 1000, 2000 pci static, 100, 200, 400, 800 pci cyclic (the same in kN/m3 in
// SI runs); not-a-number for a strength in no class. (pci; kN/m3)
double fn_Stiff_Clay_Default_k(double c, bool cyclic);

// Stiff clay coefficient As of static loading at a = depth / diameter.
double fn_As_Stiff_Clay(double a);

// Stiff clay coefficient Ac of cyclic loading at a = depth / diameter.
double fn_Ac_Stiff_Clay(double a);

// Ultimate resistance of the soft and stiff clay wedge, min((gamma' x_outer / c + 3 +
// j x_inner / b) c b, 9 c b), multiplied out so that a strength of 0 gives 0. (lb/in; kN/m)
double fn_Clay_Ultimate_Resistance(double c, double gamma, double b, double j, double x_outer, double x_inner);

// Factor of the soft clay ultimate resistance under cyclic loading: 0.72 below the
// critical depth xr scaled by x / xr, 0.72 at and beyond it; 1 for xr of 0.
double fn_Soft_Clay_Cyclic_Factor(double x, double xr);

// Residual resistance of stiff clay with free water from its governing wedge or flow
// resistance pc: (0.5 sqrt(6 As) - 0.411 - 0.75 As) pc static, (0.936 Ac - 0.4182 As) pc
// cyclic. (lb/in; kN/m)
double fn_Stiff_Clay_Residual_Resistance(double pc, double as, double ac, bool cyclic);

// Subgrade modulus of layer L at depth z below the pile head, linear between kLayerTop at
// the layer's top and kLayerBottom at its bottom; a bottom value of 0 or less is first
// replaced by the top value in the soil profile. (pci; kN/m3)
double fn_Stiff_Clay_Layer_k(int layer, double z);

// Factor of the wedge resistance on sloping ground facing the deflection,
// 1 / (1 + tan t) with t = |theta| the effective slope angle (rad).
double fn_Clay_Slope_Factor_Down(double theta);

// Factor of the wedge resistance on sloping ground against the deflection,
// cos t / (sqrt 2 cos(t + pi/4)).
double fn_Clay_Slope_Factor_Up(double theta);

// Slope factor of the soft clay criteria for a deflection y_s: the downslope factor when
// y_s and theta have the same sign, the upslope one when opposite, 1 when either is 0.
double fn_Soft_Clay_Slope_Factor(double theta, double y_s);

// Slope factor of the stiff clay criteria: as the soft clay's, except that a zero
// deflection counts as negative.
double fn_Stiff_Clay_Slope_Factor(double theta, double y_s);

// Factor of the wedge resistance of stiff clay at node i (depth z): the stiff-clay slope
// factor on sloping ground, 1 on flat ground.
double fn_Stiff_Clay_Node_Slope_Factor(int i, double z);

}  // namespace quarn
