// Bending stiffness of the nodes from the moment-curvature tables of their sections:
// the secant stiffness of the section's curve at the node's curvature, interpolated
// between the two thrust tables that bracket the case's thrust; the guard that no node is
// solved with a stiffness of 0 or less; and the moment capacity of a node. Each section
// brackets the thrust in its own tables' thrusts.

#include "engine/node_bending_stiffness.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/codes.h"
#include "engine/message_blocks.h"
#include "engine/errors_warnings.h"
#include "engine/mphi_tables.h"
#include "engine/node_results.h"
#include "engine/node_services.h"
#include "engine/output_files.h"
#include "engine/pile_geometry.h"
#include "engine/pile_nodes.h"
#include "engine/pile_sections.h"
#include "engine/run_options.h"
#include "engine/text_format.h"
#include "engine/unit_constants.h"
#include "section_types.h"

namespace quarn {

namespace {

// Table values are in kips and inches in US runs, kN and metres in SI runs; node
// moments and stiffnesses in pounds (US) or kN (SI).
double Table_Scale() { return Run_In_US_Units() ? k_InchPoundsPerInchKip : 1.0; }

// Curvature of node j from the solved second difference there, never negative; 0 at the tip.
double fn_Node_Curvature(int j) {
    const Pile_Nodes_Data& p = Pile_Nodes;
    if (j >= p.n_Nodes) return 0.0;
    const double h = p.h_NodeSpacing;
    return std::fabs(p.d2y_Node(j)) / (h * h);
}

// The first section whose bottom lies at or below distance x from the head.
int fn_Section_At(double x) {
    const int n = Pile_Sections.n_Sections;
    for (int s = 1; s <= n; ++s) {
        if (Pile_Geometry.SectionSummary(2 * s, 1) >= x) return s;
    }
    return n;
}

// Secant stiffness (lb-in^2; kN-m^2) of curve (s, t) at node j whose moment is m (table
// units); sets EI_Initial_Node(j) to the curve's initial stiffness.
double fn_Secant_EI_At_Node(int j, int s, int t, double m) {
    const MPhi_Tables_Data& mp = MPhi_Tables;
    const double scale = Table_Scale();
    const double e0 = mp.MPhi_EI(s, t, 1) * scale;
    Pile_Nodes.EI_Initial_Node(j) = e0;
    const int np = mp.n_MPhiPoints(s, t);
    if (std::fabs(m) <= mp.MPhi_Moment(s, t, 1)) return e0;
    const double phi = fn_Node_Curvature(j);
    if (phi <= mp.MPhi_Curvature(s, t, 1)) return e0;
    if (phi >= mp.MPhi_Curvature(s, t, np)) return mp.MPhi_Moment(s, t, np) / phi * scale;
    int k = 1;
    while (k < np - 1 && !(mp.MPhi_Curvature(s, t, k) < phi && phi <= mp.MPhi_Curvature(s, t, k + 1))) ++k;
    const double c0 = mp.MPhi_Curvature(s, t, k), c1 = mp.MPhi_Curvature(s, t, k + 1);
    const double m0 = mp.MPhi_Moment(s, t, k), m1 = mp.MPhi_Moment(s, t, k + 1);
    const double moment = (m1 == m0 || c1 == c0) ? m0 : m0 + (m1 - m0) * (phi - c0) / (c1 - c0);
    return moment / phi * scale;
}

// The stiffness of a node of section s is interpolated between the section's thrust tables
// t and t + 1 at thrust p (kips; kN) when p lies above its first table and t is not its last.
bool Interpolates_In_Thrust(int s, int t, double p) {
    return t < fn_Section_Thrust_Count(s) && fn_Section_Thrust(s, 1) < p;
}

// The value at thrust p (kips; kN) linear between v1 of table t and v2 of table t + 1 of
// section s.
double Between_Thrusts(int s, int t, double p, double v1, double v2) {
    const double t0 = fn_Section_Thrust(s, t), t1 = fn_Section_Thrust(s, t + 1);
    return v2 - (v2 - v1) * (t1 - p) / (t1 - t0);
}

// The largest moment of curve (s, t) (table units): its peak, wherever the curve has it.
double fn_Curve_Peak_Moment(int s, int t) {
    double peak = MPhi_Tables.MPhi_Moment(s, t, 1);
    for (int k = 2; k <= MPhi_Tables.n_MPhiPoints(s, t); ++k) peak = std::max(peak, MPhi_Tables.MPhi_Moment(s, t, k));
    return peak;
}

// k_Run_NoMPhiTable unless thrust table t of section s exists and holds points: a table
// without points has no stiffness to give node j.
bool fn_Table_Has_Points(int j, int s, int t) {
    if (t >= 1 && t <= fn_Section_Thrust_Count(s) && MPhi_Tables.n_MPhiPoints(s, t) >= 1) return true;
    Write_Block_To_Messages_And_Report({
        "", "", "**** Runtime Error No. 50 ****", "",
        "Problem:  The bending stiffness of node " + Fmt_I0(j) + " cannot be read: pile section " + Fmt_I0(s) +
            " has no moment-curvature",
        "          table of points for axial thrust number " + Fmt_I0(t) + ".",
        "Solution: Check the pile sections and the axial thrusts of the load cases."});
    Stop_Run(Error_Kind::Runtime, k_Run_NoMPhiTable);
    return false;
}

// Elastic section with a given moment capacity: elastic below its capacity, a plastic
// hinge of moment Mlim at its curvature once the moment reaches it. A hinge's secant
// stiffness Mlim / curvature is never above the elastic one: below the curvature at which
// the elastic moment reaches Mlim the section is still elastic (where the table's first
// moment lies above Mlim, every node with a curvature is judged a hinge, however small its
// curvature).
void Set_Elastic_Plastic_Node(int j, int s, int t, double m) {
    const double scale = Table_Scale();
    const double m_lim = Pile_Nodes.Node_PlasticMomentCapacity(j) / scale;
    const double m_x = std::max(MPhi_Tables.MPhi_Moment(s, t, 1), std::fabs(m));
    const double phi = fn_Node_Curvature(j);
    const double elastic = Pile_Geometry.CurPileProps(k_CurEI);
    if (m_lim > m_x || phi == 0.0) {
        Pile_Nodes.EI_Node(j) = elastic;
        Pile_Nodes.EI_Initial_Node(j) = elastic;
    } else {
        Pile_Nodes.EI_Node(j) = std::min(std::fabs(m_lim / phi) * scale, elastic);
    }
}

// Node j keeps the stiffness of the node set-up for the solve: every node in runs without
// section tables; in runs with them the nodes of elastic sections, whose stiffness no table
// replaces.
bool Keeps_Set_Up_Stiffness(int j) {
    if (!Uses_Section_Tables()) return true;
    const int own = Pile_Sections.NodeSection(j);
    return own >= 1 && Pile_Sections.SectionRecord(own).i_PileSectionType == k_SectionElastic;
}

// The k_Run_NodeWithoutStiffness block of node j, with its distance below the head in feet
// or metres written with the channel's decimal mark.
std::vector<std::string> No_Stiffness_Block(int j, Decimal_Mark mark) {
    return {"", "", "**** Runtime Error No. " + Fmt_I0(k_Run_NodeWithoutStiffness) + " ****", "",
            "Problem:  The bending stiffness of " + Node_Below_Head(j, mark) + ", is zero or negative,",
            "          or not a number: the pile cannot be solved with it.",
            "Solution: Check the dimensions, moments of inertia, elastic moduli and moment curves",
            "          of the pile sections."};
}

// k_Run_NodeWithoutStiffness unless node j's bending stiffness, and the initial stiffness
// that the rock criteria read, lie above 0 (a value that is not a number does not).
bool fn_Node_Has_Stiffness(int j) {
    if (Pile_Nodes.EI_Node(j) > 0.0 && Pile_Nodes.EI_Initial_Node(j) > 0.0) return true;
    Write_Block(Channel::Messages, No_Stiffness_Block(j, Msg_Mark()));
    Write_Block(Channel::Report, No_Stiffness_Block(j, Rpt_Mark()));
    Stop_Run(Error_Kind::Runtime, k_Run_NodeWithoutStiffness);
    return false;
}

}  // namespace

bool Set_Up_Stiffness_Usable() {
    for (int j = 1; j <= Pile_Nodes.n_Nodes; ++j)
        if (Keeps_Set_Up_Stiffness(j) && !fn_Node_Has_Stiffness(j)) return false;
    return true;
}

// Runs without section tables keep the stiffness of the node set-up; a table without points
// stops the run (k_Run_NoMPhiTable) instead of giving a node no stiffness, and so does a node
// whose updated stiffness is not above 0 (k_Run_NodeWithoutStiffness). Each node takes the
// tables of its own section that bracket p.
void Update_Node_EI(double p) {
    if (!Uses_Section_Tables()) return;
    for (int j = 1; j <= Pile_Nodes.n_Nodes; ++j) {
        if (Keeps_Set_Up_Stiffness(j)) continue;
        const int s = fn_Section_At(Pile_Nodes.X_Node(j));
        const int t = fn_Thrust_Bracket(s, p);
        const bool interpolate = Interpolates_In_Thrust(s, t, p);
        if (!fn_Table_Has_Points(j, s, t) || (interpolate && !fn_Table_Has_Points(j, s, t + 1))) return;
        Compute_Node_Results(j);
        // The node's moment in table units; the model keeps its own units.
        const double m = Pile_Nodes.Node_Moment(j) / Table_Scale();
        if (Pile_Sections.SectionRecord(s).i_PileSectionType == k_SectionElasticPlastic) {
            Set_Elastic_Plastic_Node(j, s, t, m);
            continue;
        }
        const double e1 = fn_Secant_EI_At_Node(j, s, t, m);
        Pile_Nodes.EI_Node(j) = e1;
        if (interpolate) Pile_Nodes.EI_Node(j) = Between_Thrusts(s, t, p, e1, fn_Secant_EI_At_Node(j, s, t + 1, m));
    }
    for (int j = 1; j <= Pile_Nodes.n_Nodes; ++j)
        if (!fn_Node_Has_Stiffness(j)) return;
}

// The section and thrust tables are those that give the node its stiffness, so a hinge
// whose moment stays on its curve's peak is judged by that peak.
std::optional<double> fn_Node_Moment_Capacity(int j, double p) {
    if (!Uses_Section_Tables() || Keeps_Set_Up_Stiffness(j)) return std::nullopt;
    const int s = fn_Section_At(Pile_Nodes.X_Node(j));
    if (Pile_Sections.SectionRecord(s).i_PileSectionType == k_SectionElasticPlastic)
        return Pile_Nodes.Node_PlasticMomentCapacity(j);
    const int t = fn_Thrust_Bracket(s, p);
    const double peak = fn_Curve_Peak_Moment(s, t);
    if (!Interpolates_In_Thrust(s, t, p)) return Table_Scale() * peak;
    return Table_Scale() * Between_Thrusts(s, t, p, peak, fn_Curve_Peak_Moment(s, t + 1));
}

}  // namespace quarn
