// Moment, slope, shear and stress at a node from the solved deflections.

#include "node_results.h"

#include <cmath>

#include "fd_solver.h"
#include "load_case_results.h"
#include "node_services.h"
#include "pile_geometry.h"
#include "pile_nodes.h"
#include "pile_sections.h"
#include "section_types.h"
#include "solver_state.h"

namespace quarn {

namespace {

// Deflection of node j, the imaginary node above the head (0) included.
double Y(int j) {
    if (j == 0) return Solver_State.y_Imaginary1;
    return Pile_Nodes.y_Node(j);
}

// M = EI y'' at node j by the central second difference, as the solver carries it.
double Bending_Moment(int j, double h) { return Pile_Nodes.EI_Node(j) * Pile_Nodes.d2y_Node(j) / (h * h); }

// Head: central differences through the imaginary nodes; under a given slope (type 5) the
// slope is that of the head condition being solved.
void Head_Results(double h, double q) {
    Load_Case_Results_Data& r = Load_Case_Results;
    Solver_State_Data& s = Solver_State;
    const double m = Bending_Moment(1, h);
    const double slope = s.i_Type_BC == k_HeadDeflectionSlope ? s.S_Head : (Y(2) - Y(0)) / (2.0 * h);
    r.Cur_Slope = slope;
    r.Cur_Moment = m;
    r.Cur_Shear = fn_Head_Bending_Shear() + q * slope;
    r.Head_Slope = slope;
    Pile_Nodes.Node_Moment(1) = m;
    if (s.i_Type_BC == k_HeadDeflectionMoment || s.i_Type_BC == k_HeadDeflectionSlope) s.V_Head = r.Cur_Shear;
    if (s.i_Type_BC == k_HeadShearSlope || s.i_Type_BC == k_HeadShearRestraint ||
        s.i_Type_BC == k_HeadDeflectionSlope)
        s.M_Head = m;
}

// Combined axial and bending stress at node i: |Q|/A + |M| c/I.
void Node_Stress(int i, double q) {
    Load_Case_Results_Data& r = Load_Case_Results;
    Get_Pile_Properties_At_Node(i);
    const Arr1<double, 5>& p = Pile_Geometry.CurPileProps;
    r.Cur_TotalStress = 0.0;
    if (p(k_CurInertia) != 0.0 && p(k_CurArea) != 0.0) {
        const int s = Pile_Sections.NodeSection(i);
        const bool pole = fn_Is_Elastic_Section(s) &&
                          Pile_Sections.SectionRecord(s).i_ElasticShape == k_ElasticEmbeddedPole;
        const double c = (pole ? p(k_CurSecondDim) : p(k_CurWidth)) / 2.0;
        r.Cur_TotalStress = std::fabs(q) / p(k_CurArea) + std::fabs(r.Cur_Moment) * c / p(k_CurInertia);
    }
    if (std::fabs(r.Cur_TotalStress) > std::fabs(r.Max_TotalStress)) r.Max_TotalStress = r.Cur_TotalStress;
}

}  // namespace

// (M(2) - M(0)) / 2h, the imaginary node 0 taking the head's stiffness.
double fn_Head_Bending_Shear() {
    const Pile_Nodes_Data& nd = Pile_Nodes;
    const double h = nd.h_NodeSpacing;
    return (nd.EI_Node(2) * nd.d2y_Node(2) - nd.EI_Node(1) * nd.d2y_Node(0)) / (2.0 * h * h * h);
}

// Head, tip or interior node: moment and slope by central differences, shear from the
// moments of the neighbouring nodes plus Q times the slope; then the stress.
void Compute_Node_Results(int i) {
    Pile_Nodes_Data& nodes = Pile_Nodes;
    Load_Case_Results_Data& r = Load_Case_Results;
    const int n = nodes.n_Nodes;
    const double h = nodes.h_NodeSpacing;
    const double q = Solver_State.Q_Axial;
    if (i <= 2 && fn_Node2_Takes_Head_Stiffness()) nodes.EI_Node(2) = nodes.EI_Node(1);  // as the solver does
    if (i == 1) {
        Head_Results(h, q);
    } else if (i == n) {
        r.Cur_Moment = 0.0;
        nodes.Node_Moment(n) = 0.0;
        r.Cur_Shear = Solver_State.V_TipShear;
        r.Cur_Slope = (Y(n) - Y(n - 1)) / h;
    } else {
        const double m = Bending_Moment(i, h);
        const double slope = (Y(i + 1) - Y(i - 1)) / (2.0 * h);
        r.Cur_Moment = m;
        nodes.Node_Moment(i) = m;
        r.Cur_Slope = slope;
        r.Cur_Shear = q * slope + (Bending_Moment(i + 1, h) - nodes.Node_Moment(i - 1)) / (2.0 * h);
    }
    Node_Stress(i, q);
}

}  // namespace quarn
