// API sand p-y criterion ("API Sand"), static or cyclic: p = A pu tanh(k z y / (A pu)),
// with the wedge of sloping ground.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/capacities.h"
#include "engine/current_py_params.h"
#include "engine/errors_warnings.h"
#include "engine/fixed_array.h"
#include "engine/message_blocks.h"
#include "engine/node_services.h"
#include "engine/pile_geometry.h"
#include "engine/pile_nodes.h"
#include "engine/run_options.h"
#include "engine/same_bits.h"
#include "engine/soil_movement.h"
#include "engine/soil_profile.h"
#include "engine/unit_labels.h"
#include "soil/api_sand_nodes.h"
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
constexpr double k_LowPhi = 20.0, k_HighPhi = 48.0;  // usual friction angles (degrees)
constexpr double k_ZeroAngle = 1e-10;        // smaller friction angles, slopes and D are zero (rad)
constexpr double k_SignTolerance = 1e-14;    // smaller deflections and angles have no sign
constexpr double k_NoWedge = 1e-20;          // a slope factor at or below this leaves the base wedge
constexpr double k_SurfaceDepth = 1e-10;     // above this depth below the ground p is 0 (in; m)
constexpr double k_SmallDeflection = 1e-14;  // below it the modulus is the initial slope k z
constexpr double k_CyclicA = 0.9;            // A of cyclic loading, and the least A of static loading
constexpr double k_StaticA0 = 3.0, k_StaticASlope = 0.8;  // static A = max(0.9, 3 - 0.8 z / b)
constexpr double k_PrintStepOfPi = std::numbers::pi / 16.0;  // 17 points to y = pi A pu / (k z)
constexpr double k_FlatPrintStepUS = 0.05, k_FlatPrintStepSI = 0.00127;  // step when k z is 0 (in; m)

// k_Inp_ApiSandZeroFrictionAngle: a friction angle of zero below the first node of a layer.
void Report_Zero_Friction_Angle(int layer) {
    const std::vector<std::string> block = {
        "**** Input Data Error No. 1 ****", "", "An error was detected in the input data when computing a p-y.",
        "curve using the API sand criteria for layer " + Fmt_I0(layer) + ".", "",
        "Problem:  A zero was input for the friction angle for sand.", "",
        "Solution:  Check the friction angle values and revise the ", "data to correct this problem.", ""};
    Write_Block(Channel::Messages, block);
    Write_Block(Channel::Report, block);
    Stop_Run(Error_Kind::Input, k_Inp_ApiSandZeroFrictionAngle);
}

// k_Inp_ApiSandSlopeOverFriction: the effective slope reaches the friction angle.
void Report_Slope_Over_Friction_Angle(int layer, double phi_degrees) {
    const std::vector<std::string> block = {
        "**** Input Data Error No. 2 ****", "",
        "An error was detected in the input data when computing a p-y curve using the ",
        "API criteria for sand for layer " + Fmt_I0(layer) + ".", "",
        "Problem:  The combined angles of pile batter and ground slope can not be ",
        "          greater than the internal friction angle of the sand.", "",
        "Solution: Set the combined values for pile batter and ground slope angle to ",
        "          be less than the angle of friction.", ""};
    Write_Block(Channel::Messages, block);
    Write_Block(Channel::Report, block);
    const double slope = Pile_Geometry.GroundSlopeAngle * k_DegreesPerRadian;
    if (slope > phi_degrees) {
        for (Channel ch : {Channel::Report, Channel::Messages}) {
            const Decimal_Mark mark = Channel_Mark(ch);
            Write_Block(ch, {"In this case, for layer " + Fmt_I0(layer) + " the ground slope angle is " +
                                 Fmt_F0(slope, 2, mark) + " degrees ",
                             "and is greater than the friction angle of " + Fmt_F0(phi_degrees, 2, mark) + " degrees. ",
                             "", "The friction angle of this soil must be higher than the ground slope angle in order to run."});
        }
    }
    Stop_Run(Error_Kind::Input, k_Inp_ApiSandSlopeOverFriction);
}

// Subgrade modulus at the node: linear over the layer from its input values; a top value
// of 0 or less asks for the default (both input values then read 0) and gives 0 here.
void Subgrade_Modulus(int layer, Sand_Node_Curve& n) {
    Soil_Profile_Data& sp = Soil_Profile;
    const double top = sp.kLayerTop(layer);
    n.default_k = top <= 0.0;
    if (n.default_k) {
        sp.kLayerTop(layer) = sp.kLayerBottom(layer) = 0.0;
        n.k = 0.0;
        return;
    }
    const double bottom = sp.kLayerBottom(layer);
    n.k = top;
    if (bottom != top) n.k += (n.z_head - sp.XLayerTop(layer)) * (bottom - top) / (sp.XLayerBottom(layer) - sp.XLayerTop(layer));
}

