// The soft clay p-y curve shared by the soft clay criteria with and without input J:
// cube-root curve to 3 y50, static cap at 8 y50, cyclic decay to the residual resistance.
#pragma once

#include <string>
#include <string_view>

namespace quarn {

struct Soft_Clay_Curve {
    double pu;       // ultimate resistance (lb/in; kN/m)
    double y50;      // deflection at half the ultimate resistance (in; m)
    double pc;       // cyclic resistance beyond 3 y50, 0.72 pu (lb/in; kN/m)
    double pr;       // cyclic residual resistance above the transition depth (lb/in; kN/m)
    double Es_lim;   // slope of the static curve at 0.00001 y50, the small-deflection modulus
                     // (lb/in^2; kN/m^2)
    double x_eq;     // equivalent depth below the ground surface (in; m)
    double XT;       // transition depth, max(Xr, 2.5 b) (in; m)
    bool cyclic;     // cyclic loading
};

// Deflection at half the ultimate resistance, y50 = 2.5 e50 b. (in; m)
double fn_Soft_Clay_y50(double e50, double b);

// Curve of bearing factor np (slope factor applied) for strength c (psi; kPa), diameter
// b and strain factor e50: pu = np c b capped at 9 c b, y50 = 2.5 e50 b.
Soft_Clay_Curve fn_Soft_Clay_Curve(double np, double c, double b, double e50, double x_eq, double xt);

// True when y lies on the curve's small-deflection line (|y| < 0.00001 y50).
bool fn_Soft_Clay_Limiting_Branch(const Soft_Clay_Curve& curve, double y);

// Soil resistance of the curve at deflection y >= 0. (lb/in; kN/m)
double fn_Soft_Clay_p(const Soft_Clay_Curve& curve, double y);

// Printed deflections of a static curve: y50 (2 (k - 1) / 15)^3 for k = 1..16, 8.5 y50
// at k = 17. (in; m)
double fn_Soft_Clay_Static_Print_y(const Soft_Clay_Curve& curve, int k);

// Printed deflection k (1..17) of a curve. (in; m)
using Soft_Clay_Print_y = double (*)(const Soft_Clay_Curve& curve, int k);

// The 17 printed points (ym y, pm p) of the curve at its printed deflections: the table
// heading, the rows and plot Lines 8 of the criterion of code name code.
void Write_Soft_Clay_Points(const Soft_Clay_Curve& curve, double pm, double ym, std::string_view code,
                            Soft_Clay_Print_y printed_y);

// Texts of the two not-a-number errors of a soft clay criterion's modulus.
struct Soft_Clay_Modulus_Errors {
    int limiting_number;        // runtime error of the small-deflection modulus
    std::string limiting_banner;
    int secant_number;          // runtime error of the secant modulus
    std::string secant_banner;
    std::string soil_name;      // "soft clay", "API soft clay"
};

// Sets the secant modulus of node i deflected y_rel (in; m) with multipliers pm and ym:
// Es_lim on the small-deflection line, else pm p / (ym y) at y = |y_rel| / ym. A
// not-a-number modulus writes its runtime-error block to the report and sets the stop
// code; false then.
bool Set_Soft_Clay_Modulus(int i, const Soft_Clay_Curve& curve, double y_rel, double pm, double ym,
                           const Soft_Clay_Modulus_Errors& errors);

// Soil and pile values at one node of a soft clay layer.
struct Soft_Clay_Node {
    double z, xs;        // depth below the pile head and below the ground surface (in; m)
    double b;            // pile diameter (in; m)
    double c;            // undrained shear strength (psi; kPa)
    double gamma;        // average effective unit weight (pci; kN/m3)
    double j;            // J factor as looked up (criterion with input J only)
    double pm, ym;       // p- and y-multipliers
    double e50;          // strain factor epsilon-50 as looked up
    bool at_soil_point;  // the strength lookup's depth lies on a soil point
};

// The lookups of node i: pile diameter, strength, unit weight, J when with_j, the
// multipliers and the strain factor; false as soon as one sets the stop code.
bool Look_Up_Soft_Clay_Node(int i, bool with_j, Soft_Clay_Node& v);

// Static ultimate resistance np c b of bearing factor np at node v, as the report block gives
// it; at the top of a layer without cohesion np c b = (3 c + gamma' xs + J x c / b) b takes
// its limit gamma' xs b, whatever np stands for the unbounded factor. (lb/in; kN/m)
double fn_Soft_Clay_Static_pu(double np, const Soft_Clay_Node& v);

// Report lines of the slope factors: those of positive and negative deflections and the
// factor f applied to the curve.
void Write_Soft_Clay_Slope_Factors(double f);

// Records the soft clay strength warning (k_Warn_SoftClayStrengthUS or ...SI) for a
// strength above 1250 psf.
void Check_Soft_Clay_Strength(double c);

}  // namespace quarn
