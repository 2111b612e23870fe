// Layering correction: equivalent depths of the soil layers.

#include "soil/layering_correction.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "engine/capacities.h"
#include "engine/current_py_params.h"
#include "engine/errors_warnings.h"
#include "engine/node_services.h"
#include "engine/output_files.h"
#include "engine/pile_geometry.h"
#include "engine/report_primitives.h"
#include "engine/run_options.h"
#include "engine/soil_profile.h"
#include "soil/clay_coefficients.h"
#include "soil/layer_resistance_integral.h"
#include "soil/py_curves.h"
#include "soil/py_node_frame.h"
#include "soil/sand_coefficients.h"
#include "soil/soil_lookups.h"
#include "engine/unit_constants.h"

namespace quarn {

namespace {

constexpr double k_StepUS = 0.39370078740157477;  // step of the march: 1 cm in inches
constexpr double k_StepSI = 0.01;                  // and in metres
constexpr int k_MaxSteps = 100000;                 // 1 km of soil: a march that gets no further finds no depth
constexpr double k_APILeastA = 0.9, k_APIA0 = 3.0, k_APIASlope = 0.8;  // API sand A = max(0.9, 3 - 0.8 x / b)

// Working flags of the correction, cleared at every call.
Arr1<bool, k_LayerSlots> b_SameTypeAsAbove;   // layer a has the code of the layer above it
Arr1<bool, k_LayerSlots> b_RockOrBelowRock;   // layer a is the first rock-like layer or below it

// Ultimate resistance of the layer's own soil at a depth x below the ground surface.
using Resistance_At = std::function<double(double)>;

// Soil values of layer L fixed at its top for the march.
struct Layer_Top_Values {
    double z_top;   // depth of the layer's top below the ground surface (in; m)
    double c;       // strength at the layer's top point (psi; kPa)
    double phi;     // friction angle at the layer's top point (rad)
    double gamma;   // average effective unit weight down to the layer's top (pci; kN/m3)
    double b;       // pile diameter at the layer's top (in; m)
};

// The values of the layer's top point, the unit weight averaged down to it and the pile
// diameter there.
Layer_Top_Values Top_Values(int layer) {
    const Soil_Profile_Data& sp = Soil_Profile;
    Layer_Top_Values v;
    v.z_top = sp.XLayerTop(layer) - sp.X_GroundSurface;
    v.c = sp.c_ProfilePoint(2 * layer - 1);
    v.phi = sp.Phi_ProfilePoint(2 * layer - 1) / k_DegreesPerRadian;
    v.gamma = fn_Avg_Eff_Unit_Weight(sp.XLayerTop(layer));
    Get_Pile_Properties_At_Depth(sp.XLayerTop(layer));
    v.b = Pile_Geometry.CurPileProps(k_CurWidth);
    return v;
}

// Marches from the ground surface in steps of 1 cm, adding trapezoids of pu to
// -Layer_F0(L) until the sum reaches 0, and interpolates the depth where it does. A sum
// that is not a number or never reaches 0 within the bound leaves the actual depth, marks
// the layer and records a warning.
void March_To_Equivalent_Depth(int layer, double z_top, const Resistance_At& pu) {
    Soil_Profile_Data& sp = Soil_Profile;
    const double step = Run_In_US_Units() ? k_StepUS : k_StepSI;
    double sum = -sp.Layer_F0(layer), x = 0.0, pu_prev = pu(0.0);
    for (int k = 1; k <= k_MaxSteps && std::isfinite(sum); ++k) {
        const double x_prev = x, sum_prev = sum;
        x = k * step;
        const double pu_x = pu(x);
        sum += (pu_prev + pu_x) * step / 2.0;
        pu_prev = pu_x;
        if (sum >= 0.0) {
            sp.Layer_Eq_Depth(layer) = sum > sum_prev ? x_prev - (x - x_prev) * sum_prev / (sum - sum_prev) : x_prev;
            return;
        }
    }
    sp.Layer_Eq_Depth(layer) = z_top;
    sp.b_EqDepthNotFound(layer) = true;
    Msg_Line("The equivalent depth of soil layer " + Fmt_I0(layer) +
             " could not be found. Its actual depth is used for its p-y curves.");
    Record_Warning(k_Warn_EqDepthNotFound);
}

// Equivalent depth of a layer whose resistance at its actual top depth has no correction
// when no_correction holds, else by the march.
void Solve_Equivalent_Depth(int layer, double z_top, bool no_correction, const Resistance_At& pu) {
    if (no_correction) {
        Soil_Profile.Layer_Eq_Depth(layer) = z_top;
        return;
    }
    March_To_Equivalent_Depth(layer, z_top, pu);
}

// Soft clays: the critical depth xr = 6 c b / (gamma' b + J c); no correction below it.
void Equiv_Depth_Soft_Clay(int layer) {
    const Layer_Top_Values v = Top_Values(layer);
    double j = Current_py_Params.J_Default;
    if (fn_Layer_Code_Is(layer, "SoftClyJ")) {
        j = fn_J_at_Depth_X(Soil_Profile.XLayerTop(layer));
        if (j <= 0.0) j = Current_py_Params.J_Default;
    }
    const double xr = 6.0 * v.c * v.b / (v.gamma * v.b + j * v.c);
    Solve_Equivalent_Depth(layer, v.z_top, v.z_top > xr, [&](double x) {
        const double pu = fn_Clay_Ultimate_Resistance(v.c, v.gamma, v.b, j, x, x);
        return Run_Options.b_CyclicLoading ? pu * fn_Soft_Clay_Cyclic_Factor(x, xr) : pu;
    });
}

// Stiff clays without free water: no correction where the flow resistance governs at the
// layer's top, (gamma' z / c + 3 + 0.5 z / b) c b > 9 c b.
void Equiv_Depth_Stiff_Clay_No_Free_Water(int layer) {
    constexpr double k_BaseBearing = 3.0, k_DepthFactor = 0.5, k_FlowFactor = 9.0;
    const Layer_Top_Values v = Top_Values(layer);
    const double wedge_at_top = v.gamma * v.z_top * v.b + k_BaseBearing * v.c * v.b + k_DepthFactor * v.z_top * v.c;
    Solve_Equivalent_Depth(layer, v.z_top, wedge_at_top > k_FlowFactor * v.c * v.b, [&](double x) {
        return fn_Clay_Ultimate_Resistance(v.c, v.gamma, v.b, k_DepthFactor, x, x);
    });
}

// Stiff clay with free water: the wedge of the average strength above the layer.
void Equiv_Depth_Stiff_Clay_Free_Water(int layer) {
    constexpr double k_WedgeDepthFactor = 2.83, k_FlowFactor = 11.0;
    const Layer_Top_Values v = Top_Values(layer);
    const double ca = fn_Avg_Shear_Strength(Soil_Profile.XLayerTop(layer));
    auto wedge = [&](double x) { return 2.0 * ca * v.b + v.gamma * v.b * x + k_WedgeDepthFactor * ca * x; };
    const double flow = k_FlowFactor * v.c * v.b;
    Solve_Equivalent_Depth(layer, v.z_top, wedge(v.z_top) > flow, [&](double x) {
        const double a = x / v.b;
        return fn_Stiff_Clay_Residual_Resistance(std::min(wedge(x), flow), fn_As_Stiff_Clay(a), fn_Ac_Stiff_Clay(a),
                                                 Run_Options.b_CyclicLoading);
    });
}

// API sand and cemented c-phi soil: no correction where the deep resistance governs;
// the factor A by the soil.
void Equiv_Depth_C_Phi(int layer, const std::function<double(double, double)>& a_factor) {
    const Layer_Top_Values v = Top_Values(layer);
    const API_Sand_Coefficients c = fn_API_Sand_Coefficients(fn_Sand_Angles(v.phi));
    auto shallow = [&](double x) { return (c.c1 * x + c.c2 * v.b) * v.gamma * x; };
    auto deep = [&](double x) { return c.c3 * v.b * v.gamma * x; };
    Solve_Equivalent_Depth(layer, v.z_top, shallow(v.z_top) > deep(v.z_top),
                           [&](double x) { return a_factor(x, v.b) * std::min(shallow(x), deep(x)); });
}

// The layer's equivalent-depth solution by its code; codes without one keep the actual depth.
void Equivalent_Depth_Of_Code(int layer) {
    if (fn_Layer_Code_Is(layer, "SoftClay") || fn_Layer_Code_Is(layer, "SoftClyJ")) {
        Equiv_Depth_Soft_Clay(layer);
    } else if (fn_Layer_Code_Is(layer, "StfClyAW") || fn_Layer_Code_Is(layer, "StfClyAK")) {
        Equiv_Depth_Stiff_Clay_No_Free_Water(layer);
    } else if (fn_Layer_Code_Is(layer, "StfClyBW")) {
        Equiv_Depth_Stiff_Clay_Free_Water(layer);
    } else if (fn_Layer_Code_Is(layer, "Sand")) {
        Equiv_Depth_Sand(layer);
    } else if (fn_Layer_Code_Is(layer, "API Sand")) {
        Equiv_Depth_API_Sand(layer);
    } else if (fn_Layer_Code_Is(layer, "Cem Silt")) {
        const Coef_Table& a_row = Run_Options.b_CyclicLoading ? k_SandACyclic : k_SandAStatic;
        Equiv_Depth_C_Phi(layer, [&](double x, double b) { return fn_Interp_Coef_Table(x, b, a_row, k_SandDepthRatios); });
    }
}

// Rock, Piedmont soil and frozen soil end the correction for themselves and the layers below.
bool Is_Rock_Like(int layer) {
    for (const char* name : {"WeakRock", "Vuggy LS", "Piedmont", "MassRock", "Frz Soil"})
        if (fn_Layer_Code_Is(layer, name)) return true;
    return false;
}

// The report table of the corrections and its notes.
void Write_Correction_Table() {
    const Soil_Profile_Data& sp = Soil_Profile;
    const int n = sp.i_Number_of_Layers;
    const bool us = Run_In_US_Units();
    Write_Centered_Heading("Layering Correction Equivalent Depths of Soil & Rock Layers");
    Rpt_Line("         Top of    Equivalent                                                ");
    Rpt_Line("          Layer     Top Depth  Same Layer  Layer is        F0          F1    ");
    Rpt_Line("Layer     Below       Below      Type As    Rock or     Integral    Integral ");
    Rpt_Line(" No.    Pile Head   Grnd Surf     Layer     is Below    for Layer   for Layer");
    Rpt_Line(us ? "           ft          ft         Above    Rock Layer      lbs         lbs   "
                : "         meters      meters       Above    Rock Layer      kN          kN    ");
    Rpt_Line("-----  ----------  ----------  ----------  ----------  ----------  ----------");
    constexpr int k_RealWidth = 10;
    const double depth_scale = us ? 1.0 / k_InchesPerFoot : 1.0;
    for (int layer = 1; layer <= n; ++layer) {
        int width = 3;
        Write_Integer(layer, width);
        Write_Blanks(4);
        Write_Real(sp.XLayerTop(layer) * depth_scale, k_RealWidth);
        Write_Blanks(2);
        Write_Real(sp.Layer_Eq_Depth(layer) * depth_scale, k_RealWidth);
        Write_Blanks(2);
        Out(Channel::Report, layer == 1 ? "    N.A.  " : b_SameTypeAsAbove(layer) ? "    Yes   " : "    No    ");
        Write_Blanks(2);
        if (b_RockOrBelowRock(layer)) {
            Rpt_Line("    Yes     " "    N.A.    " "  " "    N.A.    ");
            continue;
        }
        Out(Channel::Report, "    No      ");
        Write_Real(sp.Layer_F0(layer), k_RealWidth);
        Write_Blanks(2);
        if (layer == n) Out(Channel::Report, "    N.A.  ");
        else Write_Real(sp.Layer_F1(layer), k_RealWidth);
        Write_Blank_Line();
    }
    Out_Blank_Lines(Channel::Report, 1);
    Rpt_Line("Notes: The F0 integral of Layer n+1 equals the sum of the F0 and F1 integrals ");
    Rpt_Line("       for Layer n. Layering correction equivalent depths are computed only ");
    Rpt_Line("       for soil types with both shallow-depth and deep-depth expressions for ");
    Rpt_Line("       peak lateral load transfer. These soil types are soft and stiff clays, ");
    Rpt_Line("       non-liquefied sands, and cemented c-phi soil. ");
    Out_Blank_Lines(Channel::Report, 2);
}

}  // namespace

// Reese sand: no correction where the flow resistance governs at the layer's top.
void Equiv_Depth_Sand(int layer) {
    const Layer_Top_Values v = Top_Values(layer);
    const Sand_Angles s = fn_Sand_Angles(v.phi);
    auto pst = [&](double x) { return fn_Sand_Wedge_Resistance(s, v.gamma, v.b, x, x, s.ka); };
    auto psd = [&](double x) { return fn_Sand_Flow_Resistance(s, v.gamma, v.b, x); };
    Solve_Equivalent_Depth(layer, v.z_top, psd(v.z_top) < pst(v.z_top), [&](double x) {
        double a, b_coef;
        Sand_A_B_Coefficients(x, v.b, Run_Options.b_CyclicLoading, a, b_coef);
        return a * std::min(pst(x), psd(x));
    });
}

// API sand: A = max(0.9, 3 - 0.8 x / b) under static and cyclic loading alike.
void Equiv_Depth_API_Sand(int layer) {
    Equiv_Depth_C_Phi(layer, [](double x, double b) { return std::max(k_APILeastA, k_APIA0 - k_APIASlope * x / b); });
}

// Layers below rock, starting at or below the pile tip, or without a solution keep their
// actual depth; a layer of the code of the one above continues its equivalent depth.
void Compute_Layering_Correction() {
    Soil_Profile_Data& sp = Soil_Profile;
    const int n = sp.i_Number_of_Layers;
    Msg_Line("Starting computations of layering depth corrections");
    Out_Blank_Lines(Channel::Messages, 1);
    if (n <= 1) {
        sp.Layer_Eq_Depth(1) = 0.0;
        return;
    }
    for (int layer = 2; layer <= n; ++layer) sp.Layer_Eq_Depth(layer) = sp.XLayerTop(layer) - sp.X_GroundSurface;
    sp.Layer_F0.Fill(0.0);
    sp.Layer_F1.Fill(0.0);
    sp.b_EqDepthNotFound.Fill(false);
    b_SameTypeAsAbove.Fill(false);
    b_RockOrBelowRock.Fill(false);
    for (int layer = 1; layer <= n; ++layer) {
        if (!Is_Rock_Like(layer)) continue;
        for (int below = layer; below <= n; ++below) b_RockOrBelowRock(below) = true;
        break;
    }
    Compute_F1(1);
    sp.Layer_F0(2) = sp.Layer_F1(1);
    for (int layer = 2; layer <= n; ++layer) {
        const double z_top = sp.XLayerTop(layer) - sp.X_GroundSurface;
        if (b_RockOrBelowRock(layer) || !fn_Depth_Above(sp.XLayerTop(layer), Pile_Geometry.X_PileTip)) {
            sp.Layer_Eq_Depth(layer) = z_top;
            continue;
        }
        if (sp.i_SoilLayer_py_Type(layer) == sp.i_SoilLayer_py_Type(layer - 1)) {
            b_SameTypeAsAbove(layer) = true;
            sp.Layer_Eq_Depth(layer) = sp.Layer_Eq_Depth(layer - 1) + (sp.XLayerBottom(layer - 1) - sp.XLayerTop(layer - 1));
        } else {
            Equivalent_Depth_Of_Code(layer);
        }
        if (layer == n) continue;
        Compute_F1(layer);
        sp.Layer_F0(layer + 1) = sp.Layer_F0(layer) + sp.Layer_F1(layer);
    }
    Write_Correction_Table();
}

}  // namespace quarn