// The terms of friction angle phi_degrees on ground of effective slope theta.
Sand_Node_Terms Compute_Node_Terms(double phi_degrees, double theta) {
    Sand_Node_Terms w{};
    w.theta = theta;
    w.s = fn_Sand_Angles(phi_degrees / k_DegreesPerRadian);
    w.c = fn_API_Sand_Coefficients(w.s);
    const double t = std::fabs(theta);
    if (t <= k_ZeroAngle) return w;  // flat ground reads the angles and C1 to C3 alone
    const Sand_Angles& s = w.s;
    const double tan_beta = std::tan(s.beta), tan_phi = std::tan(s.phi), tan_alpha = std::tan(s.alpha);
    const double tan4_beta = std::pow(tan_beta, 4);
    w.pud_factor = s.k0 * tan_phi * tan4_beta + s.ka * (std::pow(tan_beta, 8) - 1.0);
    w.d = std::pow(std::cos(t), 2) - std::pow(std::cos(s.phi), 2);
    if (w.d < k_ZeroAngle) return w;
    const double d = w.d;
    w.kas = std::cos(t) * (std::cos(t) - std::sqrt(d)) / (std::cos(t) + std::sqrt(d));
    w.tan_beta = tan_beta;
    w.tan_alpha = tan_alpha;
    w.tan_bp = std::tan(s.beta - s.phi);
    const double sin_beta = std::sin(s.beta);
    w.wedge_k0 = s.k0 * tan_phi * sin_beta / (std::cos(s.alpha) * w.tan_bp);
    w.side_k0 = s.k0 * tan_beta * (tan_phi * sin_beta - tan_alpha);
    w.slope_term = std::tan(t) * tan_beta;
    w.c.c2 = tan_beta * tan_beta - w.kas;
    w.c.c3 = tan4_beta * (tan_beta * tan_beta + s.k0 * tan_phi) - w.kas;
    return w;
}

// Shallow and deep resistances on ground of effective slope theta; the slope factor F
// carries over from the previous node when the node's deflection gives it no side.
// False after k_Inp_ApiSandSlopeOverFriction.
bool Ultimate_Resistance(int layer, int i, const Sand_Node_Terms& w, Sand_Node_Curve& n, double& f) {
    const double theta = w.theta, t = std::fabs(theta);
    n.c = w.c;
    if (t <= k_ZeroAngle) {
        n.pus = (n.c.c1 * n.x + n.c.c2 * n.b) * n.gamma * n.z;
        n.pud = n.c.c3 * n.b * n.gamma * n.z;
        n.pu = std::min(n.pus, n.pud);
        return true;
    }
    n.pud = w.pud_factor * n.b * n.gamma * n.z;
    if (w.d < k_ZeroAngle) {
        Report_Slope_Over_Friction_Angle(layer, n.phi_degrees);
        return false;
    }
    const double tan_beta = w.tan_beta, tan_alpha = w.tan_alpha, tan_bp = w.tan_bp, x = n.x;
    n.pus = n.gamma * n.z *
            (x * w.wedge_k0 + tan_beta * (n.b + x * tan_beta * tan_alpha) / tan_bp + x * w.side_k0 - n.b * w.kas);
    const double slope_term = w.slope_term;
    const double y = Pile_Nodes.y_Node(i);
    if ((y > k_SignTolerance && theta > k_SignTolerance) || (y < -k_SignTolerance && theta < k_SignTolerance) ||
        (y == 0.0 && theta > k_SignTolerance))
        f = 1.0 + slope_term;
    else if ((y > k_SignTolerance && theta < k_SignTolerance) || (y < -k_SignTolerance && theta > k_SignTolerance))
        f = 1.0 - slope_term;
    if (f > k_NoWedge) {
        const double r = slope_term / f, m = (4.0 * r - 3.0) * r * r + 1.0;
        n.pus = n.gamma * n.z *
                (tan_beta / tan_bp * (x * tan_alpha * tan_beta / f + n.b) / f - n.b * w.kas + m * w.wedge_k0 * x +
                 m * w.side_k0 * x);
    }
    if (f <= k_ZeroAngle) n.pus = n.pud;
    n.pu = std::min(n.pus, n.pud);
    return true;
}

