// Empirical coefficients of the clay p-y criteria.

#include "soil/clay_coefficients.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/pile_geometry.h"
#include "engine/run_options.h"
#include "engine/soil_profile.h"
#include "soil/py_node_frame.h"
#include "engine/unit_constants.h"

namespace quarn {

namespace {

constexpr double k_KNm3PerPci = 271.4471;   // subgrade modulus: kN/m3 per pci
// Not-a-number passes unchanged through the unit conversion of the default k, but it never equals
// itself, so only a test such as std::isnan detects it.
constexpr double k_NoClass = std::numeric_limits<double>::quiet_NaN();
constexpr double k_SignTolerance = 1e-20;   // smaller deflections and angles count as zero

// Strength class bounds (psf) and the values of the classes below each bound and above the last.
constexpr double k_ClassBounds[] = {500.0, 1000.0, 2000.0, 4000.0};
constexpr int k_NumBounds = 4;

// The value of the class of strength c from the values of the five classes; a strength
// in no class (not a number) gives k_NoClass.
double By_Strength_Class(double c, const double (&values)[k_NumBounds + 1]) {
    // Must come before the loop: not-a-number fails every < test and would otherwise take the
    // value of the strongest class.
    if (std::isnan(c)) return k_NoClass;
    // Needs ascending bounds, since the first bound above c decides. A strength equal to a bound
    // goes to the next class: 1000 psf takes the third value, and zero or less takes the first.
    for (int k = 0; k < k_NumBounds; ++k)
        if (c < fn_Strength_From_Psf(k_ClassBounds[k])) return values[k];
    return values[k_NumBounds];
}

}  // namespace

double fn_Strength_From_Psf(double psf) {
    const double psi = psf / k_PsfPerPsi;
    return Run_In_US_Units() ? psi : psi * k_KPaPerPsi;
}

double fn_Soft_Clay_Default_E50(double c) { return By_Strength_Class(c, {0.02, 0.01, 0.005, 0.005, 0.004}); }

double fn_Stiff_Clay_Default_E50(double c) { return By_Strength_Class(c, {0.011, 0.011, 0.007, 0.005, 0.004}); }

double fn_Stiff_Clay_Default_k(double c, bool cyclic) {
    const double k = cyclic ? By_Strength_Class(c, {100.0, 100.0, 200.0, 400.0, 800.0})
                            : By_Strength_Class(c, {250.0, 250.0, 500.0, 1000.0, 2000.0});
    return Run_In_US_Units() ? k : k * k_KNm3PerPci;
}

// 0.6 beyond a = 3.3, else the cubic fit capped at 0.6.
double fn_As_Stiff_Clay(double a) {
    constexpr double k_Max = 0.6, k_FitEnd = 3.3;
    if (a > k_FitEnd) return k_Max;
    // The cubic gives about 0.603 at a = 3.3, so the cap already holds there and As meets the
    // constant branch without a jump; at a = 1 it gives 0.459.
    return std::min(k_Max, 0.2345 + 0.2958796 * a - 0.0786111 * a * a + 0.0068981 * a * a * a);
}

// 0.3 beyond a = 1.5, else the cubic fit capped at 0.3.
double fn_Ac_Stiff_Clay(double a) {
    constexpr double k_Max = 0.3, k_FitEnd = 1.5;
    if (a > k_FitEnd) return k_Max;
    return std::min(k_Max, 0.2 + 0.153333 * a - 0.075 * a * a + 0.011667 * a * a * a);
}

double fn_Clay_Ultimate_Resistance(double c, double gamma, double b, double j, double x_outer, double x_inner) {
    constexpr double k_BaseBearing = 3.0, k_FlowFactor = 9.0;
    // The soil weight and the j term take separate depths. With c = 5, gamma = 0.03, b = 20, j =
    // 0.5 and both depths 100, the wedge gives 60 + 300 + 250 = 610, below the flow limit of 900,
    // and governs.
    return std::min(gamma * x_outer * b + k_BaseBearing * c * b + j * x_inner * c, k_FlowFactor * c * b);
}

double fn_Soft_Clay_Cyclic_Factor(double x, double xr) {
    constexpr double k_CyclicFactor = 0.7211247851537042;  // 0.5 x 3^(1/3)
    // Keeps the division below from meeting a zero xr.
    if (xr == 0.0) return 1.0;
    return xr <= x ? k_CyclicFactor : k_CyclicFactor * x / xr;
}

double fn_Stiff_Clay_Residual_Resistance(double pc, double as, double ac, bool cyclic) {
    constexpr double k_Offset = 0.411, k_ResidualAs = 0.75, k_StaticSecondEnd = 6.0;
    constexpr double k_CyclicPeakFactor = 0.936, k_CyclicResidualAs = 0.4182;
    if (cyclic) return (k_CyclicPeakFactor * ac - k_CyclicResidualAs * as) * pc;
    return (0.5 * std::sqrt(k_StaticSecondEnd * as) - k_Offset - k_ResidualAs * as) * pc;
}

double fn_Stiff_Clay_Layer_k(int layer, double z) {
    Soil_Profile_Data& sp = Soil_Profile;
    // This lookup writes to the shared soil profile, so later readers of the layer see the
    // replaced bottom value.
    if (sp.kLayerBottom(layer) <= 0.0) sp.kLayerBottom(layer) = sp.kLayerTop(layer);
    const double top = sp.kLayerTop(layer), bottom = sp.kLayerBottom(layer);
    // A constant layer returns before the division by its thickness. Otherwise z is not clamped:
    // depths outside the layer extrapolate the line.
    if (bottom == top) return top;
    return top + (bottom - top) * (z - sp.XLayerTop(layer)) / (sp.XLayerBottom(layer) - sp.XLayerTop(layer));
}

double fn_Clay_Slope_Factor_Down(double theta) { return 1.0 / (1.0 + std::tan(std::fabs(theta))); }

double fn_Clay_Slope_Factor_Up(double theta) {
    const double t = std::fabs(theta);
    // Equals 1 / (1 - tan t): 1 on flat ground, about 1.57 at 20 degrees, and unbounded as t nears
    // 45 degrees, so t must stay below that.
    return std::numbers::sqrt2 / 2.0 * std::cos(t) / std::cos(t + std::numbers::pi / 4.0);
}

double fn_Soft_Clay_Slope_Factor(double theta, double y_s) {
    const bool y_up = y_s > k_SignTolerance, y_down = y_s < -k_SignTolerance;
    const bool t_up = theta > k_SignTolerance, t_down = theta < -k_SignTolerance;
    if ((y_up && t_up) || (y_down && t_down)) return fn_Clay_Slope_Factor_Down(theta);
    if ((y_up && t_down) || (y_down && t_up)) return fn_Clay_Slope_Factor_Up(theta);
    return 1.0;
}

double fn_Stiff_Clay_Slope_Factor(double theta, double y_s) {
    // An angle within the tolerance also counts as negative here; the node function below returns
    // 1 for flat ground before calling this.
    const bool same_side = (y_s > k_SignTolerance) == (theta > k_SignTolerance);
    return same_side ? fn_Clay_Slope_Factor_Down(theta) : fn_Clay_Slope_Factor_Up(theta);
}

double fn_Stiff_Clay_Node_Slope_Factor(int i, double z) {
    const double theta = Pile_Geometry.EffectiveSlopeAngle;
    if (std::fabs(theta) <= k_SignTolerance) return 1.0;
    return fn_Stiff_Clay_Slope_Factor(theta, fn_Side_Deflection(i, z));
}

}  // namespace quarn
