// Pile-head deflection against pile length for one load case: the case solved again on
// piles shortened in steps of 5 % of its length, with the same number of increments.

#include "engine/pile_length_study.h"

#include <string>

#include "engine/analysis_step.h"
#include "engine/codes.h"
#include "engine/errors_warnings.h"
#include "engine/fd_solver.h"
#include "engine/load_cases.h"
#include "engine/output_files.h"
#include "engine/pile_geometry.h"
#include "engine/pile_nodes.h"
#include "engine/plot_file.h"
#include "engine/report_primitives.h"
#include "engine/run_options.h"
#include "engine/soil_profile.h"
#include "engine/solver_state.h"
#include "engine/study_results.h"
#include "engine/unit_labels.h"

namespace quarn {

namespace {

constexpr int k_Trials = 20;            // lengths 100 %, 95 %, ... 5 % of the pile
constexpr double k_LengthStep = 0.05;   // fraction of the pile taken off per trial
constexpr int k_StudyCases = 20;        // n_LoadCases while the trials run


// Trial k of case c on a pile of length L: a converged solution within the deflection limit
// and strictly within the tolerance adds a point. False when the trials end.
bool Run_Length_Trial(int c, int k, double length) {
    Study_Results_Data& r = Study_Results;
    Pile_Nodes.h_NodeSpacing = length / Run_Options.n_PileIncrements;
    Pile_Geometry.X_PileTip = length;
    const Case_Outcome it = Solve_Step_From_Rest(
        {Node_Loads::Unfactored, c, true, k_PassesBeforeDeflectionLimit},
        "Computing lateral response of pile for load case number " + Fmt_I0(c) + ", trial length " + Fmt_I0(k),
        Case_Head_Condition(c), Case_Thrust(c));
    Stop_On_Failed_Solution(it);
    if (it.result != Iteration_Result::Converged) return false;
    if (!fn_Solution_Within_Limits()) return true;
    const Pile_Response p = fn_Pile_Response();
    const int i = ++r.n_LengthStudyPoints(c);
    r.X_LengthStudy(i) = Pile_Nodes.X_Node(Pile_Nodes.n_Nodes);
    r.Y_LengthStudy(i) = p.head_deflection;
    r.M_LengthStudy(i) = p.max_moment;
    r.V_LengthStudy(i) = p.max_shear;
    return true;
}

// The case's head condition: its title, the two head values and the axial load.
void Write_Head_Condition(int c) {
    static const char* const k_Titles[] = {
        "Boundary Condition Type 1, Shear and Moment", "Boundary Condition Type 2, Shear and Slope",
        "Boundary Condition Type 3, Shear and Rotational Restraint", "Boundary Condition Type 4, Deflection and Moment",
        "Boundary Condition Type 5, Deflection and Slope"};
    const Load_Cases_Data& lc = Load_Cases;
    const int type = lc.i_LoadType(c);
    if (type < k_HeadShearMoment || type > k_HeadDeflectionSlope) return;
    Rpt_Line(k_Titles[type - k_HeadShearMoment]);
    Out_Blank_Lines(Channel::Report, 1);
    for (const std::string& line : Head_Value_Lines({type, lc.LoadCond1(c), lc.LoadCond2(c)})) Rpt_Line(line);
    Rpt_Line("Axial Load = " + Fmt_F(lc.LoadAxial(c), 15, 0, Rpt_Mark()) + " " + Unit_Labels.c_UnitForce.Trimmed());
}

// The table of the points (lengths in feet in US runs) and plot Lines 11a and 12, or the
// text and Line 11b when no length was solved.
void Write_Length_Study(int c) {
    const Study_Results_Data& r = Study_Results;
    const int points = r.n_LengthStudyPoints(c);
    Out_Blank_Lines(Channel::Report, 2);
    Rpt_Line(std::string(80, '-'));
    Rpt_Line(Fmt_X(12) + "Pile-head Deflection vs. Pile Length for Load Case " + Fmt_I0(c));
    Rpt_Line(std::string(80, '-'));
    Out_Blank_Lines(Channel::Report, 1);
    Write_Head_Condition(c);
    if (points == 0) {
        Out_Blank_Lines(Channel::Report, 2);
        Rpt_Line("No computations for top deflection vs. pile length were successful for this load case.");
        Out_Blank_Lines(Channel::Report, 1);
        Rpt_Line("Results of last two iterations:");
        Out_Blank_Lines(Channel::Report, 1);
        Write_Plot_Record(Plot_Int(0), "Line 11b: Num. points on Ytop vs. pile length curve for load case " + Fmt_I0(c));
        return;
    }
    Out_Blank_Lines(Channel::Report, 2);
    Rpt_Line("    Pile       Pile Head       Maximum       Maximum");
    Rpt_Line("   Length      Deflection      Moment         Shear ");
    Rpt_Line(Run_In_US_Units() ? "    feet         inches        ln-lbs          lbs " : "   meters        meters         kN-m           kN  ");
    Rpt_Line("------------  ------------  ------------  ------------");
    for (int i = 1; i <= points; ++i) {
        Write_Real(fn_Report_Depth(r.X_LengthStudy(i)), 11);
        for (double x : {r.Y_LengthStudy(i), r.M_LengthStudy(i), r.V_LengthStudy(i)}) Write_Real(x, 14);
        Write_Blank_Line();
    }
    Write_Plot_Record(Plot_Int(points), "Line 11a: Num. points on Ytop vs. pile length curve for load case " + Fmt_I0(c));
    for (int i = 1; i <= points; ++i)
        Write_Plot_Record(Plot_Real(r.X_LengthStudy(i)) + Plot_Real(r.Y_LengthStudy(i)) + Plot_Real(r.M_LengthStudy(i)) +
                              Plot_Real(r.V_LengthStudy(i)),
                          Run_In_US_Units() ? "Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)"
                                   : "Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)");
}

}  // namespace

// Lengths shorter than the ground depth plus 5 % of the pile are not solved; a failing trial
// ends the trials quietly. The pile gets its length back at the end, and its nodes the load
// terms of the case's solution: the last trial's belong to the nodes of a shorter pile, and
// the stiffness and pushover steps take the load terms the nodes hold.
void Run_Pile_Length_Study(int c) {
    const double full_length = Pile_Geometry.X_PileTip;
    const Arr1<double, k_MaxNodes> case_loads = Pile_Nodes.q_DistLoad_Node;
    const double shortest = Soil_Profile.X_GroundSurface + k_LengthStep * full_length;
    const int kept_cases = Load_Cases.n_LoadCases;
    Load_Cases.n_LoadCases = k_StudyCases;
    Run_Options.b_PrintSummaryOnly = false;
    Study_Results.n_LengthStudyPoints(c) = 0;
    for (int k = 1; k <= k_Trials; ++k) {
        const double length = (1.0 - k_LengthStep * (k - 1)) * full_length;
        if (length < shortest || !Run_Length_Trial(c, k, length)) break;
    }
    if (Stopped()) return;
    Write_Length_Study(c);
    Pile_Nodes.h_NodeSpacing = full_length / Run_Options.n_PileIncrements;
    Pile_Geometry.X_PileTip = full_length;
    Pile_Nodes.q_DistLoad_Node = case_loads;
    Run_Options.b_PrintSummaryOnly = false;
    Load_Cases.n_LoadCases = kept_cases;
}

}  // namespace quarn
