// Equilibrium check of a converged load case, segment by segment, and its verdict.

#include "results/output_verification.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/codes.h"
#include "engine/load_case_results.h"
#include "engine/message_blocks.h"
#include "engine/node_results.h"
#include "engine/output_files.h"
#include "engine/pile_nodes.h"
#include "engine/report_primitives.h"
#include "engine/run_options.h"
#include "engine/solver_state.h"
#include "engine/unit_labels.h"

namespace quarn {

namespace {

// Largest moment imbalance of a good solution: 1 in-lb, and the same moment in kN-m.
constexpr double k_MomentImbalanceLimitUS = 1.0;
constexpr double k_MomentImbalanceLimitSI = 0.00011298;
constexpr int k_ImbalanceWidth = 12;  // report field of the imbalances
constexpr int k_MessageDecimals = 5;  // ES12.5 in the run-message file

// Deflection of node j, the image node above the head (0) included.
double Y(int j) {
    if (j == 0) return Solver_State.y_Imaginary1;
    return Pile_Nodes.y_Node(j);
}

// Net lateral load per unit length at node k: distributed load less the soil spring.
double Net_Load(int k) {
    const double y = Pile_Nodes.y_Node(k);
    const double reaction = y == 0.0 ? 0.0 : Pile_Nodes.Es_Node(k) * y;  // no reaction without deflection
    return Pile_Nodes.q_DistLoad_Node(k) - reaction;
}

// Keeps x as the maximum when its magnitude is larger; a value that is not a number
// replaces any number and is never replaced, so a damaged solution cannot pass.
void Keep_Larger(double x, int i, double& max, int& node) {
    const bool larger = std::isnan(x) ? !std::isnan(max) : std::fabs(x) > std::fabs(max);
    if (!larger) return;
    max = x;
    node = i;
}

// Unit texts of the imbalances: in-lbs or m-kN, lbs or kN.
std::string Moment_Unit() { return Unit_Labels.c_UnitLength.Trimmed() + "-" + Unit_Labels.c_UnitForce.Trimmed(); }
std::string Force_Unit() { return Unit_Labels.c_UnitForce.Trimmed(); }

// "label" Write_Real(x, 12) " unit" as one report line.
void Write_Imbalance_Line(const char* label, double x, const std::string& unit) {
    Out(Channel::Report, label);
    Write_Real(x, k_ImbalanceWidth);
    Out(Channel::Report, " " + unit);
    Write_Blank_Line();
}

// The report's warning block of US runs with the two largest imbalances.
void Write_Report_Warning_US() {
    Write_Block(Channel::Report,
                {"", "", "**** Warning - POSSIBLE Solution ERROR 5501 ****", "",
                 "Problem: The force and moment imbalances may be too large for a good solution.", "",
                 "The cause of the imbalance may be due to extreme changes in magnitude",
                 "of nonlinear bending stiffness within three nodal points of the top of the pile",
                 "which may affect the finite difference computation of shear force.", "",
                 "Solution: Please examine curves and printed output for deflection, moment, ",
                 "shear force, and number of iterations to determine if computed values are ",
                 "reasonable. If the shear force shows large changes, increase the number of ",
                 "pile increments and repeat the analysis.", ""});
    const Output_Verification_Data& v = Output_Verification;
    Write_Imbalance_Line("Maximum internal moment imbalance for pile        = ", v.MomentImbalanceMax, Moment_Unit());
    Write_Imbalance_Line("Maximum internal lateral force imbalance for pile = ", v.ForceImbalanceMax, Force_Unit());
}

// The report's warning block of SI runs, a blank line after each imbalance.
void Write_Report_Warning_SI() {
    Write_Block(Channel::Report,
                {"", "", "**** Warning - Possible Solution Error 5501 ****", "",
                 "Force and moment imbalances may be too large for a good solution.", "",
                 "The cause of the imbalance may be due to extreme changes in magnitude",
                 "of nonlinear bending stiffness within the top three nodal points of the pile",
                 "which may affect the finite difference computation of shear force.", "",
                 "Please examine curves and printed output for deflection, moment, shear force,",
                 "and number of iterations to determine if computed values are reasonable.",
                 "If the shear force shows large changes, increase the number of nodal points",
                 "(pile increments) and repeat the analysis.", ""});
    const Output_Verification_Data& v = Output_Verification;
    Write_Imbalance_Line("Maximum internal moment imbalance for pile        = ", v.MomentImbalanceMax, Moment_Unit());
    Write_Blank_Line();
    Write_Imbalance_Line("Maximum internal lateral force imbalance for pile = ", v.ForceImbalanceMax, Force_Unit());
    Write_Blank_Line();
}

// The run-message warning block, with the node of each largest imbalance.
void Write_Message_Warning(bool us) {
    const Output_Verification_Data& v = Output_Verification;
    auto value = [](double x, const std::string& unit, int node) {
        return Fmt_ES(x, k_ImbalanceWidth, k_MessageDecimals, Msg_Mark()) + " " + unit + " at node " + Fmt_I0(node);
    };
    const char* title =
        us ? "**** Warning - POSSIBLE Solution ERROR 550 ****" : "**** Warning - Possible Solution Error 550 ****";
    Write_Block(Channel::Messages,
                {"", "", title, "", "Force and moment imbalances may be too large for a good solution.", "",
                 "The cause of the imbalance may be due to extreme changes in magnitude",
                 "of nonlinear bending stiffness within three nodal points of the top of the pile",
                 "which may affect the finite difference computation of shear force.", "",
                 "Please examine curves and printed output for deflection, moment, shear force,",
                 "and number of iterations to determine if computed values are reasonable.",
                 "If the shear force shows large changes, increase the number of nodal points",
                 "(pile increments) and repeat the analysis.", "",
                 "Maximum internal moment imbalance for pile solution         = " +
                     value(v.MomentImbalanceMax, Moment_Unit(), v.i_MomentImbalanceNode),
                 "Maximum internal lateral force imbalance for pile  solution = " +
                     value(v.ForceImbalanceMax, Force_Unit(), v.i_ForceImbalanceNode)});
}

// Confirmation when the moment imbalance is within its limit and no imbalance is not a
// number (not in summary-only or stiffness runs); otherwise the warning blocks, the
// report's first in US runs and the run-message file's first in SI runs.
void Write_Verdict() {
    const Output_Verification_Data& v = Output_Verification;
    const bool us = Run_In_US_Units();
    const double limit = us ? k_MomentImbalanceLimitUS : k_MomentImbalanceLimitSI;
    const bool balanced = std::fabs(v.MomentImbalanceMax) <= limit && !std::isnan(v.ForceImbalanceMax);
    if (balanced) {
        if (Run_Options.b_PrintSummaryOnly || Run_Options.b_ComputeKmatrix) return;
        Out_Blank_Lines(Channel::Report, 1);
        Rpt_Line("Output Verification: Computed forces and moments are within specified convergence limits.");
        Out_Blank_Lines(Channel::Report, 1);
        return;
    }
    if (us) {
        Write_Report_Warning_US();
        Write_Message_Warning(us);
    } else {
        Write_Message_Warning(us);
        Write_Report_Warning_SI();
    }
}

}  // namespace

// Largest imbalances and their nodes to 0; the carried values stay.
void Clear_Output_Verification_Maxima() {
    Output_Verification_Data& v = Output_Verification;
    v.MomentImbalanceMax = 0.0;
    v.ForceImbalanceMax = 0.0;
    v.i_MomentImbalanceNode = 0;
    v.i_ForceImbalanceNode = 0;
}

// Upper end A, V, S0 (from the head quantities on the first call of a case), lower end
// B, D, S; force imbalance F and moment imbalance Mb about the lower end; then the carry.
void Verify_Output_Equilibrium(int i) {
    Output_Verification_Data& v = Output_Verification;
    const int n = Pile_Nodes.n_Nodes;
    const double h = Pile_Nodes.h_NodeSpacing;
    const double q = Solver_State.Q_Axial;
    double a = v.Eq_MomentBack2, vu = v.Eq_ShearBack, s0 = v.Eq_SlopeBack;
    if (i <= 3) {
        a = Solver_State.M_Head;
        vu = fn_Head_Bending_Shear();
        s0 = (Y(2) - Y(0)) / (2.0 * h);
    }
    const double m_i = Load_Case_Results.Cur_Moment;
    double s = 0.0, d = 0.0, b = 0.0;
    if (i <= n) {
        s = (Y(i) - Y(i - 2)) / (2.0 * h);
        d = (m_i - a) / (2.0 * h);
        b = v.Eq_MomentBack1;
    } else {
        s = (Y(n) - Y(n - 1)) / h;
        d = -q * s;
    }
    double f = (vu + q * s0) - (d + q * s) + (h / 2.0) * (Net_Load(i - 2) + Net_Load(i - 1));
    if (i > n) f -= Solver_State.V_TipShear;
    const double mb = h * (vu + q * s0 + (h / 2.0) * Net_Load(i - 2)) + q * (Y(i - 2) - Y(i - 1)) + (a - b);
    Keep_Larger(mb, i, v.MomentImbalanceMax, v.i_MomentImbalanceNode);
    Keep_Larger(f, i, v.ForceImbalanceMax, v.i_ForceImbalanceNode);
    if (i > n) Write_Verdict();
    v.Eq_MomentBack2 = b;
    v.Eq_MomentBack1 = m_i;
    v.Eq_ShearBack = d;
    v.Eq_SlopeBack = s;
}

}  // namespace quarn
