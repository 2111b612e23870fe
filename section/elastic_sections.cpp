// Elastic and elastic-plastic sections.

#include "section/elastic_sections.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/codes.h"
#include "engine/mphi_tables.h"
#include "engine/output_files.h"
#include "engine/pile_nodes.h"
#include "engine/pile_sections.h"
#include "engine/plot_file.h"
#include "engine/run_options.h"
#include "engine/section_types.h"
#include "engine/text_format.h"
#include "engine/unit_constants.h"

namespace quarn {

namespace {

constexpr double k_CurvatureStep = 10.0;      // elastic table: curvature 10 k at point k
constexpr double k_TinyMoment = 9.9999e-99;   // smaller moments are stored as 0
constexpr int k_ElasticPoints = 100;          // elastic-plastic table: points up to the plastic moment
constexpr double k_PlasticCurvatureStep = 20.0;  // then curvature steps of 20 increments
constexpr double k_PlasticMomentRise = 2e-8;  // and a moment rise of 2e-8 Mp per point

// Elastic shapes

double To_Table() { return Run_In_US_Units() ? k_KipsPerPound : 1.0; }
std::string Units(const char* us, const char* si) { return Run_In_US_Units() ? us : si; }

double Tiny_To_Zero(double m) { return std::fabs(m) < k_TinyMoment ? 0.0 : m; }

// Point k of curve (s, t), stiffness and moment from node units (lb) to table units (kips).
void Store_Point(int s, int t, int k, double curvature, double ei, double moment) {
    MPhi_Tables.MPhi_Curvature(s, t, k) = curvature;
    MPhi_Tables.MPhi_EI(s, t, k) = ei * To_Table();
    MPhi_Tables.MPhi_Moment(s, t, k) = moment * To_Table();
}

// Line 4 of a curve and Line 5 of its points.
void Write_Curve_Records(int s, int t, const std::string& curve_label, const std::string& point_label,
                         const char* point_word) {
    const int n = MPhi_Tables.n_MPhiPoints(s, t);
    Write_Plot_Record(Plot_Int(n) + Plot_Gap() + Plot_Real(MPhi_Tables.ThrustList(t)) +
                          Plot_Real(MPhi_Tables.MPhi_NomMomentCap(s, t)),
                      curve_label);
    for (int k = 1; k <= n; ++k) {
        Write_Plot_Reals({MPhi_Tables.MPhi_Moment(s, t, k), MPhi_Tables.MPhi_EI(s, t, k), MPhi_Tables.MPhi_Curvature(s, t, k)},
                         point_label + Fmt_I0(s) + ", AxLd#=" + Fmt_I0(t) + point_word + Fmt_I0(k));
    }
}

// vb - (X_bottom - x)(vb - vt) / length: a property linear between the section's ends.
double Along_Section(const Section_Record& r, double top, double bottom, double x) {
    return bottom - (r.XSectionBottom - x) * (bottom - top) / r.SectionLength;
}

double Pipe_Inertia(double d, double wall) { return std::numbers::pi * (std::pow(d, 4) - std::pow(d - 2.0 * wall, 4)) / 64.0; }
double Circle_Inertia(double d) { return Pipe_Inertia(d, 0.5 * d); }

// Yield stress from the top's plastic moment: fy = Mp c / I, c the half depth or diameter.
double Top_Yield_Stress(const Section_Record& r) {
    const double c = r.i_ElasticShape == k_ElasticRectangle ? 0.5 * r.El_DepthTop : 0.5 * r.El_WidthTop;
    return r.El_MpTop * c / r.El_InertiaTop;
}

// Plastic moment capacity at depth x: fy I / c of the shape's geometry there when it varies
// along the section, else the top's plastic moment.
double Node_Plastic_Moment(const Section_Record& r, double fy, double x) {
    const double b = Along_Section(r, r.El_WidthTop, r.El_WidthBottom, x);
    const double h = Along_Section(r, r.El_DepthTop, r.El_DepthBottom, x);
    const bool width_varies = r.El_WidthTop != r.El_WidthBottom;
    const bool depth_varies = r.El_DepthTop != r.El_DepthBottom;
    switch (r.i_ElasticShape) {
    case k_ElasticRectangle:
        return width_varies || depth_varies ? fy * b * h * h * h / 12.0 / (0.5 * h) : r.El_MpTop;
    case k_ElasticCircle:
    case k_ElasticEmbeddedPole: return width_varies ? fy * Circle_Inertia(b) / (0.5 * b) : r.El_MpTop;
    case k_ElasticPipe: return width_varies || depth_varies ? fy * Pipe_Inertia(b, h) / (0.5 * b) : r.El_MpTop;
    default: return r.El_MpTop;
    }
}

// Plastic moment capacity of section r at node j's distance from the head: the top's at the
// head node.
double fn_Node_Plastic_Moment(const Section_Record& r, int j) {
    return j == 1 ? r.El_MpTop : Node_Plastic_Moment(r, Top_Yield_Stress(r), Pile_Nodes.X_Node(j));
}

// Node j lies in section r: the head node, or a node below the section's top.
bool fn_Node_In_Section(const Section_Record& r, int j) {
    const double x = Pile_Nodes.X_Node(j);
    return j == 1 || (r.XSectionTop < x && x <= r.XSectionBottom);
}

// Shear capacity of section r at node j: the top's at the head node and along an untapered
// section, else linear between the top's and the bottom's at the node's distance from the head.
double fn_Node_Shear_Capacity(const Section_Record& r, int j) {
    if (j == 1 || !r.b_Tapered) return r.ShearCapacity;
    return Along_Section(r, r.ShearCapacity, r.ShearCapacityBottom, Pile_Nodes.X_Node(j));
}

// Plastic moment and shear capacities and the bending stiffness of the section's nodes.
void Set_Node_Capacities(int s) {
    const Section_Record& r = Pile_Sections.SectionRecord(s);
    if (Pile_Sections.SectionFirstNode(s) == 0) return;  // the section holds no node
    for (int j = Pile_Sections.SectionFirstNode(s); j <= Pile_Sections.SectionLastNode(s); ++j) {
        if (!fn_Node_In_Section(r, j)) continue;
        const double x = Pile_Nodes.X_Node(j);
        Pile_Nodes.Node_PlasticMomentCapacity(j) = fn_Node_Plastic_Moment(r, j);
        Pile_Nodes.Node_ShearCapacity(j) = fn_Node_Shear_Capacity(r, j);
        const double ei = j == 1 ? r.El_Modulus * r.El_InertiaTop
                                 : Along_Section(r, r.El_Modulus * r.El_InertiaTop, r.El_Modulus * r.El_InertiaBottom, x);
        Pile_Nodes.EI_Node(j) = ei;
        Msg_Line("Node " + Fmt_I(j, 3) + "   Mom. Cap. = " + Fmt_F(Pile_Nodes.Node_PlasticMomentCapacity(j), 15, 1, Msg_Mark()) +
                 "   EI = " + Fmt_ES(ei, 15, 6, Msg_Mark()));
    }
}

}  // namespace

// EI = E I of the top for every curvature 10, 20, .. 1500, the same curve for every thrust.
void Compute_Elastic_Section_EI(int s) {
    const Section_Record& r = Pile_Sections.SectionRecord(s);
    const double ei0 = r.El_Modulus * r.El_InertiaTop;
    const int n_thrusts = MPhi_Tables.n_Thrusts;
    if (s == 1) Write_Plot_Record(Plot_Int(n_thrusts), "Line 3e : Number of axial thrusts for elastic section");
    for (int t = 1; t <= n_thrusts; ++t) {
        for (int k = 1; k <= k_MaxMPhiPoints; ++k) {
            const double curvature = k_CurvatureStep * k;
            Store_Point(s, t, k, curvature, ei0, Tiny_To_Zero(curvature * ei0));
        }
        MPhi_Tables.n_MPhiPoints(s, t) = k_MaxMPhiPoints;
        MPhi_Tables.MPhi_NomMomentCap(s, t) = 0.0;
        Write_Curve_Records(
            s, t,
            Units("Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips) for linear EI pile at top of section",
                  "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kN) , Nom. Moment Cap. (kN-m) for linear EI pile at top of section"),
            Units("Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=",
                  "Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#="),
            ", CurvPnt#=");
    }
    Rpt_Line("Moment-curvature properties were derived from elastic section properties");
    Out_Blank_Lines(Channel::Report, 2);
}

// A pile shortened by the pile-length study lays its nodes at other depths, so each layout
// takes the capacities at the nodes' own depths.
void Set_Node_Plastic_Moments() {
    if (Run_Options.i_Analysis_Type != k_AnalysisNonlinearEI) return;
    for (int s = 1; s <= Pile_Sections.n_Sections; ++s) {
        const Section_Record& r = Pile_Sections.SectionRecord(s);
        if (r.i_PileSectionType != k_SectionElasticPlastic || Pile_Sections.SectionFirstNode(s) == 0) continue;
        for (int j = Pile_Sections.SectionFirstNode(s); j <= Pile_Sections.SectionLastNode(s); ++j)
            if (fn_Node_In_Section(r, j)) Pile_Nodes.Node_PlasticMomentCapacity(j) = fn_Node_Plastic_Moment(r, j);
    }
}

// Runs with section tables set the shear capacities with the tables; the other runs take them
// here, on the same node grid, for the LRFD shear verdicts.
void Set_Node_Shear_Capacities() {
    for (int s = 1; s <= Pile_Sections.n_Sections; ++s) {
        const Section_Record& r = Pile_Sections.SectionRecord(s);
        if (r.i_PileSectionType != k_SectionElasticPlastic || Pile_Sections.SectionFirstNode(s) == 0) continue;
        for (int j = Pile_Sections.SectionFirstNode(s); j <= Pile_Sections.SectionLastNode(s); ++j)
            if (fn_Node_In_Section(r, j)) Pile_Nodes.Node_ShearCapacity(j) = fn_Node_Shear_Capacity(r, j);
    }
}

// Elastic up to the top's plastic moment at curvature phi_y (point 100), then nearly flat
// up to 11 phi_y; the node capacities only where a node grid exists.
void Compute_Elastic_Plastic_EI(int s) {
    const Section_Record& r = Pile_Sections.SectionRecord(s);
    Msg_Line("Start of computing elastic-plastic stiffness and moment capacity of Section " + Fmt_I0(s));
    if (Run_Options.i_Analysis_Type == k_AnalysisNonlinearEI) Set_Node_Capacities(s);
    const double ei0 = r.El_Modulus * r.El_InertiaTop;
    const double phi_y = r.El_MpTop / ei0;
    const double dphi = phi_y / k_ElasticPoints;
    const int n_thrusts = MPhi_Tables.n_Thrusts;
    if (s == 1) Write_Plot_Record(Plot_Int(n_thrusts), "Line 3f : Number of axial thrusts for elastic-plastic section");
    for (int t = 1; t <= n_thrusts; ++t) {
        for (int k = 1; k <= k_ElasticPoints; ++k) {
            const double curvature = k * dphi;
            Store_Point(s, t, k, curvature, ei0, Tiny_To_Zero(curvature * ei0));
        }
        for (int i = 1; i <= k_MaxMPhiPoints - k_ElasticPoints; ++i) {
            const double curvature = phi_y + k_PlasticCurvatureStep * i * dphi;
            const double moment = (1.0 + k_PlasticMomentRise * i) * r.El_MpTop;
            Store_Point(s, t, k_ElasticPoints + i, curvature, moment / curvature, moment);
        }
        MPhi_Tables.n_MPhiPoints(s, t) = k_MaxMPhiPoints;
        MPhi_Tables.MPhi_NomMomentCap(s, t) = 0.0;
        Write_Curve_Records(
            s, t,
            Units("Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kip) at top of section",
                  "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m) at top of section"),
            Units("Line 5f : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=",
                  "Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#="),
            ", Pnt#=");
    }
    Rpt_Line("Moment-curvature properties were derived from elastic-plastic section properties");
    Out_Blank_Lines(Channel::Report, 2);
    Msg_Line("Completed computing elastic-plastic stiffness of Section " + Fmt_I0(s));
}

}  // namespace quarn