// The curve at deflection y >= 0; 0 at and above the ground surface. (lb/in; kN/m)
double Resistance(const Sand_Node_Curve& n, double y) {
    if (n.z < k_SurfaceDepth) return 0.0;
    return n.apu * std::tanh(n.k * n.z * y / n.apu);
}

// Report block of the curve.
void Write_Parameters(int layer, const Sand_Node_Curve& n) {
    const Unit_Labels_Data& u = Unit_Labels;
    const std::string ft = u.c_UnitLengthLarge.Str(), fpl = u.c_UnitForcePerLength.Str();
    const bool us = Run_In_US_Units();
    Write_PY_Block_Heading(Run_Options.b_CyclicLoading ? "p-y Curve Computed Using API Sand Criteria for Cyclic Loading"
                                                       : "p-y Curve Computed Using API Sand Criteria for Static Loading");
    Write_PY_Depth_Lines(layer, n.z_head);
    Write_PY_Value(us ? "Equiv. depth of p-y curve below ground surface"
                      : "Equivalent depth of p-y curve below ground surface",
                   fn_Report_Depth(n.x), 3, ft);
    Write_PY_Value("Pile diameter              ", fn_Report_Diameter(n.b), 3, u.c_UnitLengthSmall.Str());
    Write_PY_Value("Average effective unit weight", us ? n.gamma * k_PcfPerPci : n.gamma, us ? 3 : 5,
                   u.c_UnitUnitWeight.Str());
    Write_PY_Slope_Angles();
    Write_PY_Value("Angle of friction          ", n.phi_degrees, 3, "degrees");
    Write_PY_Value("A                          ", n.a, 5);
    Write_PY_Value("k_py                       ", n.k, 3, u.c_UnitSubgradeModulus.Str());
    Write_PY_Value("C1                         ", n.c.c1, 5);
    Write_PY_Value("C2                         ", n.c.c2, 5);
    Write_PY_Value("C3                         ", n.c.c3, 5);
    Write_PY_Value("Pus                        ", n.pus, 3, fpl);
    Write_PY_Value("Pud                        ", n.pud, 3, fpl);
    Write_PY_Value("Pu                         ", n.pu, 3, fpl);
    Write_PY_Value("p-multiplier               ", n.pm, 5);
    Write_PY_Value("y-multiplier               ", n.ym, 5);
    Out_Blank_Lines(Channel::Report, 1);
    if (Current_py_Params.n_RockLayersAbove > 0) {
        Rpt_Line("This layer is below one or more layers of rock. In this case, the ");
        Rpt_Line("layering correction is not used and the true depth below the ground ");
        Rpt_Line("surface is used when computing the p-y curve. ");
    } else {
        Rpt_Line("This p-y curve is computed using the equivalent depth.");
    }
}

// The printed curve of temporary node i: 17 points evenly spaced to pi A pu / (k z).
void Write_Curve(int layer, int i, const Sand_Node_Curve& n) {
    Write_Parameters(layer, n);
    const double kz = n.k * n.z;
    const double dy = kz == 0.0 ? (Run_In_US_Units() ? k_FlatPrintStepUS : k_FlatPrintStepSI) : n.apu * k_PrintStepOfPi / kz;
    Write_PY_Points("API Sand", i, k_PrintedPoints, n.pm, n.ym, [&](int j) {
        const double y = (j - 1) * dy;
        return PY_Point{y, Resistance(n, y)};
    });
    if (n.default_k) {
        Out_Blank_Lines(Channel::Report, 1);
        Rpt_Line("The above p-y curve was computed using the internal default value of k.");
        Out_Blank_Lines(Channel::Report, 1);
    }
}

// The key of node i of the layer at depth z_head below the head.
Sand_Node_Key Node_Key(int layer, int i, double z_head) {
    return {Pile_Nodes.X_Node(i), z_head, Pile_Nodes.h_NodeSpacing, Pile_Geometry.X_PileTip,
            Pile_Geometry.EffectiveSlopeAngle, layer};
}

bool Same_Key(const Sand_Node_Key& a, const Sand_Node_Key& b) {
    return Same_Bits(a.x_along, b.x_along) && Same_Bits(a.z_head, b.z_head) && Same_Bits(a.h, b.h) &&
           Same_Bits(a.tip, b.tip) && Same_Bits(a.theta, b.theta) && a.layer == b.layer;
}

