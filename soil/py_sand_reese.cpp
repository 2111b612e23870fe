// Sand p-y criterion ("Sand"), static or cyclic, after Reese et al. (1974), with the
// wedge of sloping ground: an initial line k x y, a parabola to (ym, pm), a straight line
// to (yu, pu) and pu beyond.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/current_py_params.h"
#include "engine/errors_warnings.h"
#include "engine/message_blocks.h"
#include "engine/node_services.h"
#include "engine/pile_geometry.h"
#include "engine/pile_nodes.h"
#include "engine/printed_py_depths.h"
#include "engine/run_options.h"
#include "engine/run_state.h"
#include "engine/soil_profile.h"
#include "engine/unit_labels.h"
#include "soil/py_criteria.h"
#include "soil/py_multipliers.h"
#include "soil/py_node_frame.h"
#include "soil/py_report_tables.h"
#include "soil/sand_coefficients.h"
#include "soil/soil_lookups.h"
#include "engine/unit_constants.h"
#include "engine/report_primitives.h"

namespace quarn {

namespace {

constexpr int k_PrintedPoints = 17;
constexpr double k_ZeroAngle = 1e-10;        // smaller friction angles and D are zero (rad)
constexpr double k_LowPhi = 20.0, k_HighPhi = 48.0;  // usual friction angles (degrees)
constexpr double k_FlatSlope = 1e-15;        // smaller slope angles take no slope factor (rad)
constexpr double k_SignTolerance = 1e-14;    // deflections and angles this small count as not positive
constexpr double k_NoWedge = 1e-20;          // a slope factor at or below this leaves the flat wedge
constexpr double k_SmallDeflection = 1e-14;  // below it the modulus is the initial slope k x
constexpr double k_YuPerDiameter = 3.0 / 80.0;   // yu = 3 b / 80
constexpr double k_YmPerDiameter = 1.0 / 60.0;   // ym = b / 60
constexpr double k_PrintMidPerDiameter = 13.0 / 480.0;  // printed point 14 of the normal shape

enum class Shape { Normal, Trilinear, Bilinear, None };

// Soil and pile values at one node and the curve built from them.
struct Node_Curve {
    double z, xs, x_eq;      // depths below the head and the ground, equivalent depth (in; m)
    double b;                // pile diameter (in; m)
    double gamma;            // average effective unit weight (pci; kN/m3)
    double phi_degrees;      // friction angle (degrees)
    Sand_Angles s;           // wedge angles and earth-pressure coefficients
    double k, kx;            // subgrade modulus (pci; kN/m3), initial slope k xs (lb/in^2; kN/m^2)
    bool default_k;          // k is the internal default
    double pst, psd, ps;     // wedge, flow and governing resistances (lb/in; kN/m)
    double a, b_coef;        // coefficients A and B
    double pu, yu, pm, ym;   // the curve's ultimate point and the end of its parabola (lb/in; in)
    double m, n, cs;         // slope of the straight line, parabola power and factor
    double yk, pk;           // end of the initial line on the parabola (in; lb/in)
    Shape shape;
    double p_mult, y_mult;   // p- and y-multipliers
};

// k_Inp_SandZeroFrictionAngle: a friction angle of zero.
void Report_Zero_Friction_Angle() {
    Write_Block(Channel::Messages,
                {"**** Input Data Error No. 8 ****", "", "An error was detected in the input data for friction angle.",
                 "Problem:  Zero was input for the friction angle for a sand when computing ",
                 "          a p-y curve using the Reese et al. criteria.", "",
                 "Solution: Check values of soil strength values and revise the input data.", ""});
    Stop_Run(Error_Kind::Input, k_Inp_SandZeroFrictionAngle);
}

// A friction angle outside 20 to 48 degrees: the warning block and k_Warn_SandFrictionAngle.
void Warn_Friction_Angle() {
    Write_Block(Channel::Messages,
                {"", "**** Warning ****", "", "An unreasonable value for friction angle was input for a Reese sand layer. ",
                 "The input value is either smaller than 20 degrees or higher than 48 degrees.",
                 "The input data should be checked for correctness.", "",
                 "The input value for friction angle was used in computations.", ""});
    Record_Warning(k_Warn_SandFrictionAngle);
}

// The ground slope angle in degrees, as the error blocks print it.
double Ground_Slope_Degrees() { return Pile_Geometry.GroundSlopeAngle * k_DegreesPerRadian; }

// k_Inp_SandSlopeOverFriction: the effective slope reaches the friction angle.
void Report_Slope_Over_Friction_Angle(int layer, double phi_degrees) {
    const std::vector<std::string> block = {
        "**** Input Data Error No. 9 ****", "",
        "An error was found in the input data when computing a p-y curve using the ",
        "Reese sand criteria for layer " + Fmt_I0(layer) + ".", "",
        "Problem:  The angle of the ground slope can not be greater than the ",
        "          friction angle of the sand because the slope would be unstable.", "",
        "Solution: Set the value for slope angle to be less than the angle of friction.", ""};
    Write_Block(Channel::Messages, block);
    Write_Block(Channel::Report, block);
    if (phi_degrees < Ground_Slope_Degrees()) {
        for (Channel ch : {Channel::Report, Channel::Messages}) {
            const Decimal_Mark mark = Channel_Mark(ch);
            Write_Block(ch, {"In this case, the ground slope angle for layer " + Fmt_I0(layer) + " is " +
                                 Fmt_F0(Ground_Slope_Degrees(), 2, mark) + " degrees ",
                             "and is greater than the sand's friction angle of " + Fmt_F0(phi_degrees, 2, mark) +
                                 " degrees. ",
                             "", "The friction angle of this sand must be higher than the ground slope angle."});
        }
    }
    Stop_Run(Error_Kind::Input, k_Inp_SandSlopeOverFriction);
}

// k_Run_SandModulusNaN (secant modulus) and k_Run_SandSlopeModulusNaN (initial modulus) not a number, to the report.
void Report_Modulus_Not_A_Number(int number, const char* depth_text, int layer, int i, const Node_Curve& n) {
    const Decimal_Mark mark = Rpt_Mark();
    std::vector<std::string> block = {
        "**** Runtime Error No. " + Fmt_I0(number) + " ****", "",
        "The computed value of soil modulus computed in Reese Sand is not-a-number for ",
        "node number " + Fmt_I0(i) + depth_text + Fmt_F0(fn_Report_Depth(n.z), 3, mark) + " " +
            Unit_Labels.c_UnitLengthLarge.Trimmed(),
        "", "This problem is usually due to a required soil property being left equal to zero ",
        "or the combined effect of pile batter and ground slope exceeding the friction ",
        "angle of one of the sand layers.", ""};
    if (Ground_Slope_Degrees() > n.phi_degrees) {
        block.insert(block.end(),
                     {"In this case, for layer " + Fmt_I0(layer) + " the ground slope angle is " +
                          Fmt_F0(Ground_Slope_Degrees(), 2, mark) + " degrees ",
                      "and is greater than the friction angle of " + Fmt_F0(n.phi_degrees, 2, mark) + " degrees. ", "",
                      "The friction angle of this soil must be higher than the ground slope angle in order to run."});
    }
    Write_Block(Channel::Report, block);
    Stop_Run(Error_Kind::Runtime, number, Closing_Line::Omit);
}

// Wedge resistance on ground of effective slope theta, the deflection y_s deciding the
// side: the slope factor S = 1 +- tan t tan beta scales the wedge terms.
double Sloping_Wedge(const Node_Curve& n, double theta, double y_s, double ka_slope, double& s_factor) {
    const double t = std::fabs(theta);
    s_factor = 1.0;
    if (t <= k_FlatSlope) return n.pst;
    const Sand_Angles& a = n.s;
    const double tan_beta = std::tan(a.beta), slope_term = std::tan(t) * tan_beta;
    const bool same_side = (y_s > k_SignTolerance) == (theta > k_SignTolerance);
    s_factor = same_side ? 1.0 + slope_term : 1.0 - slope_term;
    if (s_factor <= k_NoWedge) return n.pst;
    return fn_Sand_Sloping_Wedge_Resistance(n.s, n.gamma, n.b, n.xs, n.x_eq, ka_slope, t, s_factor);
}

// Points of the curve from pu, pm and kx, and its shape.
void Build_Curve(Node_Curve& n) {
    n.yu = k_YuPerDiameter * n.b;
    n.ym = k_YmPerDiameter * n.b;
    n.m = (n.pu - n.pm) / (n.yu - n.ym);
    n.n = n.cs = n.yk = n.pk = 0.0;
    if (n.xs > 0.0) {
        n.n = n.pm / (n.m * n.ym);
        n.cs = n.pm / std::pow(n.ym, 1.0 / n.n);
        n.yk = std::pow(n.cs / n.kx, n.n / (n.n - 1.0));
        n.pk = n.cs * std::pow(n.yk, 1.0 / n.n);
    }
    if (n.yk < n.ym && n.ym < n.yu) n.shape = Shape::Normal;
    else if (n.ym < n.yk && n.yk < n.yu) n.shape = Shape::Trilinear;
    else if (n.ym < n.yu && n.yu < n.yk) n.shape = Shape::Bilinear;
    else n.shape = Shape::None;
}

// The curve at deflection y >= 0 before the limit kx y. (lb/in; kN/m)
double Uncut_Resistance(const Node_Curve& n, double y) {
    if (y <= n.yk && y < n.ym) return n.kx * y;
    if (y <= n.ym) return n.n == 0.0 ? 0.0 : n.cs * std::pow(y, 1.0 / n.n);
    if (y <= n.yu) return n.pm + n.m * (y - n.ym);
    return n.pu;
}

double Resistance(const Node_Curve& n, double y) { return std::min(Uncut_Resistance(n, y), n.kx * y); }

// Printed deflection k of the curve's shape (the normal shape's points when it has none).
double Printed_y(const Node_Curve& n, int k) {
    constexpr int k_Ultimate = 15;
    constexpr double k_Beyond[] = {1.2, 1.4};  // points 16 and 17, in yu (pu / kx when bi-linear)
    if (k == 1) return 0.0;
    if (n.shape == Shape::Bilinear) {
        const double y_cut = n.pu / n.kx;
        return k <= k_Ultimate ? (k - 1) * y_cut / 14.0 : k_Beyond[k - k_Ultimate - 1] * y_cut;
    }
    if (k == k_Ultimate) return n.yu;
    if (k > k_Ultimate) return k_Beyond[k - k_Ultimate - 1] * n.yu;
    if (n.shape == Shape::Trilinear) {
        const double s = (n.pu - n.pk) / (n.yu - n.yk);
        const double y_i = (n.pu - n.yu * s) / (n.kx - s);
        return y_i + (k - 2) * (n.yu - y_i) / 13.0;
    }
    if (k == 14) return k_PrintMidPerDiameter * n.b;
    return n.yk + (k - 2) * (n.ym - n.yk) / 11.0;
}

// Report block of the curve, its notes and the plot Line 7 of temporary node i.
void Write_Parameters(int layer, int i, const Node_Curve& n) {
    const Unit_Labels_Data& u = Unit_Labels;
    const std::string ft = u.c_UnitLengthLarge.Str(), fpl = u.c_UnitForcePerLength.Str(),
                      len = u.c_UnitLength.Str();
    const bool cyclic = Run_Options.b_CyclicLoading;
    Write_PY_Block_Heading(cyclic ? "p-y Curve in Sand for Cyclic Loading Conditions Computed Using Reese Criteria"
                                  : "p-y Curve in Sand for Static Loading Conditions Computed Using Reese Criteria");
    Write_PY_Depth_Lines(layer, n.z);
    Write_PY_Value("Equiv. depth of p-y curve below ground surface", fn_Report_Depth(n.x_eq), 3, ft);
    Write_PY_Slope_Angles();
    Write_PY_Value("Pile Diameter           ", fn_Report_Diameter(n.b), 3, u.c_UnitLengthSmall.Str());
    Write_PY_Value("Angle of Friction          ", n.phi_degrees, 3, "degrees");
    Write_PY_Value("Average Effective Unit Weight", Run_In_US_Units() ? n.gamma * k_PcfPerPci : n.gamma, 3,
                   u.c_UnitUnitWeight.Str());
    Write_PY_Value("k_py                       ", n.k, 3, u.c_UnitSubgradeModulus.Str());
    Write_PY_Value("K active                   ", n.s.ka, 3);
    Write_PY_Value("K passive                  ", n.s.kp, 3);
    Write_PY_Value("K0                         ", n.s.k0, 3);
    Write_PY_Value("Pst                        ", n.pst, 3, fpl);
    Write_PY_Value("Psd                        ", n.psd, 3, fpl);
    Write_PY_Value(n.psd <= n.pst ? "Ps = Psd (deep controls)   " : "Ps = Pst (shallow controls)", n.ps, 3, fpl);
    Write_PY_Value(cyclic ? "A (cyclic)       " : "A (static)       ", n.a, 4);
    Write_PY_Value(cyclic ? "B (cyclic)       " : "B (static)       ", n.b_coef, 4);
    Write_PY_Value("C = Pm/(Ym^(1/n))      ", n.cs, 4);
    Write_PY_Value("n = Pm/(m Ym)          ", n.n, 4);
    Write_PY_Value("m = (Pu-Pm)/(Yu-Ym)    ", n.m, 4);
    Write_PY_Value("Yk = [c/(kx)]^(n/(n-1))", n.yk, 4, len);
    Write_PY_Value("Pk                     ", n.pk, 3, fpl);
    Write_PY_Value("Ym = b/60              ", n.ym, 4, len);
    Write_PY_Value("Pm = B ps              ", n.pm, 3, fpl);
    Write_PY_Value("Yu = 3b/80             ", n.yu, 4, len);
    Write_PY_Value("Pu = A Ps              ", n.pu, 3, fpl);
    Write_PY_Value("Maximum Es value       ", n.kx, 3, u.c_UnitForcePerLength.Trimmed() + "/" + u.c_UnitLength.Trimmed());
    Write_PY_Value("p-multiplier           ", n.p_mult, 5);
    Write_PY_Value("y-multiplier           ", n.y_mult, 5);
    Out_Blank_Lines(Channel::Report, 1);
    if (Current_py_Params.n_RockLayersAbove == 0) {
        Rpt_Line("This p-y curve is computed using the equivalent depth.");
    } else {
        Rpt_Line("This layer is below one or more layers of rock. In this case, the layering ");
        Rpt_Line("correction is not used and the true depth below the ground surface is used ");
        Rpt_Line("when computing the p-y curve. ");
    }
    Out_Blank_Lines(Channel::Report, 1);
    switch (n.shape) {
        case Shape::Normal: Rpt_Line("This curve has the normal shape where Yk < Ym < Yu."); break;
        case Shape::Trilinear: Rpt_Line("This curve has a tri-linear shape because Ym < Yk < Yu."); break;
        case Shape::Bilinear: Rpt_Line("This curve has a bi-linear shape because Ym < Yu < Yk."); break;
        case Shape::None: break;
    }
    Write_PY_Plot_Line_7("Sand", Printed_py_Depths.PrintedPYRecord(i).Depth, k_PrintedPoints, i);
}

// The 17 printed points: a point that the initial line cuts lies on it, except points 16
// and 17, which move to pu at pu / kx and 1.025 yu + pu / kx.
void Write_Points(const Node_Curve& n) {
    constexpr double k_LastPointShift = 1.025;  // point 17 at 1.025 yu beyond pu / kx when cut
    Write_PY_Table_Heading(Run_Options.IUNITS);
    for (int k = 1; k <= k_PrintedPoints; ++k) {
        double y = Printed_y(n, k);
        double p = Uncut_Resistance(n, y);
        if (n.kx * y < p) {
            p = n.kx * y;
            if (k == 16) y = n.pu / n.kx;
            if (k == 17) y = k_LastPointShift * n.yu + n.pu / n.kx;
            if (k >= 16) p = n.pu;
        }
        const double yp = n.y_mult * y, pp = n.p_mult * p;
        Write_PY_Table_Row(yp, pp);
        Write_PY_Plot_Line_8("Sand", k, yp, pp);
    }
    if (n.default_k) {
        Out_Blank_Lines(Channel::Report, 1);
        Rpt_Line("The above p-y curve was computed using internal default values of k.");
        Out_Blank_Lines(Channel::Report, 1);
    } else {
        Out_Blank_Lines(Channel::Report, 2);
    }
}

// Subgrade modulus of layer L at depth z: the input k, linear over the layer, or the API
// sand default when the layer's top value is 0 or less (both input values then read 0).
void Subgrade_Modulus(int layer, Node_Curve& n) {
    Soil_Profile_Data& sp = Soil_Profile;
    n.default_k = sp.kLayerTop(layer) <= 0.0;
    if (n.default_k) {
        sp.kLayerTop(layer) = sp.kLayerBottom(layer) = 0.0;
        n.k = fn_API_Sand_Default_k(n.s.phi, n.gamma, Run_Options.IUNITS);
        return;
    }
    const double top = sp.kLayerTop(layer), bottom = sp.kLayerBottom(layer);
    n.k = top;
    if (bottom != top) n.k += (bottom - top) * (n.z - sp.XLayerTop(layer)) / (sp.XLayerBottom(layer) - sp.XLayerTop(layer));
}

// Values of node i up to the curve; false when the node stopped the run.
bool Build_Node_Curve(int layer, int i, Node_Curve& n) {
    n.z = fn_py_Node_Depth(i);
    const double y_out = fn_Side_Deflection(i, n.z);
    Get_Pile_Properties_At_Node(i);
    n.b = Pile_Geometry.CurPileProps(k_CurWidth);
    n.gamma = fn_Avg_Eff_Unit_Weight(n.z);
    if (Stopped()) return false;
    n.phi_degrees = fn_Phi_at_Depth_X(n.z);
    if (Stopped()) return false;
    n.p_mult = fn_pMultiplier_at_Depth_X(n.z);
    if (Stopped()) return false;
    n.y_mult = fn_yMultiplier_at_Depth_X(n.z);
    if (Stopped()) return false;
    n.s = fn_Sand_Angles(n.phi_degrees / k_DegreesPerRadian);
    Subgrade_Modulus(layer, n);
    if (n.s.phi < k_ZeroAngle) {
        Report_Zero_Friction_Angle();
        return false;
    }
    if (n.phi_degrees < k_LowPhi || n.phi_degrees > k_HighPhi) Warn_Friction_Angle();
    const double theta = Pile_Geometry.EffectiveSlopeAngle, t = std::fabs(theta);
    const double d = std::pow(std::cos(t), 2) - std::pow(std::cos(n.s.phi), 2);
    if (d < k_ZeroAngle) {
        Report_Slope_Over_Friction_Angle(layer, n.phi_degrees);
        return false;
    }
    const double ka_slope =
        t > k_ZeroAngle ? std::cos(t) * (std::cos(t) - std::sqrt(d)) / (std::cos(t) + std::sqrt(d)) : n.s.ka;
    n.xs = n.z - Soil_Profile.X_GroundSurface;
    n.x_eq = fn_Equivalent_Depth(layer, n.z);
    n.kx = n.k * n.xs;
    n.pst = fn_Sand_Wedge_Resistance(n.s, n.gamma, n.b, n.xs, n.x_eq, ka_slope);
    double s_factor;
    n.pst = Sloping_Wedge(n, theta, y_out, ka_slope, s_factor);
    n.psd = fn_Sand_Flow_Resistance(n.s, n.gamma, n.b, n.xs);
    if (s_factor <= k_ZeroAngle && t > k_ZeroAngle) n.pst = n.psd;
    n.ps = std::min(n.pst, n.psd);
    const bool cyclic = Run_Options.b_CyclicLoading;
    n.a = fn_Interp_Coef_Table(n.x_eq, n.b, cyclic ? k_SandACyclic : k_SandAStatic, k_SandDepthRatios);
    n.b_coef = fn_Interp_Coef_Table(n.x_eq, n.b, cyclic ? k_SandBCyclic : k_SandBStatic, k_SandDepthRatios);
    n.pu = n.a * n.ps;
    n.pm = n.b_coef * n.ps;
    Build_Curve(n);
    return true;
}

// The modulus of node i at its deflection; a not-a-number modulus stops the run.
bool Set_Modulus(int layer, int i, const Node_Curve& n) {
    const double y = std::fabs(fn_Relative_Deflection(i)) / n.y_mult;
    if (y < k_SmallDeflection) {
        if (std::isnan(n.kx)) {
            Report_Modulus_Not_A_Number(k_Run_SandSlopeModulusNaN, ". Nodal depth below pile head = ", layer, i, n);
            return false;
        }
        Store_Node_Modulus(i, n.kx);
        return true;
    }
    const double es = n.p_mult * Resistance(n, y) / (y * n.y_mult);
    if (std::isnan(es)) {
        Report_Modulus_Not_A_Number(k_Run_SandModulusNaN, ". Depth of node below pile head = ", layer, i, n);
        return false;
    }
    Store_Node_Modulus(i, es);
    return true;
}

}  // namespace

// Per node: the curve at the node's depth, then its modulus or its printed curve.
void py_Sand_Reese(int layer) {
    Current_py_Params_Data& cp = Current_py_Params;
    for (int i = cp.i_LayerFirstNode; i <= cp.i_LayerLastNode; ++i) {
        Node_Curve n;
        if (!Build_Node_Curve(layer, i, n)) return;
        cp.Cur_py_Diameter = n.b;
        cp.Cur_py_Avg_Unit_Weight = n.gamma;
        cp.Cur_py_Phi = n.s.phi;
        cp.Cur_py_Alpha = n.s.alpha;
        cp.Cur_py_Beta = n.s.beta;
        cp.Cur_py_K0 = n.s.k0;
        cp.Cur_py_Ka = n.s.ka;
        cp.Cur_py_Kp = n.s.kp;
        if (Run_Options.b_Print_pyCurves) {
            Write_Parameters(layer, i, n);
            Write_Points(n);
            continue;
        }
        if (!Set_Modulus(layer, i, n)) return;
        Set_Soil_Movement_Load(i);
    }
}

}  // namespace quarn
