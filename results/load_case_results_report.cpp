// Results of a converged load case: node results, case maxima, equilibrium check, the
// report block, plot Lines 9 and 10, and the stored results the summaries read.

#include "results/load_case_results_report.h"

#include <cmath>
#include <string>

#include "engine/codes.h"
#include "engine/load_case_results.h"
#include "engine/load_cases.h"
#include "engine/node_results.h"
#include "engine/output_files.h"
#include "engine/pile_nodes.h"
#include "engine/pile_sections.h"
#include "engine/plot_file.h"
#include "engine/run_options.h"
#include "engine/soil_movement.h"
#include "engine/text_format.h"
#include "results/load_case_blocks.h"
#include "results/output_verification.h"
#include "engine/report_primitives.h"

namespace quarn {

namespace {

constexpr double k_PrintedZero = 1e-20;  // printed deflections, moments, shears and p below this are 0

// True when a case or section number has a row in a table of the given room.
bool Fits(int index, int capacity) { return index >= 1 && index <= capacity; }

// The printed copy of a result: 0 below 1e-20 in magnitude.
double Printed(double x) { return std::fabs(x) < k_PrintedZero ? 0.0 : x; }

// Record Line 9 (case 1): number of cases, number of nodes, unit system.
void Write_Plot_Line_9() {
    Write_Plot_Record(Plot_Int(Load_Cases.n_LoadCases) + Plot_Int(Pile_Nodes.n_Nodes) + Plot_Int(Run_Options.IUNITS),
                      "Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI");
}

// Record Line 10 of node i: depth along the pile (not in feet), deflection, moment,
// shear, soil reaction and bending stiffness.
void Write_Plot_Line_10(int i, double y, double m, double v, double p) {
    const char* tail = Run_In_US_Units()
                           ? ") : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)"
                           : ") : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)";
    std::string& line = Start_Plot_Reals({Pile_Nodes.X_Node(i), y, m, v, p, Pile_Nodes.EI_Node(i)});
    line.append("Line 10(");
    Put_I(line, i, 3);
    line.append(tail);
    Out_End_Line(Channel::Plot);
}

// The case maxima and the per-case equilibrium maxima start afresh; the depths of the
// maxima are kept.
void Clear_Case_Maxima() {
    Load_Case_Results_Data& r = Load_Case_Results;
    r.Max_Moment = 0.0;
    r.Max_TotalStress = 0.0;
    r.Max_Shear = 0.0;
    Clear_Output_Verification_Maxima();
}

// A value within this share of the maximum ties with it: only rounding tells equal shears
// apart, as along a length standing free of soil and loads.
constexpr double k_TieRounding = 1e-9;

// x replaces max, and its node or depth is noted, when its magnitude is larger by more than
// rounding: the shallowest node wins a tie.
template <class Where>
void Larger_Magnitude(double x, double& max, Where& where, Where at) {
    if (!(std::fabs(x) > std::fabs(max) * (1.0 + k_TieRounding))) return;
    max = x;
    where = at;
}

// Largest moment and shear of the case and, for a case within the table's room, of the
// node's section.
void Keep_Case_Maxima(int c, int i) {
    Load_Case_Results_Data& r = Load_Case_Results;
    const double x = Pile_Nodes.X_Node(i);
    Larger_Magnitude(r.Cur_Moment, r.Max_Moment, r.X_MaxMoment, x);
    Larger_Magnitude(r.Cur_Shear, r.Max_Shear, r.X_MaxShear, x);
    const int s = Pile_Sections.NodeSection(i);
    if (!Fits(c, k_MaxResultCases) || !Fits(s, k_MaxSections)) return;
    Larger_Magnitude(r.Cur_Moment, r.Section_MaxMoment(s, c), r.i_Section_MaxMomentNode(s, c), i);
    Larger_Magnitude(r.Cur_Shear, r.Section_MaxShear(s, c), r.i_Section_MaxShearNode(s, c), i);
}

// Soil reaction p of node i: the spring force -Es y, or under soil movement -Es (y - y_soil).
// A node without soil spring has no soil reaction, whatever distributed load it carries.
// A not-a-number p at a node of zero deflection is 0.
double Soil_Reaction(int i) {
    const Pile_Nodes_Data& nd = Pile_Nodes;
    double p = -nd.Es_Node(i) * nd.y_Node(i);
    if (Run_Options.b_SoilMoveAllCases || Run_Options.b_SoilMovePerCase)
        p = -nd.Es_Node(i) * (nd.y_Node(i) - Soil_Movement.y_SoilMovement(i));
    if (std::isnan(p) && nd.y_Node(i) == 0.0) p = 0.0;
    return p;
}

// Node i's results for the LRFD table (cases within its room) and, at node 1, the
// case's head values for the summaries and the stiffness report.
void Store_Node_Results(int c, int i, double p) {
    Load_Case_Results_Data& r = Load_Case_Results;
    const Pile_Nodes_Data& nd = Pile_Nodes;
    r.Cur_SoilReaction = p;
    r.p_Node(i) = p;
    if (Fits(c, k_MaxResultCases)) {
        r.LRFD_NodeResults(c, i, 1) = nd.y_Node(i);
        r.LRFD_NodeResults(c, i, 2) = r.Cur_Moment;
        r.LRFD_NodeResults(c, i, 3) = r.Cur_Shear;
        r.LRFD_NodeResults(c, i, 4) = p;
        r.LRFD_NodeResults(c, i, 5) = nd.EI_Node(i);
    }
    if (i != 1 || !Fits(c, k_MaxLoadCases)) return;
    r.LC_Summary(c, k_SummaryHeadShear) = r.Cur_Shear;
    r.KM_CaseResults(c, k_HeadResultDeflection) = nd.y_Node(1);
    r.KM_CaseResults(c, k_HeadResultSlope) = r.Head_Slope;
    r.KM_CaseResults(c, k_HeadResultMoment) = r.Cur_Moment;
    r.KM_CaseResults(c, k_HeadResultShear) = r.Cur_Shear;
}

// The node row by column number; the soil spring Es h is halved at the head and the tip.
Node_Row_Values Row_Values(int i, double y, double m, double v, double p) {
    const Pile_Nodes_Data& nd = Pile_Nodes;
    const Load_Case_Results_Data& r = Load_Case_Results;
    const bool end_node = i == 1 || i == nd.n_Nodes;
    Node_Row_Values row{};
    row(1) = fn_Report_Depth(nd.X_Node(i));
    row(2) = y;
    row(3) = m;
    row(4) = v;
    row(5) = r.Cur_Slope;
    row(6) = r.Cur_TotalStress;
    row(7) = nd.EI_Node(i);
    row(8) = p;
    row(9) = nd.Es_Node(i) * nd.h_NodeSpacing * (end_node ? 0.5 : 1.0);
    row(10) = nd.q_DistLoad_Node(i);
    return row;
}

// The case's summary row (a case within its room): head deflection and slope, depths of
// the maxima, largest shear and moment.
void Store_Case_Summary(int c) {
    if (!Fits(c, k_MaxLoadCases)) return;
    Load_Case_Results_Data& r = Load_Case_Results;
    r.LC_Summary(c, k_SummaryHeadDeflection) = Pile_Nodes.y_Node(1);
    r.LC_Summary(c, k_SummaryHeadSlope) = r.KM_CaseResults(c, k_HeadResultSlope);
    r.LC_Summary(c, k_SummaryMaxMomentDepth) = r.X_MaxMoment;
    r.LC_Summary(c, k_SummaryMaxShearDepth) = r.X_MaxShear;
    r.LC_Summary(c, k_SummaryMaxShear) = r.Max_Shear;
    r.LC_Summary(c, k_SummaryMaxMoment) = r.Max_Moment;
}

// Adjacent nodes whose deflections have strictly opposite signs.
int Count_Zero_Deflection_Points() {
    const Pile_Nodes_Data& nd = Pile_Nodes;
    int count = 0;
    for (int i = 1; i < nd.n_Nodes; ++i) {
        const double a = nd.y_Node(i), b = nd.y_Node(i + 1);
        if ((a > 0.0 && b < 0.0) || (a < 0.0 && b > 0.0)) ++count;
    }
    return count;
}

}  // namespace

// One pass over the nodes from the head: results, maxima, equilibrium, stored values,
// Line 10 and the printed rows (every ReportPrintIncrement-th node from node 1).
void Write_Load_Case_Results(int c, int iterations) {
    const Run_Options_Data& o = Run_Options;
    const int n = Pile_Nodes.n_Nodes;
    const bool print = !o.b_PrintSummaryOnly;
    const bool table = print && o.i_Analysis_Type >= k_AnalysisNonlinearEI;
    if (print) Write_Load_Case_Heading(c);
    if (c == 1) Write_Plot_Line_9();
    if (print) Write_Pile_Head_Conditions(c);
    Clear_Case_Maxima();
    const Node_Table_Layout layout = Node_Table_Layout_Of_Run();
    if (table) Write_Node_Table_Header(layout);
    long next_printed = 1;
    for (int i = 1; i <= n; ++i) {
        Compute_Node_Results(i);
        Keep_Case_Maxima(c, i);
        const double p = Soil_Reaction(i);
        if (i <= 2) Output_Verification.Eq_MomentBack1 = Load_Case_Results.Cur_Moment;
        // Every segment is checked, the last one (n - 1 to n) by the call at node n, so
        // the closing call pairs the tip segment with its own upper end.
        else Verify_Output_Equilibrium(i);
        Store_Node_Results(c, i, p);
        const double y = Printed(Pile_Nodes.y_Node(i)), m = Printed(Load_Case_Results.Cur_Moment);
        const double v = Printed(Load_Case_Results.Cur_Shear), pp = Printed(p);
        Write_Plot_Line_10(i, y, m, v, pp);
        if (i != next_printed) continue;
        if (table) Write_Node_Table_Row(layout, Row_Values(i, y, m, v, pp));
        next_printed += o.ReportPrintIncrement;
    }
    if (print && o.i_Analysis_Type == k_AnalysisNonlinearEI && !o.b_PrintNarrowReport) Write_Total_Stress_Note();
    Verify_Output_Equilibrium(n + 1);
    Store_Case_Summary(c);
    if (print) Write_Output_Summary(c, iterations, Count_Zero_Deflection_Points());
}

}  // namespace quarn