// Lookups of node i in the criterion's order; false when one set the stop code.
bool Look_Up_Node(int i, Sand_Node_Curve& n) {
    Get_Pile_Properties_At_Node(i);
    if (Stopped()) return false;
    n.b = Pile_Geometry.CurPileProps(k_CurWidth);
    n.gamma = fn_Avg_Eff_Unit_Weight(n.z_head);
    if (Stopped()) return false;
    n.phi_degrees = fn_Phi_at_Depth_X(n.z_head);
    if (Stopped()) return false;
    n.pm = fn_pMultiplier_at_Depth_X(n.z_head);
    if (Stopped()) return false;
    n.ym = fn_yMultiplier_at_Depth_X(n.z_head);
    return !Stopped();
}

// The part of the curve of node i that does not depend on its deflection: lookups,
// subgrade modulus (the default k where the layer asks for it), angle terms, depth below
// the ground and factor A. False when a lookup set the stop code.
bool Fill_Node(int layer, int i, const Sand_Node_Key& key, Sand_Node& r) {
    Sand_Node_Curve n{};
    n.z_head = key.z_head;
    if (!Look_Up_Node(i, n)) return false;
    Subgrade_Modulus(layer, n);
    r.w = Compute_Node_Terms(n.phi_degrees, key.theta);
    n.z = n.z_head - Soil_Profile.X_GroundSurface;
    if (n.k == 0.0) n.k = fn_API_Sand_Default_k(r.w.s.phi, n.gamma, Run_Options.IUNITS);
    n.a = Run_Options.b_CyclicLoading ? k_CyclicA : std::max(k_CyclicA, k_StaticA0 - k_StaticASlope * n.z / n.b);
    n.s = r.w.s;
    r.f = n;
    return true;
}

// Record of node i of the layer: kept while it belongs to the node's key, else filled
// anew; null when a lookup set the stop code.
Sand_Node* Node_Record(int layer, int i) {
    const Sand_Node_Key key = Node_Key(layer, i, fn_py_Node_Depth(i));
    Sand_Node& r = API_Sand_Nodes.Node(i);
    if (r.valid && Same_Key(r.key, key)) return &r;
    r.valid = false;
    if (!Fill_Node(layer, i, key, r)) return nullptr;
    r.key = key;
    r.valid = true;
    return &r;
}

}  // namespace

// Per node: the fixed part of the curve, friction-angle warning, checks, equivalent depth,
// ultimate resistance and A pu; then the modulus, which reads the deflection relative to
// the soil movement whether or not soil movement is in use, or the printed curve.
void py_API_Sand(int layer) {
    Current_py_Params_Data& cp = Current_py_Params;
    double f = 0.0;
    for (int i = cp.i_LayerFirstNode; i <= cp.i_LayerLastNode; ++i) {
        Sand_Node* r = Node_Record(layer, i);
        if (r == nullptr) return;
        Sand_Node_Curve n = r->f;
        cp.Cur_py_Diameter = n.b;
        cp.Cur_py_Avg_Unit_Weight = n.gamma;
        if (n.phi_degrees < k_LowPhi || n.phi_degrees > k_HighPhi) Record_Warning(k_Warn_ApiSandFrictionAngle);
        cp.Cur_py_Phi = n.s.phi;
        cp.Cur_py_Alpha = n.s.alpha;
        cp.Cur_py_Beta = n.s.beta;
        cp.Cur_py_K0 = n.s.k0;
        cp.Cur_py_Ka = n.s.ka;
        cp.Cur_py_Kp = n.s.kp;
        if (i > cp.i_LayerFirstNode && n.s.phi < k_ZeroAngle) {
            Report_Zero_Friction_Angle(layer);
            return;
        }
        n.x = fn_Equivalent_Depth(layer, n.z_head);
        if (!Ultimate_Resistance(layer, i, r->w, n, f)) return;
        n.apu = n.a * n.pu;
        if (Run_Options.b_Print_pyCurves) {
            Write_Curve(layer, i, n);
            continue;
        }
        const double y = std::fabs(Pile_Nodes.y_Node(i) - Soil_Movement.y_SoilMovement(i)) / n.ym;
        Store_Node_Modulus(i, y < k_SmallDeflection ? n.k * n.z : n.pm * Resistance(n, y) / y / n.ym);
        Set_Soil_Movement_Load(i);
    }
}

}  // namespace quarn
