// Cemented silt p-y criterion ("Cem Silt"), static or cyclic: a c-phi soil whose ultimate
// resistance adds a frictional part from the sand wedges, scaled by the sand's A, and a
// cohesive part from a bearing factor of the soft clay kind. The curve is one of three
// shapes: with a parabola (type 1), tri-linear (type 2) or bi-linear (type 3).

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/current_py_params.h"
#include "engine/errors_warnings.h"
#include "engine/message_blocks.h"
#include "engine/node_services.h"
#include "engine/output_files.h"
#include "engine/pile_geometry.h"
#include "engine/pile_nodes.h"
#include "engine/report_primitives.h"
#include "engine/run_options.h"
#include "engine/soil_movement.h"
#include "engine/soil_profile.h"
#include "engine/unit_constants.h"
#include "engine/unit_labels.h"
#include "soil/clay_coefficients.h"
#include "soil/py_criteria.h"
#include "soil/py_multipliers.h"
#include "soil/py_node_frame.h"
#include "soil/py_report_tables.h"
#include "soil/sand_coefficients.h"
#include "soil/soil_lookups.h"

namespace quarn {

namespace {

constexpr int k_PrintedPoints = 17;
constexpr double k_ZeroValue = 1e-10;       // smaller strengths, friction angles and D are zero
constexpr double k_FlatGround = 1e-20;      // smaller slope angles are flat ground (rad)
constexpr double k_WedgeSign = 1e-14;       // deflections and slopes above it are positive for the wedge
constexpr double k_SmallDeflection = 1e-14;  // below it the modulus is the initial slope kx
constexpr double k_YmPerDiameter = 1.0 / 60.0, k_YuPerDiameter = 3.0 / 80.0;
constexpr double k_PmFrictionFactor = 1.5;  // Pm = 1.5 Pu,phi + Pu,c
constexpr double k_BaseBearing = 3.0, k_FlowFactor = 9.0;  // Np = 3 + ..., Pu,c at most 9 c b
constexpr double k_LastPrintedFactor = 1.05;

// Default subgrade modulus: a clay part by strength class (250, 500, 1000, 2000 pci static
// and 100, 200, 400, 800 pci cyclic at 1000, 2000 and 4000 psf) plus a sand part by
// friction angle and unit weight. SI runs take the same values in kN/m3.
constexpr double k_ClayBoundsPsf[] = {1000.0, 2000.0, 4000.0};
constexpr double k_ClayStatic[] = {250.0, 500.0, 1000.0, 2000.0};
constexpr double k_ClayCyclic[] = {100.0, 200.0, 400.0, 800.0};
constexpr double k_HeavyUnitWeight = 0.04507112268518519;  // pci; heavier soils take the larger sand part
constexpr double k_LowPhi = 30.0, k_HighPhi = 36.0;        // degrees
constexpr double k_SandHeavy[] = {25.0, 90.0, 225.0};
constexpr double k_SandLight[] = {20.0, 60.0, 125.0};

// The curve of one node.
struct Silt_Curve {
    double z, xs, x_eq;       // depth below the head, below the ground, equivalent depth (in; m)
    double b;                 // pile diameter (in; m)
    double pm, ym;            // p- and y-multipliers (fp and fy)
    double gamma;             // average effective unit weight (pci; kN/m3)
    double c;                 // undrained cohesion (psi; kPa)
    double phi_degrees;       // friction angle (degrees)
    Sand_Angles s;            // wedge angles and earth-pressure coefficients
    double k;                 // subgrade modulus (pci; kN/m3)
    double kx;                // initial slope k x_eq (lb/in^2; kN/m^2)
    double a, b_coef;         // sand coefficients A and B at xs / b
    double pu_phi, pu_c;      // frictional and cohesive resistances (lb/in; kN/m)
    double y_m, y_u;          // deflections of Pm and Pu (in; m)
    double p_m, p_u;          // Pm and Pu (lb/in; kN/m)
    double slope, p0, n, cs;  // line through (ym, Pm) and (yu, Pu), its p at 0; parabola n, S
    double yk, pk;            // where the parabola meets the initial line
    double ymu, pmu;          // where the initial line meets the line through Pm and Pu
    double yur;               // where the initial line reaches Pu
    int type;                 // curve type 1, 2 or 3; 0 when none fits
};

// Default subgrade modulus from the node's cohesion, friction angle and unit weight.
double Default_k(const Silt_Curve& n) {
    const bool cyclic = Run_Options.b_CyclicLoading;
    int cls = 0;
    while (cls < 3 && n.c >= fn_Strength_From_Psf(k_ClayBoundsPsf[cls])) ++cls;
    const double clay = cyclic ? k_ClayCyclic[cls] : k_ClayStatic[cls];
    const int band = n.phi_degrees <= k_LowPhi ? 0 : (n.phi_degrees <= k_HighPhi ? 1 : 2);
    const double per_pci = Run_In_US_Units() ? 1.0 : k_KNPerM3PerPci;
    const bool heavy = n.gamma > k_HeavyUnitWeight * per_pci;
    return (clay + (heavy ? k_SandHeavy[band] : k_SandLight[band])) * per_pci;
}

// k_Inp_SiltZeroCohesion: no cohesion below the top of a cemented silt layer.
void Report_Zero_Cohesion(int layer, double z, double c) {
    const Unit_Labels_Data& u = Unit_Labels;
    for (Channel ch : {Channel::Messages, Channel::Report}) {
        const Decimal_Mark mark = Channel_Mark(ch);
        Write_Block(ch, {"**** Input Data Error No. 48 ****", "",
                         "Problem:  A negative or zero value of cohesion was input for Layer " + Fmt_I0(layer) + ",",
                         "          a soil defined as cemented silt.", "",
                         "          Layer = " + Fmt_I0(layer) + ", Depth = " + Fmt_F0(z, 3, mark) + " " +
                             u.c_UnitLength.Trimmed() + ", c = " + Fmt_F0(c, 4, mark) + " " + u.c_UnitStress.Trimmed(),
                         "", "Solution: Please revise and correct the input data. ",
                         "          Both cohesion and friction angle should be non-zero for cemented silt."});
    }
    Stop_Run(Error_Kind::Input, k_Inp_SiltZeroCohesion);
}

// k_Inp_SiltZeroFrictionAngle: no friction angle.
void Report_Zero_Friction_Angle() {
    Write_Block_To_Messages_And_Report({"**** Input Data Error No. 10 ****", "",
                                        "Problem:  A negative or zero value was input for the friction angle for a silt.",
                                        "", "Solution:  Please revise and correct the input data. ",
                                        "Both cohesion and friction angle must be non-zero for the cemented silt soil."});
    Stop_Run(Error_Kind::Input, k_Inp_SiltZeroFrictionAngle);
}

// k_Run_SiltSlopeOverFriction: the ground slopes more steeply than the friction angle.
void Report_Slope_Over_Friction_Angle(int layer) {
    Write_Block_To_Messages_And_Report(
        {"**** Runtime Error No. 23 ****", "",
         "A runtime error occurred due to the input ground slope angle being greater ",
         "than the angle of friction for cemented silt for layer " + Fmt_I0(layer) + ".", "",
         "Problem:  The angle of the ground slope can not be greater than the angle of ",
         "          friction for cemented silt.", "",
         "Solution: Set the value for slope angle to be less than the angle of friction ",
         "          or convert the layer into an equivalent strength clay layer.", ""});
    Stop_Run(Error_Kind::Runtime, k_Run_SiltSlopeOverFriction);
}

// k_Inp_SiltSlopeWithoutCohesion: no active wedge on the slope of a silt without cohesion.
void Report_No_Active_Wedge(int layer) {
    Write_Block_To_Messages_And_Report({"**** Input Data Error No. 11 ****", "",
                                        "An error was detected in the input data when computing a p-y.",
                                        "curve using the criteria for silt for layer " + Fmt_I0(layer) + ".", "",
                                        "Problem:  The angle of the ground slope can not be greater ",
                                        "than the internal friction angle of cohesionless silt.", "",
                                        "Solution:  Set the value for slope angle to be less than ",
                                        "the angle of friction.", ""});
    Stop_Run(Error_Kind::Input, k_Inp_SiltSlopeWithoutCohesion);
}

// Report lines of the node's depths, soil and resistances (lines shared by the report
// block and the block of k_Run_SiltCurveShape); with_equivalent adds the layer's equivalent
// depths.
void Write_Node_Values(int layer, const Silt_Curve& n, bool with_equivalent) {
    const Unit_Labels_Data& u = Unit_Labels;
    const Soil_Profile_Data& sp = Soil_Profile;
    const std::string ft = u.c_UnitLengthLarge.Str(), len = u.c_UnitLength.Str(), fpl = u.c_UnitForcePerLength.Str();
    const bool us = Run_In_US_Units();
    Write_PY_Depth_Lines(layer, n.z);
    if (with_equivalent) {
        const std::string top = "Equiv. depth of top of Layer " + Fmt_I0(layer);
        Write_PY_Value(top + " below pile head", fn_Report_Depth(sp.X_GroundSurface + sp.Layer_Eq_Depth(layer)), 3, ft);
        Write_PY_Value(top + " below ground surface", fn_Report_Depth(sp.Layer_Eq_Depth(layer)), 3, ft);
    }
    Write_PY_Value("Equiv. depth of p-y curve below ground surface", fn_Report_Depth(n.x_eq), 3, ft);
    Write_PY_Value("Pile diameter", fn_Report_Diameter(n.b), 3, u.c_UnitLengthSmall.Str());
    Write_PY_Value("Avg. eff. unit weight to depth", n.gamma, 5, u.c_UnitSubgradeModulus.Str());
    if (us) Write_PY_Value("Average Effective Unit Weight", n.gamma * k_PcfPerPci, 3, u.c_UnitUnitWeight.Str());
    Write_PY_Value("Undrained cohesion", n.c, 3, u.c_UnitStress.Str());
    if (us) Write_PY_Value("Undrained cohesion", n.c * k_PsfPerPsi, 3, u.c_UnitSoilStress.Str());
    Write_PY_Parameter("Angle of friction, phi", fn_PY_Value(n.phi_degrees, 3) + " deg.");
    Write_PY_Value("k (interp. from input)", n.k, 3, u.c_UnitSubgradeModulus.Str());
    Write_PY_Value("x/B ratio", n.x_eq / n.b, 3);
    Write_PY_Value("A parameter = fn(x/B)", n.a, 5);
    Write_PY_Value("B parameter = fn(x/B)", n.b_coef, 5);
    Write_PY_Value("ym = b/60", n.y_m, 5, len);
    Write_PY_Value("yu = 3b/80", n.y_u, 5, len);
    Write_PY_Value("Pu,phi", n.pu_phi, 3, fpl);
    Write_PY_Value("Pu,c", n.pu_c, 3, fpl);
    Write_PY_Value("Pm = 1.5 Pu,phi + 1.0 Pu,c", n.p_m, 3, fpl);
    Write_PY_Value("Pu = A Pu,phi + Pu,c", n.p_u, 3, fpl);
}

// k_Run_SiltCurveShape: no curve type fits the characteristic points.
void Report_No_Curve_Type(int layer, const Silt_Curve& n) {
    const std::vector<std::string> head = {"", "", "**** Runtime Error No. 46 ****", "",
                                           "Problem:  The curve shape could not be determined for cemented c-phi soil p-y curve.",
                                           "Solution: Check the input data for the cemented c-phi soil layers.", ""};
    Write_Block(Channel::Report, head);
    Write_Node_Values(layer, n, false);
    Write_Block(Channel::Messages, head);
    Stop_Run(Error_Kind::Runtime, k_Run_SiltCurveShape);
}

// Frictional resistance: the lesser of the shallow wedge (on sloping ground, the side of
// the deflection y_s) and the flow around the pile.
void Frictional_Resistance(Silt_Curve& n, double ka_slope, double y_s) {
    const double theta = Pile_Geometry.EffectiveSlopeAngle, t = std::fabs(theta);
    double pst = fn_Sand_Wedge_Resistance(n.s, n.gamma, n.b, n.xs, n.x_eq, ka_slope);
    if (t > k_FlatGround) {
        const double slope_term = std::tan(t) * std::tan(n.s.beta);
        const bool same_side = (y_s > k_WedgeSign) == (theta > k_WedgeSign);
        const double s_factor = same_side ? 1.0 + slope_term : 1.0 - slope_term;
        // Without a wedge on that side the flow governs.
        pst = s_factor > k_FlatGround
                  ? fn_Sand_Sloping_Wedge_Resistance(n.s, n.gamma, n.b, n.xs, n.x_eq, ka_slope, t, s_factor)
                  : HUGE_VAL;
    }
    const double psd = fn_Sand_Flow_Resistance(n.s, n.gamma, n.b, n.xs);
    n.pu_phi = std::min(pst, psd);
}

// Cohesive resistance from the bearing factor, scaled on sloping ground by the side of y_s;
// none where the silt has no cohesion (accepted at the top of the layer), whose bearing
// factor would divide by it.
void Cohesive_Resistance(Silt_Curve& n, double y_s) {
    if (!(n.c > 0.0)) {
        n.pu_c = 0.0;
        return;
    }
    const double theta = Pile_Geometry.EffectiveSlopeAngle;
    double np = k_BaseBearing + Current_py_Params.J_Default * n.x_eq / n.b + n.gamma * n.xs / n.c;
    if (std::fabs(theta) > k_FlatGround) np *= fn_Stiff_Clay_Slope_Factor(theta, y_s);
    n.pu_c = std::min(n.c * n.b * np, k_FlowFactor * n.c * n.b);
}

// Characteristic points, curve constants and type.
void Curve_Shape(Silt_Curve& n) {
    n.y_m = k_YmPerDiameter * n.b;
    n.y_u = k_YuPerDiameter * n.b;
    n.p_m = k_PmFrictionFactor * n.pu_phi + n.pu_c;
    n.p_u = n.a * n.pu_phi + n.pu_c;
    n.slope = (n.p_u - n.p_m) / (n.y_u - n.y_m);
    n.p0 = n.p_m - n.slope * n.y_m;
    // A level line through Pm and Pu (Pu,phi is 0 at the ground surface) gives the parabola
    // no finite exponent: no type 1 curve then, and n, S, yk and Pk stay 0.
    const bool parabola = n.slope != 0.0;
    n.n = parabola ? n.p_m / (std::fabs(n.slope) * n.y_m) : 0.0;
    n.cs = n.n == 0.0 ? 0.0 : n.p_m / std::pow(n.y_m, 1.0 / n.n);
    n.yk = n.kx == 0.0 || !parabola ? 0.0 : std::pow(n.cs / n.kx, n.n / (n.n - 1.0));
    n.pk = n.kx * n.yk;
    // The initial line p = kx y meets p = P0 + m y unless the two are parallel (both level at
    // the ground surface): no type 2 curve then, and Ymu and Pmu stay 0.
    const bool lines_meet = n.kx != n.slope;
    n.ymu = lines_meet ? n.p0 / (n.kx - n.slope) : 0.0;
    n.pmu = n.kx * n.ymu;
    n.yur = n.kx == 0.0 ? HUGE_VAL : n.p_u / n.kx;  // an initial line of no slope never reaches Pu
    if (lines_meet && n.y_m <= n.ymu && n.ymu < n.y_u) n.type = n.yur < n.y_u ? 2 : 3;
    else if (n.yur >= n.y_u) n.type = 3;
    else if (parabola && 0.0 <= n.yk && n.yk < n.y_m) n.type = 1;
    else n.type = 0;
}

// p(y) of the curve's type. (lb/in; kN/m)
double Resistance(const Silt_Curve& n, double y) {
    switch (n.type) {
        case 1:
            if (y < n.yk) return n.kx * y;
            if (y <= n.y_m) return n.cs * std::pow(y, 1.0 / n.n);
            if (y <= n.y_u) return n.p_m + n.slope * (y - n.y_m);
            return n.p_u;
        case 2:
            if (y < n.ymu) return n.kx * y;
            if (y < n.y_u) return n.pmu + n.slope * (y - n.ymu);
            return n.p_u;
        default:
            return y < n.yur ? n.kx * y : n.p_u;
    }
}

// Printed deflection k of the curve's type. A bi-linear curve with no initial slope (at the
// ground surface) is spread over 0 to 1.05 yu instead of its unbounded Yur.
double Printed_y(const Silt_Curve& n, int k) {
    if (k == 1) return 0.0;
    switch (n.type) {
        case 1:
            if (k <= 14) return n.yk + (k - 2) * (n.y_m - n.yk) / 13.0;
            if (k == 15) return n.y_m;
            return k == 16 ? n.y_u : k_LastPrintedFactor * n.y_u;
        case 2:
            if (k <= 15) return (k - 1) * n.ymu / 14.0;
            return k == 16 ? n.y_u : k_LastPrintedFactor * n.y_u;
        default: {
            const double last = std::isfinite(n.yur) ? n.yur : n.y_u;
            if (k <= 16) return (k - 1) * last / 15.0;
            return k_LastPrintedFactor * last;
        }
    }
}

// Report block and printed curve of temporary node i.
void Write_Curve(int layer, int i, const Silt_Curve& n) {
    const Unit_Labels_Data& u = Unit_Labels;
    const std::string len = u.c_UnitLength.Str(), fpl = u.c_UnitForcePerLength.Str();
    Write_PY_Block_Heading(Run_Options.b_CyclicLoading ? "p-y Curve Computed Using the Cyclic Criteria for Cemented Silt"
                                                       : "p-y Curve Computed Using the Static Criteria for Cemented Silt");
    Write_Node_Values(layer, n, true);
    switch (n.type) {
        case 1:
            Rpt_Line("This is a type 1 curve, including the parabolic section, with Yk < Ym < Yu.");
            Write_PY_Value("Slope m from point m to point u", n.slope, 5);
            Write_PY_Value("Parabola exponent n", n.n, 5);
            Write_PY_Value("S", n.cs, 5);
            Write_PY_Value("yk", n.yk, 5, len);
            Write_PY_Value("Pk", n.pk, 3, fpl);
            break;
        case 2:
            Rpt_Line("This is a type 2 (tri-linear) curve with Ym < Ymu < Yu.");
            Write_PY_Value("Ymu", n.ymu, 5, len);
            Write_PY_Value("Pmu", n.pmu, 5, fpl);
            break;
        default:
            Rpt_Line("This is a type 3 (bi-linear) curve with Yu < Yur.");
            // With no initial slope (at the ground surface) the curve never reaches Pur.
            if (std::isfinite(n.yur)) Write_PY_Value("Yur", n.yur, 5, len);
            else Write_PY_Parameter("Yur", "   unbounded");
            Write_PY_Value("Pur", n.p_u, 5, fpl);
    }
    Write_PY_Value("p-multiplier", n.pm, 5);
    Write_PY_Value("y-multiplier", n.ym, 5);
    Write_PY_Points("Cem Silt", i, k_PrintedPoints, n.pm, n.ym, [&](int k) {
        const double y = Printed_y(n, k);
        return PY_Point{y, Resistance(n, y)};
    });
}

// Lookups of node i in the criterion's order with the cohesion and friction checks; false
// when the run stops.
bool Look_Up_Node(int layer, int i, Silt_Curve& n) {
    n.z = fn_py_Node_Depth(i);
    Get_Pile_Properties_At_Node(i);
    n.b = Pile_Geometry.CurPileProps(k_CurWidth);
    n.pm = fn_pMultiplier_at_Depth_X(n.z);
    if (Stopped()) return false;
    n.ym = fn_yMultiplier_at_Depth_X(n.z);
    if (Stopped()) return false;
    n.gamma = fn_Avg_Eff_Unit_Weight(n.z);
    if (Stopped()) return false;
    n.c = fn_c(n.z);
    if (Stopped()) return false;
    if (n.c < k_ZeroValue && fn_Depth_Below(n.z, Soil_Profile.XLayerTop(layer))) {
        Report_Zero_Cohesion(layer, n.z, n.c);
        return false;
    }
    n.phi_degrees = fn_Phi_at_Depth_X(n.z);
    if (Stopped()) return false;
    n.s = fn_Sand_Angles(n.phi_degrees / k_DegreesPerRadian);
    if (n.s.phi < k_ZeroValue) {
        Report_Zero_Friction_Angle();
        return false;
    }
    return true;
}

// The curve of node i after its lookups; false when the run stops.
bool Build_Curve(int layer, int i, Silt_Curve& n) {
    Current_py_Params_Data& cp = Current_py_Params;
    cp.Cur_py_Diameter = n.b;
    cp.Cur_py_Cohesion = n.c;
    cp.Cur_py_Avg_Unit_Weight = n.gamma;
    cp.Cur_py_Phi = n.s.phi;
    cp.Cur_py_Alpha = n.s.alpha;
    cp.Cur_py_Beta = n.s.beta;
    cp.Cur_py_K0 = n.s.k0;
    cp.Cur_py_Kp = n.s.kp;
    n.k = Soil_Profile.kLayerTop(layer) <= 0.0 ? Default_k(n) : fn_Stiff_Clay_Layer_k(layer, n.z);
    const double t = std::fabs(Pile_Geometry.EffectiveSlopeAngle);
    n.xs = n.z - Soil_Profile.X_GroundSurface;
    const Coef_Table& a_row = Run_Options.b_CyclicLoading ? k_SandACyclic : k_SandAStatic;
    const Coef_Table& b_row = Run_Options.b_CyclicLoading ? k_SandBCyclic : k_SandBStatic;
    n.a = fn_Interp_Coef_Table(n.xs, n.b, a_row, k_SandDepthRatios);
    n.b_coef = fn_Interp_Coef_Table(n.xs, n.b, b_row, k_SandDepthRatios);
    if (n.s.phi < t) {
        Report_Slope_Over_Friction_Angle(layer);
        return false;
    }
    const double d = std::pow(std::cos(t), 2) - std::pow(std::cos(n.s.phi), 2);
    double ka_slope = n.s.ka;
    if (t > k_ZeroValue)
        ka_slope = std::cos(t) * (std::cos(t) - std::sqrt(d)) / (std::cos(t) + std::sqrt(d));
    if (d < k_ZeroValue && n.c <= 0.0) {
        Report_No_Active_Wedge(layer);
        return false;
    }
    n.x_eq = fn_Equivalent_Depth(layer, n.z);
    n.kx = n.k * n.x_eq;
    const double y_s = fn_Side_Deflection(i, n.z);
    cp.Cur_py_Ka = ka_slope;
    Frictional_Resistance(n, ka_slope, y_s);
    cp.Cur_py_Ka = n.s.ka;
    Cohesive_Resistance(n, y_s);
    Curve_Shape(n);
    if (n.type == 0) {
        Report_No_Curve_Type(layer, n);
        return false;
    }
    return true;
}

}  // namespace

// Per node: lookups and checks, subgrade modulus, resistances at the equivalent depth,
// curve type; then the modulus at the deflection relative to the soil movement
// (subtracted whether or not soil movement is in use), or the printed curve.
void py_Cemented_Silt(int layer) {
    const Current_py_Params_Data& cp = Current_py_Params;
    for (int i = cp.i_LayerFirstNode; i <= cp.i_LayerLastNode; ++i) {
        Silt_Curve n;
        if (!Look_Up_Node(layer, i, n) || !Build_Curve(layer, i, n)) return;
        if (Run_Options.b_Print_pyCurves) {
            Write_Curve(layer, i, n);
            continue;
        }
        const double y = std::fabs(Pile_Nodes.y_Node(i) - Soil_Movement.y_SoilMovement(i)) / n.ym;
        const double es = y < k_SmallDeflection ? n.kx : n.pm * Resistance(n, y) / (n.ym * y);
        if (es < 0.0) Msg_Line("An error ocurred");
        Store_Node_Modulus(i, es);
        Set_Soil_Movement_Load(i);
    }
}

}  // namespace quarn
