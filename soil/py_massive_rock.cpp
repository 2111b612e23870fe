// Massive rock p-y criterion ("MassRock") after Liang et al. (2009): Hoek-Brown rock mass
// strength gives a wedge (shallow) and a side-shear (deep) ultimate resistance, the rock
// mass modulus an initial modulus, and the curve is the hyperbola p = y / (y / p_u + 1 / K_i).

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/current_py_params.h"
#include "engine/errors_warnings.h"
#include "engine/message_blocks.h"
#include "engine/output_files.h"
#include "engine/pile_geometry.h"
#include "engine/pile_nodes.h"
#include "engine/pile_sections.h"
#include "engine/printed_py_depths.h"
#include "engine/report_primitives.h"
#include "engine/run_options.h"
#include "engine/soil_movement.h"
#include "engine/soil_profile.h"
#include "engine/unit_constants.h"
#include "engine/unit_labels.h"
#include "soil/py_criteria.h"
#include "soil/py_node_frame.h"
#include "soil/py_report_tables.h"
#include "soil/rock_lookups.h"
#include "soil/soil_lookups.h"

namespace quarn {

namespace {

constexpr double k_Pi = std::numbers::pi;
constexpr int k_PrintedPoints = 17;
constexpr double k_LowMassRatio = 10.0, k_HighMassRatio = 350.0;      // usual E_m / q_u
constexpr double k_LowIntactRatio = 75.0, k_HighIntactRatio = 350.0;  // usual E_i / q_u
constexpr double k_mbScale = 28.0;          // m_b = m_i exp((GSI - 100) / 28)
constexpr double k_sScale = 9.0;            // s = exp((GSI - 100) / 9)
constexpr double k_aBase = 0.65, k_aScale = 200.0, k_aLeast = 0.5;  // a = max(0.5, 0.65 - GSI / 200)
constexpr double k_FullGSI = 100.0;
constexpr double k_TauMaxUS = 5.4194;       // tau_max = 5.4194 sqrt(q_u), q_u in psi
constexpr double k_TauMaxSI = 14.23025;     // tau_max = 14.23025 sqrt(q_u), q_u in kPa
constexpr double k_MassModulusScale = 21.7; // E_m = (E_i / 100) exp(GSI / 21.7)
constexpr double k_IntactToMass = 100.0;
constexpr double k_ReferenceDiameterUS = 12.0;                                   // D_ref (in)
constexpr double k_ReferenceDiameterSI = k_ReferenceDiameterUS * k_MetresPerInch;  // D_ref (m)
constexpr double k_StiffnessPower = 0.284;  // K_i = (b / D_ref) E_m exp(-2 nu) (EI / (E_m b^4))^0.284
constexpr double k_SmallDeflection = 1e-14; // below it the modulus is K_i (in; m)
constexpr double k_BlastDamage = 0.0;       // blast damage factor, printed only
// Printed deflections in units of p_u / K_i: the curve is at p / p_u = c / (1 + c).
constexpr double k_PrintFactors[k_PrintedPoints] = {
    0.0,
    1.0 / 9.0,
    0.25,
    1.0 / 2.3333333333333335,
    1.0 / 1.5,
    1.0,
    1.0 / 0.6666666666666667,
    1.0 / 0.4285714285714286,
    4.0,
    1.0 / 0.17647058823529416,
    1.0 / 0.11111111111111116,
    1.0 / 0.09289617486338786,
    1.0 / 0.07526881720430101,
    1.0 / 0.06382978723404253,
    1.0 / 0.05263157894736836,
    1.0 / 0.04166666666666674,
    1.2 / 0.04166666666666674};

// Friction angle, cohesion and major principal stress of the Hoek-Brown rock mass at one
// confining stress.
struct Instantaneous_Strength {
    double s1;   // major principal stress (psi; kPa)
    double phi;  // instantaneous friction angle (rad)
    double c;    // instantaneous cohesion (psi; kPa)
};

// Soil and pile values at one node and the curve built from them.
struct Node_Curve {
    double z;              // depth below the pile head (in; m)
    double pm, ym;         // p- and y-multipliers
    double b;              // pile diameter (in; m)
    double z_ground;           // depth below the ground (in; m)
    double ei;                 // bending stiffness of the pile (lb-in^2; kN-m^2)
    double gamma;              // average effective unit weight at the node (pci; kN/m3)
    double qu;                 // uniaxial compressive strength (psi; kPa)
    double mi, gsi, nu;        // Hoek-Brown constant, geological strength index, Poisson's ratio
    double e_intact;           // intact rock modulus E_i (psi; kPa)
    double e_mass_input;       // rock mass modulus of the input (psi; kPa)
    double e_mass;             // rock mass modulus used (psi; kPa)
    double d;                  // socket length above the node, H_socket (in; m)
    double sv1, sv2;           // vertical stresses for p_us and p_ud (psi; kPa)
    double mb, s, a;           // Hoek-Brown constants of the rock mass
    Instantaneous_Strength us, ud;  // at sigma_v1 and at sigma_v2
    double c[6];               // wedge forces C1 to C5 (lb/in; kN/m), entry 0 unused
    double tau_max, p_active;  // interface shear and active pressure (psi; kPa)
    double pus, pud, pu;       // shallow, deep and governing resistances (lb/in; kN/m)
    double ki;                 // initial modulus K_i (lb/in^2; kN/m^2)
};

std::string Depth_Text(double x, Decimal_Mark mark) {
    return Fmt_F0(x, 3, mark) + " " + Unit_Labels.c_UnitLength.Trimmed();
}

// An input error of this criterion: its block, built per file, to the report and then to
// the run-message file, and the stop without the closing line.
template <class Block>
void Stop_With_Rock_Input_Error(int n, Block block) {
    for (Channel ch : {Channel::Report, Channel::Messages}) Write_Block(ch, block(ch));
    Stop_Run(Error_Kind::Input, n, Closing_Line::Omit);
}

// k_Inp_MassiveRockDepthOutsideLayer and k_Inp_MassiveRockLayerThickness: the node outside
// the layer, or a layer of no thickness, for Poisson's ratio.
void Report_Poisson_Depth_Range(int n, int layer, double z) {
    const Soil_Profile_Data& sp = Soil_Profile;
    Stop_With_Rock_Input_Error(n, [&](Channel ch) {
        const Decimal_Mark mark = Channel_Mark(ch);
        const std::string top = "Top depth of layer         = ," + Depth_Text(sp.X_ProfilePoint(2 * layer - 1), mark);
        const std::string bottom = "Bottom depth of layer      = ," + Depth_Text(sp.X_ProfilePoint(2 * layer), mark);
        const std::string banner = "***** Input Error No. " + Fmt_I0(n) + " *****";
        if (n == k_Inp_MassiveRockDepthOutsideLayer)
            return std::vector<std::string>{"", "", banner, "",
                                            "The nodal point depth is out-of-range for Poisson's ratio for layer " +
                                                Fmt_I0(layer) + ".",
                                            "", top, bottom, "Nodal point depth of layer = ," + Depth_Text(z, mark),
                                            "Please revise the input data for this layer.", ""};
        return std::vector<std::string>{"", "", banner, "",
                                        "The depth range for Poisson's ratio is less than or equal to zero for layer " +
                                            Fmt_I0(layer) + ".",
                                        "", top, bottom, "", "Please revise the input data for this layer.", ""};
    });
}

// k_Inp_MassiveRockPoissonLow, k_Inp_MassiveRockPoissonHigh and k_Inp_MassiveRockMassModulusNegative:
// an interpolated value out of its range.
void Report_Value_Out_Of_Range(int n, const std::string& problem, const std::string& value_label, double value) {
    Stop_With_Rock_Input_Error(n, [&](Channel ch) {
        return std::vector<std::string>{"", "", "***** Input Error No. " + Fmt_I0(n) + " *****", "", problem, "",
                                        value_label + Fmt_ES(value, 10, 3, Channel_Mark(ch)),
                                        "Please revise the input data for this layer.", ""};
    });
}

// k_Inp_MassiveRockNoModulus: neither modulus given; the two files word one line differently.
void Report_No_Modulus() {
    Stop_With_Rock_Input_Error(k_Inp_MassiveRockNoModulus, [](Channel ch) -> std::vector<std::string> {
        return {"**** Input Data Error No. 82 ****", "",
                ch == Channel::Report ? "Problem:  The input values for Intact Rock Modulus and Rock Mass Modulus "
                                      : "Problem:  The input values for Intact Rock Modulus, and Rock Mass Modulus ",
                "          for massive rock properties are both equal to zero.", "",
                "Solution: Correct the input data so that the input data for either Option ",
                "          1 or 2 input is valid."};
    });
}

// Bending stiffness of the pile for node i: in the print pass at the first node of the
// first section reaching down to the output depth; otherwise the node's initial value, a
// value that is not a number keeping that of the previous node of the layer.
double Pile_EI(int i, double previous) {
    const Pile_Nodes_Data& nd = Pile_Nodes;
    if (!Run_Options.b_Print_pyCurves) return std::isnan(nd.EI_Initial_Node(i)) ? previous : nd.EI_Initial_Node(i);
    const double depth = Printed_py_Depths.PrintedPYRecord(i).Depth;
    const int n = Pile_Sections.n_Sections;
    int s = 1;
    while (s < n && Pile_Geometry.SectionSummary(2 * s, 1) < depth) ++s;
    return nd.EI_Initial_Node(Pile_Sections.SectionFirstNode(s));
}

// Lookups of node i in the criterion's order; false when one set the stop code.
bool Look_Up_Node(int i, double previous_ei, Node_Curve& n) {
    Current_py_Params_Data& cp = Current_py_Params;
    n.z = fn_py_Node_Depth(i);
    if (!Look_Up_Multipliers_And_Diameter(i, n.z, n.pm, n.ym, n.b)) return false;
    n.z_ground = n.z - Soil_Profile.X_GroundSurface;
    n.ei = Pile_EI(i, previous_ei);
    n.gamma = cp.Cur_py_Avg_Unit_Weight = fn_Avg_Eff_Unit_Weight(n.z);
    if (Stopped()) return false;
    n.qu = fn_HB_qu_at_Depth_X(n.z);
    return !Stopped();
}

// Rock values of the layer at the node: Hoek-Brown constant and strength index of its top
// point, Poisson's ratio and the two moduli; the checks of their ranges and the modulus
// ratio warnings. False after an input error.
bool Rock_Values(int layer, Node_Curve& n) {
    const Soil_Profile_Data& sp = Soil_Profile;
    const int top = 2 * layer - 1, bottom = 2 * layer;
    const double x_top = sp.X_ProfilePoint(top), x_bottom = sp.X_ProfilePoint(bottom);
    n.mi = sp.mi_ProfilePoint(top);
    n.gsi = sp.GSI_ProfilePoint(top);
    if (fn_Depth_Above(n.z, x_top) || fn_Depth_Below(n.z, x_bottom)) {
        Report_Poisson_Depth_Range(k_Inp_MassiveRockDepthOutsideLayer, layer, n.z);
        return false;
    }
    if (x_bottom - x_top <= 0.0) {
        Report_Poisson_Depth_Range(k_Inp_MassiveRockLayerThickness, layer, n.z);
        return false;
    }
    auto of_layer = [layer] { return " for layer " + Fmt_I0(layer) + "."; };
    n.nu = fn_Value_Between_Layer_Points(sp.Poisson_ProfilePoint, layer, n.z);
    if (n.nu <= 0.0) {
        Report_Value_Out_Of_Range(k_Inp_MassiveRockPoissonLow, "The interpolated value for Poisson's ratio is less than or equal to zero" + of_layer(),
                                  "Interpolated value of Poisson's ratio = ", n.nu);
        return false;
    }
    if (n.nu >= 0.5) {
        Report_Value_Out_Of_Range(k_Inp_MassiveRockPoissonHigh, "The interpolated value for Poisson's ratio is greater than or equal to 0.5" + of_layer(),
                                  "Interpolated value of Poisson's ratio = ", n.nu);
        return false;
    }
    n.e_intact = fn_Value_Between_Layer_Points(sp.Ei_ProfilePoint, layer, n.z);
    n.e_mass_input = fn_Value_Between_Layer_Points(sp.Em_ProfilePoint, layer, n.z);
    if (n.e_mass_input < 0.0) {
        Report_Value_Out_Of_Range(k_Inp_MassiveRockMassModulusNegative, "The interpolated value for rock mass modulus is less than zero" + of_layer(),
                                  "Interpolated value of rock mass modulus = ", n.e_mass_input);
        return false;
    }
    if (n.e_mass_input > 0.0) {
        const double r = n.e_mass_input / n.qu;
        if (r < k_LowMassRatio || r > k_HighMassRatio) Record_Warning(k_Warn_MassiveRockMassModulus);
    } else {
        const double r = n.e_intact / n.qu;
        if (r < k_LowIntactRatio || r > k_HighIntactRatio) Record_Warning(k_Warn_MassiveRockIntactModulus);
    }
    if (n.e_intact <= 0.0 && n.e_mass_input <= 0.0) {
        Report_No_Modulus();
        return false;
    }
    if (n.qu <= 0.0) {
        Report_Nonpositive_Rock_Strength(layer, n.z);
        return false;
    }
    return true;
}

// Instantaneous friction angle and cohesion of the rock mass at confining stress s3.
Instantaneous_Strength Strength_At(const Node_Curve& n, double s3) {
    const double s1 = s3 + n.qu * std::pow(n.mb * s3 / n.qu + n.s, n.a);
    const double d = s1 - s3;
    const double sigma_n = s3 + d * d / (0.5 * n.mb * n.qu + 2.0 * d);
    const double tau = (sigma_n - s3) * std::sqrt(1.0 + n.mb * n.qu / (2.0 * d));
    const double phi = k_Pi / 2.0 - std::asin(2.0 * tau / d);
    return {s1, phi, tau - sigma_n * std::tan(phi)};
}

// Shallow wedge resistance from the strength at sigma_v1. C1 is the side shear force per
// unit length, [K0 (sigma_v1 + d gamma / 2) tan(phi1) + c1] d tan(beta) / cos(phi1 / 2).
void Wedge_Resistance(Node_Curve& n) {
    const double phi = n.us.phi, c1 = n.us.c, d = n.d, g = n.gamma, sv1 = n.sv1;
    const double beta = k_Pi / 4.0 + phi / 2.0;
    const double k0 = 1.0 - std::sin(phi);
    const double ka = std::pow(std::tan(k_Pi / 4.0 - phi / 2.0), 2);
    const double tan_beta = std::tan(beta), tan_phi = std::tan(phi), tan_half = std::tan(phi / 2.0);
    const double cos_half = std::cos(phi / 2.0), cos_beta = std::cos(beta), sin_beta = std::sin(beta);
    const double mean_stress = sv1 + d * g / 2.0;
    double* c = n.c;
    c[1] = (k0 * mean_stress * tan_phi + c1) * d * tan_beta / cos_half;
    const double t1 = c1 * (n.b + 2.0 * d * tan_beta * tan_half);
    const double normal = ((sv1 + g * d) * n.b + (2.0 * sv1 + g * d) * d * tan_beta * tan_half) * tan_beta +
                          2.0 * c[1] * cos_half * cos_beta + t1;
    c[2] = normal / (sin_beta - tan_phi * cos_beta);
    c[3] = t1 / cos_beta + tan_phi * c[2];
    c[4] = k0 * d * tan_beta * mean_stress / cos_half;
    c[5] = std::max(0.0, k0 * n.b * (g * d + sv1 - 2.0 * c1 / std::sqrt(ka)));
    n.pus = (2.0 * c[1] * cos_half + c[3]) * sin_beta + c[2] * cos_beta - 2.0 * c[4] * std::sin(phi / 2.0) - c[5];
}

// Deep resistance: normal stress, less the active pressure, and side shear.
void Deep_Resistance(Node_Curve& n) {
    n.tau_max = (Run_In_US_Units() ? k_TauMaxUS : k_TauMaxSI) * std::sqrt(n.qu);
    const double ka = std::pow(std::tan(k_Pi / 4.0 - n.ud.phi / 2.0), 2);
    n.p_active = std::max(0.0, n.sv2 * ka - 2.0 * n.ud.c * std::sqrt(ka));
    n.pud = (k_Pi / 4.0 * n.ud.s1 - n.p_active + 2.0 * n.tau_max / 3.0) * n.b;
}

// Hoek-Brown constants, stresses, resistances and the initial modulus; false when the
// stop code was set.
bool Build_Curve(int layer, int i, Node_Curve& n) {
    const Soil_Profile_Data& sp = Soil_Profile;
    n.mb = n.mi * std::exp((n.gsi - k_FullGSI) / k_mbScale);
    n.s = std::exp((n.gsi - k_FullGSI) / k_sScale);
    n.a = std::max(k_aLeast, k_aBase - n.gsi / k_aScale);
    const double layer_top = sp.XLayerTop(layer);
    n.d = Pile_Nodes.X_Node(i) - layer_top;
    const double d3 = layer_top != 0.0 ? n.d / 3.0 : 0.0;
    const double gamma_3 = fn_Avg_Eff_Unit_Weight(layer_top + d3);
    if (Stopped()) return false;
    n.sv1 = std::max(0.0, gamma_3 * d3);
    n.sv2 = std::max(0.0, n.gamma * n.z_ground);
    n.us = Strength_At(n, n.sv1);
    n.ud = Strength_At(n, n.sv2);
    Wedge_Resistance(n);
    Deep_Resistance(n);
    n.pu = std::min(n.pus, n.pud);
    n.e_mass = n.e_mass_input > 0.0 ? n.e_mass_input : n.e_intact / k_IntactToMass * std::exp(n.gsi / k_MassModulusScale);
    const double d_ref = Run_In_US_Units() ? k_ReferenceDiameterUS : k_ReferenceDiameterSI;
    n.ki = n.b / d_ref * n.e_mass * std::exp(-2.0 * n.nu) *
           std::pow(n.ei / (n.e_mass * std::pow(n.b, 4)), k_StiffnessPower);
    return true;
}

// The hyperbola at deflection y. (lb/in; kN/m)
double Resistance(const Node_Curve& n, double y) { return y > 0.0 ? y / (y / n.pu + 1.0 / n.ki) : 0.0; }

// Report block of the curve.
void Write_Parameters(int layer, const Node_Curve& n) {
    const Unit_Labels_Data& u = Unit_Labels;
    const bool us = Run_In_US_Units();
    const std::string stress = u.c_UnitStress.Str(), fpl = u.c_UnitForcePerLength.Str();
    const bool input_mass_modulus = n.e_mass_input > 0.0;
    auto real = [](const char* label, double x, std::string_view unit = {}) {
        Write_PY_Parameter(label, Real_Field(x, 12, Rpt_Mark()), unit);
    };
    Write_PY_Block_Heading("p-y Curve Computed Using the Criteria for Massive Rock by Liang, et al., 2009");
    Write_PY_Depth_Lines(layer, n.z, 10);
    Write_PY_Value("Pile diameter                 ", fn_Report_Diameter(n.b), 3, u.c_UnitLengthSmall.Str());
    real("Bending Stiffness of pile     ", n.ei, us ? "lb-in^2" : "kN-m^2");
    Write_PY_Value("Uniaxial compressive strength ", n.qu, 3, stress);
    Write_PY_Value("Average Effective Unit Weight", us ? n.gamma * k_PcfPerPci : n.gamma, 3, u.c_UnitUnitWeight.Str());
    Write_PY_Value("Poisson's Ratio              ", n.nu, 4);
    Write_PY_Parameter("Hoek-Brown Material Index, mi ", Fmt_I(static_cast<long>(n.mi), 10));
    Write_PY_Value("Geological Strength Index, GSI", n.gsi, 3);
    Write_PY_Value("H_socket                      ", n.d, 3, u.c_UnitLength.Str());
    Write_PY_Value("Blast damage factor           ", k_BlastDamage, 3);
    Write_PY_Value("m_b                           ", n.mb, 3);
    real("a                             ", n.a);
    real("s                             ", n.s);
    real("Intact Rock Modulus           ", n.e_intact, stress);
    real(input_mass_modulus ? "Rock Mass Modulus (from input)" : "Rock Mass Modulus (computed) ", n.e_mass, stress);
    Write_PY_Value("Sigma_1 for p_us              ", n.us.s1, 3, stress);
    Write_PY_Value("Sigma at H_socket/3 for p_us  ", n.sv1, 3, stress);
    Write_PY_Value("Sigma_1 for p_ud              ", n.ud.s1, 3, stress);
    Write_PY_Value("Sigma_3 used for p_ud         ", n.sv2, 3, stress);
    Write_PY_Value("Maximum interface shear stress, Tau_max", n.tau_max, 3, stress);
    Write_PY_Value("P_active                      ", n.p_active, 3, stress);
    Write_PY_Value("Effective cohesion for p_us   ", n.us.c, 3, stress);
    Write_PY_Value("Effective friction in radians for p_us ", n.us.phi, 3, "rad");
    Write_PY_Value("Effective friction in degrees for p_us ", n.us.phi * k_DegreesPerRadian, 3, "deg");
    const char* c_labels[6] = {nullptr, "C1                            ", "C2                            ",
                               "C3                            ", "C4                            ",
                               "C5                            "};
    for (int k = 1; k <= 5; ++k) real(c_labels[k], n.c[k], fpl);
    Write_PY_Value("Effective cohesion for p_ud   ", n.ud.c, 3, stress);
    Write_PY_Value("Effective friction angle in radians for p_ud", n.ud.phi, 3, "rad");
    Write_PY_Value("Effective friction angle in degrees for p_ud", n.ud.phi * k_DegreesPerRadian, 3, "deg");
    Write_PY_Value("p_us                          ", n.pus, 3, fpl);
    Write_PY_Value("p_ud                          ", n.pud, 3, fpl);
    Write_PY_Value(n.pud <= n.pus ? "p_u (deep conditions control)   " : "p_u (shallow conditions control)", n.pu, 3, fpl);
    Write_PY_Value("K_i                           ", n.ki, 3, stress);
    Write_PY_Value("p-multiplier                  ", n.pm, 5);
    Write_PY_Value("y-multiplier                  ", n.ym, 5);
    Write_Blank_Line();
    Rpt_Line(input_mass_modulus ? "Computation Option 2: Input value for rock mass modulus used in computations."
                                : "Computation Option 1: Rock mass modulus value computed internally.");
}

// The printed curve of temporary node i: report block, table, plot Lines 7 and 8.
void Write_Curve(int layer, int i, const Node_Curve& n) {
    Write_Parameters(layer, n);
    const double r = n.pu / n.ki;
    Write_PY_Points("MassRock", i, k_PrintedPoints, n.pm, n.ym, [&](int j) {
        const double y = r * k_PrintFactors[j - 1];
        return PY_Point{y, Resistance(n, y)};
    });
}

}  // namespace

// Per node: lookups, rock values and their checks, the curve, then the modulus, which
// reads the deflection relative to the soil movement whether or not soil movement is in
// use and puts no soil-movement load on the node, or the printed curve.
void py_Massive_Rock(int layer) {
    const Current_py_Params_Data& cp = Current_py_Params;
    double previous_ei = 0.0;
    for (int i = cp.i_LayerFirstNode; i <= cp.i_LayerLastNode; ++i) {
        Node_Curve n;
        if (!Look_Up_Node(i, previous_ei, n)) return;
        previous_ei = n.ei;
        if (!Rock_Values(layer, n)) return;
        if (!Build_Curve(layer, i, n)) return;
        if (Run_Options.b_Print_pyCurves) {
            Write_Curve(layer, i, n);
            continue;
        }
        const double y = std::fabs(Pile_Nodes.y_Node(i) - Soil_Movement.y_SoilMovement(i)) / n.ym;
        Store_Node_Modulus(i, y < k_SmallDeflection ? n.ki / n.ym : n.pm / n.ym * Resistance(n, y) / y);
    }
}

}  // namespace quarn
