// Empirical relations of the loess and liquefied sand criteria.

#include "soil/field_soil_coefficients.h"

#include <algorithm>
#include <cmath>

#include "engine/run_options.h"
#include "engine/unit_constants.h"
#include "soil/clay_coefficients.h"
#include "soil/py_node_frame.h"

namespace quarn {

namespace {

// Evaluates closed-form relations that the ultimate-resistance integral chains together. For
// loess, cone resistance is reduced near the head, scaled to a unit resistance, then multiplied by
// diameter and divided by a cyclic term. For liquefied sand, a normalized depth in metres feeds
// the power-law coefficients.
constexpr double k_ReferenceUnitWeight = 10.0;  // kN/m3, the unit weight that normalizes the depth
constexpr double k_NarrowPile = 0.3;            // m
constexpr double k_NarrowSlope = 1.0128636155181834;
constexpr double k_WideLog = 3.81, k_WideBase = 5.6;
constexpr double k_PolyLow = 5.0, k_PolyHigh = 16.0;  // blow counts of the cubic's range

// The residual strength cubic in psf.
double Residual_Cubic(double n) { return ((0.083467 * n + 2.000777) * n - 12.642774) * n + 90.689977; }

}  // namespace

// The floor of 1 keeps ln N at or above 0, so cycles can only lower the resistance.
double fn_Loess_Cycles() { return std::max(std::fabs(Run_Options.NumberOfCycles), 1.0); }

double fn_Loess_Adjusted_Cone(double qc, double x, double b) { return x < 2.0 * b ? qc * (x / (2.0 * b) + 0.5) : qc; }

double fn_Loess_Unit_Resistance(double qca) {
    constexpr double k_ConeFactor = 0.409;
    return k_ConeFactor * qca;
}

double fn_Loess_Ultimate_Resistance(double pu0, double b) {
    constexpr double k_CycleFactor = 0.24;
    return b * pu0 / (1.0 + k_CycleFactor * std::log(fn_Loess_Cycles()));
}

Rollins_Coefficients fn_Rollins_Coefficients(double zn) {
    const double z1 = zn + 1.0;
    // At zn = 0 every power is 1, leaving 3e-7, 2.8 and 2.85.
    return {3e-7 * std::pow(z1, 6.05), 2.8 * std::pow(z1, 0.11), 2.85 * std::pow(z1, -0.41)};
}

double fn_Liquefied_Normalized_Depth(int layer, double zg, double gamma) {
    const bool us = Run_In_US_Units();
    const double z = us ? zg * k_MetresPerInch : zg;
    if (layer == 1) return z;
    // With z = 4 m and gamma = 8 kN/m3 this gives 3.2 m.
    return z * (us ? gamma * k_KNPerM3PerPci : gamma) / k_ReferenceUnitWeight;
}

double fn_Hybrid_Diameter_Factor(double b_m) {
    return b_m < k_NarrowPile ? b_m / k_NarrowPile * k_NarrowSlope : k_WideLog * std::log(b_m) + k_WideBase;
}

double fn_Residual_Strength_From_Blow_Count(double n) {
    double psf;
    if (n > k_PolyHigh) psf = Residual_Cubic(k_PolyHigh);
    else if (n >= k_PolyLow) psf = Residual_Cubic(n);
    else psf = Residual_Cubic(k_PolyLow) * n / k_PolyLow;
    return fn_Strength_From_Psf(psf);
}

}  // namespace quarn
