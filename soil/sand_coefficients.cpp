// Empirical coefficients and ultimate resistances of the sand p-y criteria.

#include "soil/sand_coefficients.h"

#include <cmath>
#include <numbers>

#include "engine/codes.h"

namespace quarn {

const Coef_Table k_SandDepthRatios = {{0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0}};
const Coef_Table k_SandAStatic = {{2.83, 2.48, 2.11, 1.76, 1.48, 1.23, 1.06, 0.90, 0.88, 0.88}};
const Coef_Table k_SandBStatic = {{2.14, 1.83, 1.54, 1.27, 1.05, 0.86, 0.71, 0.53, 0.50, 0.50}};
const Coef_Table k_SandACyclic = {{0.75, 0.93, 1.07, 1.11, 1.03, 0.98, 0.94, 0.90, 0.88, 0.88}};
const Coef_Table k_SandBCyclic = {{0.53, 0.72, 0.83, 0.86, 0.82, 0.77, 0.70, 0.55, 0.55, 0.55}};

namespace {

constexpr double k_AtRest = 0.4;              // at-rest earth pressure coefficient K0
constexpr double k_FitEnd = 4.5;              // the polynomial fits hold up to x / b = 4.5
constexpr double k_DeepA = 0.88, k_DeepBStatic = 0.5, k_DeepBCyclic = 0.55;

// API sand default k: the polynomials in phi (degrees) hold from 27.6423 to 45 degrees;
// below, a straight line from 0 to the polynomial's value at 27.6423; above, its value at 45.
constexpr double k_DefaultPhiLow = 27.6423, k_DefaultPhiHigh = 45.0;
constexpr double k_WetSlopeAtLow = 10.206825192482938;   // the wet polynomial at 27.6423 (pci)
constexpr double k_DryAtLow = 10.206780684071944;        // the dry polynomial at 27.6423 (pci)
constexpr double k_WetAtHigh = 228.76571999999987;       // the wet polynomial at 45 (pci)
constexpr double k_DryAtHigh = 394.71299999999997;       // the dry polynomial at 45 (pci)
constexpr double k_WaterTableUnitWeight = 0.045;         // pci: lighter soil lies below the water table
constexpr double k_KNm3PerPci = 271.4471378;             // unit weight and subgrade modulus: kN/m3 per pci

// Default k in pci at phi degrees, below (wet) or above the water table.
double Default_k_US(double phi, bool wet) {
    if (phi < k_DefaultPhiLow) return phi * (wet ? k_WetSlopeAtLow : k_DryAtLow) / k_DefaultPhiLow;
    if (phi > k_DefaultPhiHigh) return wet ? k_WetAtHigh : k_DryAtHigh;
    if (wet) return ((0.0166 * phi - 1.55262) * phi + 58.42955) * phi - 769.18353;
    return (0.4168 * phi - 8.1254) * phi - 83.664;
}

}  // namespace

// A t past the last point takes its value; else the segment whose upper point first
// exceeds t, the last segment when none does.
double fn_Interp_Coef_Table(double x, double b, const Coef_Table& ytab, const Coef_Table& xtab) {
    const double t = x / b;
    if (t > xtab(10)) return ytab(10);
    int j = 2;
    while (j < 10 && !(xtab(j) > t)) ++j;
    return ytab(j - 1) + (t - xtab(j - 1)) * (ytab(j) - ytab(j - 1)) / (xtab(j) - xtab(j - 1));
}

void Sand_A_B_Coefficients(double x, double b, bool cyclic, double& a, double& b_coef) {
    const double r = x / b;
    if (r > k_FitEnd) {
        a = k_DeepA;
        b_coef = cyclic ? k_DeepBCyclic : k_DeepBStatic;
        return;
    }
    const double r2 = r * r, r3 = r2 * r, r4 = r3 * r;
    if (!cyclic) {
        a = 2.8640755231 - 0.870099479427 * r + 0.074871794968 * r2 + 0.0045936285796 * r3;
        b_coef = 2.231503527 - 0.81524631159 * r + 0.15396620175 * r2 - 0.024445998838 * r3 + 0.0025501165889 * r4;
    } else {
        a = 0.69106991751 + 0.66530380578 * r - 0.39451281907 * r2 + 0.085777777176 * r3 - 0.006414918343 * r4;
        b_coef = 0.51513983583 + 0.56156876456 * r - 0.25846270511 * r2 + 0.031137529453 * r3 -
                 0.00022843825948 * r4;
    }
}

Sand_Angles fn_Sand_Angles(double phi) {
    constexpr double k_QuarterPi = std::numbers::pi / 4.0;
    Sand_Angles s;
    s.phi = phi;
    s.alpha = phi / 2.0;
    s.beta = k_QuarterPi + phi / 2.0;
    s.k0 = k_AtRest;
    s.ka = std::pow(std::tan(k_QuarterPi - phi / 2.0), 2);
    s.kp = std::pow(std::tan(s.beta), 2);
    return s;
}

double fn_Sand_Wedge_Resistance(const Sand_Angles& s, double gamma, double b, double x_outer, double x_inner,
                                double ka) {
    const double tan_phi = std::tan(s.phi), tan_alpha = std::tan(s.alpha), tan_beta = std::tan(s.beta);
    const double sin_beta = std::sin(s.beta), tan_bp = std::tan(s.beta - s.phi);
    return gamma * x_outer *
           (s.k0 * x_inner * tan_phi * sin_beta / (tan_bp * std::cos(s.alpha)) +
            tan_beta / tan_bp * (b + x_inner * tan_beta * tan_alpha) +
            s.k0 * x_inner * tan_beta * (tan_phi * sin_beta - tan_alpha) - ka * b);
}

double fn_Sand_Sloping_Wedge_Resistance(const Sand_Angles& s, double gamma, double b, double x_outer, double x_inner,
                                        double ka, double t, double s_factor) {
    const double tan_beta = std::tan(s.beta);
    const double d1 = std::tan(t) * tan_beta / s_factor;
    const double d2 = 4.0 * d1 * d1 * d1 - 3.0 * d1 * d1 + 1.0;
    const double tan_phi = std::tan(s.phi), tan_alpha = std::tan(s.alpha), sin_beta = std::sin(s.beta);
    const double tan_bp = std::tan(s.beta - s.phi), x = x_inner;
    return gamma * x_outer *
           (s.k0 * x * tan_phi * sin_beta * d2 / (std::cos(s.alpha) * tan_bp) +
            tan_beta / tan_bp * (b + x * tan_beta * tan_alpha / s_factor) / s_factor +
            s.k0 * x * tan_beta * (tan_phi * sin_beta - tan_alpha) * d2 - ka * b);
}

double fn_Sand_Flow_Resistance(const Sand_Angles& s, double gamma, double b, double x) {
    const double tan_beta = std::tan(s.beta);
    return (s.ka * (std::pow(tan_beta, 8) - 1.0) + s.k0 * std::tan(s.phi) * std::pow(tan_beta, 4)) * b * gamma * x;
}

API_Sand_Coefficients fn_API_Sand_Coefficients(const Sand_Angles& s) {
    const double tan_beta = std::tan(s.beta), tan_alpha = std::tan(s.alpha), tan_phi = std::tan(s.phi);
    const double tan2_beta = tan_beta * tan_beta;
    API_Sand_Coefficients c;
    c.c1 = tan_beta * (tan2_beta * tan_alpha +
                       s.k0 * (tan_phi * std::sin(s.beta) * (1.0 / std::cos(s.alpha) + 1.0) - tan_alpha));
    c.c2 = tan2_beta - s.ka;
    c.c3 = tan2_beta * tan2_beta * (tan2_beta + s.k0 * tan_phi) - s.ka;
    return c;
}

// The water-table bound of the unit weight is the same 0.045 pci in both unit systems.
double fn_API_Sand_Default_k(double phi, double gamma, int units) {
    const double phi_degrees = phi * 180.0 / std::numbers::pi;
    const bool us = units == k_USCS;
    const double wet_bound = us ? k_WaterTableUnitWeight : k_WaterTableUnitWeight * k_KNm3PerPci;
    const double k = Default_k_US(phi_degrees, gamma <= wet_bound);
    return us ? k : k * k_KNm3PerPci;
}

}  // namespace quarn
