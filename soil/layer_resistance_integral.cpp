// Integral of the ultimate soil resistance of one layer over its thickness.

#include "soil/layer_resistance_integral.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/current_py_params.h"
#include "engine/errors_warnings.h"
#include "engine/node_services.h"
#include "engine/output_files.h"
#include "engine/pile_geometry.h"
#include "engine/run_options.h"
#include "engine/soil_profile.h"
#include "engine/unit_labels.h"
#include "engine/user_py_curves.h"
#include "soil/clay_coefficients.h"
#include "soil/field_soil_coefficients.h"
#include "soil/py_curves.h"
#include "soil/py_node_frame.h"
#include "soil/sand_coefficients.h"
#include "soil/soil_lookups.h"
#include "engine/unit_constants.h"

namespace quarn {

namespace {

constexpr int k_Panels = 100;              // Simpson panels over the layer

// One integration point: its depths and the values every row needs.
struct Point {
    double xh, xg, xe;  // depth below the head, below the ground and equivalent depth (in; m)
    double b;           // pile diameter (in; m)
    double gamma;       // average effective unit weight (pci; kN/m3)
};

// Layer L's soil code names the criterion name.
bool Code_Is(int layer, const char* name) { return fn_Layer_Code_Is(layer, name); }

// Soft clay and soft clay with J, with the cyclic factor of the critical depth.
double Soft_Clay_pu(int layer, const Point& p) {
    const double c = fn_c(p.xh);
    if (Stopped()) Msg_Line("An incorrect depth was input to fn_Cu_at_Depth_X for soft clay in Compute_F1");
    const double j = Code_Is(layer, "SoftClay") ? Current_py_Params.J_Default : fn_J_at_Depth_X(p.xh);
    const double pu = fn_Clay_Ultimate_Resistance(c, p.gamma, p.b, j, p.xg, p.xe);
    if (!Run_Options.b_CyclicLoading) return pu;
    const double xr = 6.0 * c * p.b / (p.gamma * p.b + j * c);
    return pu * fn_Soft_Clay_Cyclic_Factor(p.xe, xr);
}

// Stiff clay with free water: the residual resistance of the governing wedge or flow.
double Stiff_Clay_Free_Water_pu(const Point& p) {
    constexpr double k_WedgeDepthFactor = 2.83, k_FlowFactor = 11.0;
    const double c = fn_c(p.xh);
    const double pc = std::min((2.0 * p.b + k_WedgeDepthFactor * p.xe) * c + p.gamma * p.b * p.xg, k_FlowFactor * c * p.b);
    const double a = p.xe / p.b;
    return fn_Stiff_Clay_Residual_Resistance(pc, fn_As_Stiff_Clay(a), fn_Ac_Stiff_Clay(a), Run_Options.b_CyclicLoading);
}

// Reese sand: A times the lesser of the flat-ground wedge and flow resistances.
double Sand_pu(const Point& p) {
    const Sand_Angles s = fn_Sand_Angles(fn_Phi_at_Depth_X(p.xh) / k_DegreesPerRadian);
    const double pst = fn_Sand_Wedge_Resistance(s, p.gamma, p.b, p.xg, p.xe, s.ka);
    const double psd = fn_Sand_Flow_Resistance(s, p.gamma, p.b, p.xg);
    double a, b_coef;
    Sand_A_B_Coefficients(p.xe, p.b, Run_Options.b_CyclicLoading, a, b_coef);
    return a * std::min(pst, psd);
}

// API sand, flat ground; a point below the pile tip is noted in the run-message file.
double API_Sand_pu(int i, const Point& p) {
    constexpr double k_CyclicA = 0.9, k_StaticA0 = 3.0, k_StaticASlope = 0.8;
    if (p.xh > Pile_Geometry.X_PileTip)
        Msg_Line("Xpnt falls below the pile tip for point " + Fmt_I0(i) + " at " + Fmt_F0(p.xh, 4, Msg_Mark()) +
                 Unit_Labels.c_UnitLength.Trimmed());
    const API_Sand_Coefficients c = fn_API_Sand_Coefficients(fn_Sand_Angles(fn_Phi_at_Depth_X(p.xh) / k_DegreesPerRadian));
    const double pus = (c.c1 * p.xe + c.c2 * p.b) * p.gamma * p.xg, pud = c.c3 * p.b * p.gamma * p.xg;
    const double a = Run_Options.b_CyclicLoading ? k_CyclicA : std::max(k_CyclicA, k_StaticA0 - k_StaticASlope * p.xg / p.b);
    return a * std::min(pus, pud);
}

// Resistance of liquefied sand at 150 mm in kN/m, at most 15 kN/m, without the diameter
// factor.
double Liquefied_Sand_p150(int layer, const Point& p) {
    constexpr double k_Cap = 15.0, k_ReferenceMillimetres = 150.0;
    const Rollins_Coefficients r = fn_Rollins_Coefficients(fn_Liquefied_Normalized_Depth(layer, p.xg, p.gamma));
    return std::min(k_Cap, r.a * std::pow(k_ReferenceMillimetres * r.b, r.c));
}

// The pile diameter in metres.
double Diameter_In_Metres(const Point& p) { return Run_In_US_Units() ? p.b * k_MetresPerInch : p.b; }

// A resistance in kN/m in the run's unit. (lb/in; kN/m)
double From_KN_Per_M(double p) { return Run_In_US_Units() ? p / k_KNPerMPerLbPerIn : p; }

// Liquefied sand: the resistance at 150 mm times the diameter factor.
double Liquefied_Sand_pu(int layer, const Point& p) {
    return From_KN_Per_M(fn_Hybrid_Diameter_Factor(Diameter_In_Metres(p)) * Liquefied_Sand_p150(layer, p));
}

// Residual shear strength of hybrid liquefied sand at the point: the input values of the
// layer when either is positive, else from the blow count. (psi; kPa)
double Residual_Strength(int layer, double x) {
    const Soil_Profile_Data& sp = Soil_Profile;
    if (sp.Sr_ProfilePoint(2 * layer - 1) > 0.0 || sp.Sr_ProfilePoint(2 * layer) > 0.0)
        return fn_Value_Over_Layer(sp.Sr_ProfilePoint, layer, x);
    return fn_Residual_Strength_From_Blow_Count(fn_Value_Over_Layer(sp.SPT_ProfilePoint, layer, x));
}

// Hybrid liquefied sand: the lesser of the liquefied resistance and the residual
// soft-clay form of the residual strength.
double Hybrid_Liquefied_Sand_pu(int layer, const Point& p) {
    const double liquefied = fn_Hybrid_Diameter_Factor(Diameter_In_Metres(p)) * Liquefied_Sand_p150(layer, p);
    const double residual = fn_Clay_Ultimate_Resistance(Residual_Strength(layer, p.xh), p.gamma, p.b, 0.5, p.xg, p.xg);
    return std::min(From_KN_Per_M(liquefied), residual);
}

// Cemented c-phi soil: the API sand coefficients with the sand's A of the table.
double Cemented_Silt_pu(const Point& p) {
    fn_c(p.xh);
    const API_Sand_Coefficients c = fn_API_Sand_Coefficients(fn_Sand_Angles(fn_Phi_at_Depth_X(p.xh) / k_DegreesPerRadian));
    const Coef_Table& a_row = Run_Options.b_CyclicLoading ? k_SandACyclic : k_SandAStatic;
    const double a = fn_Interp_Coef_Table(p.xe, p.b, a_row, k_SandDepthRatios);
    return a * std::min(p.gamma * p.xe * (c.c1 * p.xe + c.c2 * p.b), c.c3 * p.b * p.gamma * p.xg);
}

// User-input curves: the last resistance of the top and bottom curves, linear in depth.
double User_Curves_pu(int layer, const Point& p) {
    const User_py_Curves_Data& u = User_py_Curves;
    const int top = 2 * layer - 1, bottom = 2 * layer;
    const double p_top = u.UserPY_p(top, u.n_UserPYPoints(top)), p_bottom = u.UserPY_p(bottom, u.n_UserPYPoints(bottom));
    const double d_top = u.UserPY_p(top, 0), d_bottom = u.UserPY_p(bottom, 0);
    if (d_bottom == d_top) return p_top;
    return p_top + (p.xh - d_top) * (p_bottom - p_top) / (d_bottom - d_top);
}

// Loess: the cone resistance, reduced near the surface, and the number of cycles.
double Loess_pu(int layer, const Point& p) {
    const double qc = fn_Loess_qc_at_Depth_X(layer, Run_Options.IUNITS, p.xh);
    return fn_Loess_Ultimate_Resistance(fn_Loess_Unit_Resistance(fn_Loess_Adjusted_Cone(qc, p.xh, p.b)), p.b);
}

// Ultimate resistance of layer L's soil at point i; false when the integral must end.
bool Ultimate_Resistance(int layer, int i, const Point& p, double& pu) {
    pu = 0.0;
    if (Code_Is(layer, "SoftClay") || Code_Is(layer, "SoftClyJ")) pu = Soft_Clay_pu(layer, p);
    else if (Code_Is(layer, "StfClyAW") || Code_Is(layer, "StfClyAK"))
        pu = fn_Clay_Ultimate_Resistance(fn_c(p.xh), p.gamma, p.b, 0.5, p.xg, p.xe);
    else if (Code_Is(layer, "StfClyBW")) pu = Stiff_Clay_Free_Water_pu(p);
    else if (Code_Is(layer, "Sand")) pu = Sand_pu(p);
    else if (Code_Is(layer, "API Sand")) pu = API_Sand_pu(i, p);
    else if (Code_Is(layer, "Liq Sand")) pu = Liquefied_Sand_pu(layer, p);
    else if (Code_Is(layer, "HyLiqSnd")) {
        fn_E50_at_Depth_X(p.xh);
        if (Stopped()) return false;
        pu = Hybrid_Liquefied_Sand_pu(layer, p);
    } else if (Code_Is(layer, "Cem Silt")) pu = Cemented_Silt_pu(p);
    else if (Code_Is(layer, "User p-y")) pu = User_Curves_pu(layer, p);
    else if (Code_Is(layer, "KS Loess")) pu = Loess_pu(layer, p);
    return true;
}

}  // namespace

// 101 points from the layer's top (the pile head for a first layer that starts above it)
// to its bottom or the pile tip, at actual and equivalent depths.
void Compute_F1(int layer) {
    const Soil_Profile_Data& sp = Soil_Profile;
    const double ground = sp.X_GroundSurface;
    const double x_top = layer == 1 && ground < 0.0 ? 0.0 : sp.XLayerTop(layer);
    const double x_end = std::min(sp.XLayerBottom(layer), Pile_Geometry.X_PileTip);
    const double h = (x_end - x_top) / k_Panels;
    if (ground < 0.0 && h < 0.0) Msg_Line("An error has occurred in the computation of F1 DeltaX in the layering computations");
    const double xe_0 = layer == 1 ? x_top - ground : sp.Layer_Eq_Depth(layer);
    double odd = 0.0, even = 0.0, ends = 0.0;
    for (int i = 0; i <= k_Panels; ++i) {
        Point p;
        p.xh = i == k_Panels ? x_end : x_top + i * h;  // the last point exactly at the layer's end
        p.xg = p.xh - ground;
        p.xe = xe_0 + i * h;
        Get_Pile_Properties_At_Depth(p.xh);
        p.b = Pile_Geometry.CurPileProps(k_CurWidth);
        p.gamma = fn_Avg_Eff_Unit_Weight(p.xh);
        double pu;
        if (!Ultimate_Resistance(layer, i, p, pu)) return;
        if (i == 0 || i == k_Panels) ends += pu;
        else if (i % 2 == 1) odd += pu;
        else even += pu;
    }
    Soil_Profile.Layer_F1(layer) = h / 3.0 * (ends + 4.0 * odd + 2.0 * even);
}

}  // namespace quarn
