// Buckling analysis: one head loading under growing axial thrusts, a hyperbola of thrust
// against the growth of head deflection, and the buckling capacity taken from it.

#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "engine/analysis_step.h"
#include "engine/buckling_control.h"
#include "engine/codes.h"
#include "engine/errors_warnings.h"
#include "engine/fd_solver.h"
#include "engine/load_cases.h"
#include "engine/message_blocks.h"
#include "engine/mphi_tables.h"
#include "engine/node_services.h"
#include "engine/section_types.h"
#include "engine/optional_analyses.h"
#include "engine/output_files.h"
#include "engine/pile_geometry.h"
#include "engine/pile_nodes.h"
#include "engine/pile_sections.h"
#include "engine/plot_file.h"
#include "engine/report_primitives.h"
#include "engine/run_options.h"
#include "engine/run_state.h"
#include "engine/study_results.h"
#include "engine/text_format.h"
#include "engine/unit_constants.h"
#include "engine/unit_labels.h"

namespace quarn {

namespace {

constexpr int k_StudyCases = 20;        // n_LoadCases while the trials run
constexpr int k_MinFitPoints = 3;       // successful trials needed for the fit
constexpr int k_ValueWidth = 12;        // numbers of the report
constexpr int k_LabelColumn = 56;       // column of "= " in the fit lines
constexpr int k_HeadShearMomentCode = 0, k_HeadShearSlopeCode = 1, k_HeadShearRestraintCode = 2;

// The hyperbola P = x / (b + a x) through the head-deflection growth x = y - y(1) of the
// counted trials, and the capacity taken from it.
struct Buckling_Fit {
    int points;        // trials counted: up to the first whose deflection does not share y(1)'s sign
    double a, b, r2;
    double fitted;     // 1 / a, the limit of P as x grows (0 without a fit)
    double capacity;   // the fitted capacity capped by the thrusts reached and the largest thrust
};


// The largest thrust is lowered to the axial capacity of a nonlinear section 1 when that
// capacity was computed in this run and is smaller.
void Cap_Thrust_By_Axial_Capacity() {
    Buckling_Control_Data& b = Buckling_Control;
    const Section_Record& s = Pile_Sections.SectionRecord(1);
    const bool computed = Run_Options.i_Analysis_Type == k_AnalysisNonlinearEI && s.AxialCapacity > 0.0;
    if (s.i_PileSectionType >= k_SectionElastic || !computed || s.AxialCapacity >= b.P_BucklingMax) return;
    Write_Block(Channel::Report, {"", "", "",
                                  "WARNING:  The maximum compression loading specified for the pile buckling ",
                                  "          analysis exceeds the structural capacity of the pile. The maximum ",
                                  "          compression loading has been reduced to the axial compression ",
                                  "          capacity of the pile.", ""});
    b.P_BucklingMax = s.AxialCapacity;
    Record_Warning(k_Warn_BucklingLoadReduced);
}

// The trial that ended the trials: how its iteration ended, whether it met the buckling load
// of its difference equations under its thrust, and, for a moment beyond a capacity, where
// and by how much.
struct Trial_Ending {
    int trial;
    Iteration_Result result;
    bool buckled;
    Node_Excess excess;
};

// The thrust of trial k, (k - 1) Pmax / (trials - 1). The last trial takes Pmax itself: the
// quotient can round one unit below it, and the capacity notes compare with Pmax exactly.
double Trial_Thrust(int k) {
    const Buckling_Control_Data& b = Buckling_Control;
    if (k == b.n_BucklingTrials) return b.P_BucklingMax;
    return (k - 1) * b.P_BucklingMax / (b.n_BucklingTrials - 1);
}

// Trial k from rest under its thrust; a converged trial within the deflection limit and
// strictly within the tolerance adds a row with its own thrust. A trial that does not
// converge ends the trials and is returned; none while the trials go on, or after a stop
// code. Past the buckling load the passes do not settle: a pass solved with the pile past
// it turns the deflection over, and the moduli of that deflection may bring the next pass
// back below it, so the trial may end on either side. The trial met its buckling load when
// any pass after the first, or the pile as the trial left it, was past it.
std::optional<Trial_Ending> Run_Trial(int k, int& rows) {
    const Buckling_Control_Data& b = Buckling_Control;
    Study_Results_Data& r = Study_Results;
    const double thrust = Trial_Thrust(k);
    const double second = b.i_BucklingHeadType == k_HeadShearMomentCode  ? b.M_BucklingHead
                          : b.i_BucklingHeadType == k_HeadShearSlopeCode ? b.S_BucklingHead
                                                                         : b.R_BucklingHead;
    Load_Cases.LoadCond1(k) = b.V_BucklingHead;
    Load_Cases.LoadCond2(k) = second;
    Pile_Nodes.h_NodeSpacing = Pile_Geometry.X_PileTip / Run_Options.n_PileIncrements;
    const Case_Outcome it =
        Solve_Step_From_Rest({Node_Loads::Unfactored, 0, true, k_PassesBeforeDeflectionLimit},
                             "Computing lateral response of pile buckling trial " + Fmt_I0(k),
                             {b.i_BucklingHeadType + 1, b.V_BucklingHead, second}, thrust);
    Stop_On_Failed_Solution(it);
    if (Stopped()) return std::nullopt;
    if (it.result != Iteration_Result::Converged)
        return Trial_Ending{k, it.result,
                            Solver_State.i_BuckledPass > 0 || fn_Pile_Buckled(Pile_Nodes, Solver_State, thrust),
                            it.excess};
    if (!fn_Solution_Within_Limits()) return std::nullopt;
    const Pile_Response p = fn_Pile_Response();
    ++rows;
    r.P_BucklingTrial(rows) = thrust;
    r.Y_BucklingTrial(rows) = p.head_deflection;
    r.M_BucklingTrial(rows) = p.max_moment;
    r.V_BucklingTrial(rows) = p.max_shear;
    return std::nullopt;
}

// Least squares of w = x / P = b + a x over rows 2..m against row 1, m cut before the
// first row whose deflection does not share the sign of y(1). Not-a-number values give
// a = 0 (no capacity), b = 1 and R^2 = 0. Fewer than three rows give no fit and take the
// last thrust reached as the capacity.
Buckling_Fit fn_Fit_Buckling_Curve(int rows) {
    const Study_Results_Data& r = Study_Results;
    const double p_max = Buckling_Control.P_BucklingMax;
    Buckling_Fit f{rows, 0.0, 0.0, 0.0, 0.0, 0.0};
    if (rows < k_MinFitPoints) {
        f.capacity = r.P_BucklingTrial(rows);
        return f;
    }
    for (int i = 2; i <= rows; ++i) {
        if (r.Y_BucklingTrial(i) * r.Y_BucklingTrial(1) <= 0.0) {
            f.points = i - 1;
            break;
        }
    }
    const int m = f.points - 1;
    auto x_of = [&](int i) { return r.Y_BucklingTrial(i) - r.Y_BucklingTrial(1); };
    auto w_of = [&](int i) { return x_of(i) / r.P_BucklingTrial(i); };
    double x_mean = 0.0, w_mean = 0.0;
    for (int i = 2; i <= f.points; ++i) {
        x_mean += x_of(i) / m;
        w_mean += w_of(i) / m;
    }
    double sxw = 0.0, sxx = 0.0, sww = 0.0;
    for (int i = 2; i <= f.points; ++i) {
        const double dx = x_of(i) - x_mean, dw = w_of(i) - w_mean;
        sxw += dx * dw;
        sxx += dx * dx;
        sww += dw * dw;
    }
    f.a = sxw / sxx;
    f.b = w_mean - f.a * x_mean;
    f.r2 = sxw * sxw / (sxx * sww);
    if (std::isnan(f.a)) f.a = 0.0;
    if (std::isnan(f.b)) f.b = 1.0;
    if (std::isnan(f.r2)) f.r2 = 0.0;
    f.fitted = f.a != 0.0 ? 1.0 / f.a : 0.0;
    const double p_last = r.P_BucklingTrial(f.points);
    // A negative slope bounds no thrust: the deflection grows ever slower, no buckling shows
    // up to the largest thrust, and that thrust is the capacity.
    const double limit = f.fitted < 0.0 ? p_max : f.fitted;
    f.capacity = p_last < p_max ? p_last : std::min(p_max, limit);
    return f;
}

// "Label ... = value unit" with "= " at column 56.
void Write_Fit_Line(const std::string& label, double x, const std::string& unit) {
    std::string line = label;
    Tab_To(line, k_LabelColumn);
    Out(Channel::Report, line + "= ");
    Write_Real(x, k_ValueWidth);
    if (unit.empty()) Write_Blank_Line();
    else Rpt_Line(" " + unit);
}

void Write_Head_Loading() {
    const Buckling_Control_Data& b = Buckling_Control;
    static const char* const k_Titles[3] = {"Pile-head Condition 0, Shear Force and Moment",
                                            "Pile-head Condition 1, Shear Force and Pile-head Slope",
                                            "Pile-head Condition 2, Shear Force and Rotational Restraint"};
    if (b.i_BucklingHeadType < k_HeadShearMomentCode || b.i_BucklingHeadType > k_HeadShearRestraintCode) return;
    Rpt_Line(k_Titles[b.i_BucklingHeadType]);
    Out_Blank_Lines(Channel::Report, 1);
    for (const std::string& line :
         Head_Value_Lines({b.i_BucklingHeadType + 1, Load_Cases.LoadCond1(1), Load_Cases.LoadCond2(1)}))
        Rpt_Line(line);
}

// The bending stiffness of section s follows the axial thrust through its tables: every
// section but the elastic ones (types 11 and 12) and one given by a single moment curve.
bool Stiffness_Depends_On_Thrust(int s) {
    if (fn_Is_Elastic_Section(s)) return false;
    const Section_Record& r = Pile_Sections.SectionRecord(s);
    return r.i_PileSectionType != k_SectionUserBending || r.n_UserMEI_Thrusts > 1;
}

// A trial beyond the largest thrust of a section's tables takes the stiffness of the table of
// that thrust: once for each section whose stiffness follows the thrust, a note naming the
// section and its largest thrust, when the largest trial thrust run (thrust) lies beyond it.
void Write_Table_Range_Notes(double thrust) {
    if (!Uses_Section_Tables()) return;
    for (int s = 1; s <= Pile_Sections.n_Sections; ++s) {
        const int n = fn_Section_Thrust_Count(s);
        if (!Stiffness_Depends_On_Thrust(s) || n < 1 || !(fn_Table_Thrust(thrust) > fn_Section_Thrust(s, n))) continue;
        const double largest = fn_Section_Thrust(s, n) * (Run_In_US_Units() ? k_PoundsPerKip : 1.0);
        Write_Block(Channel::Report,
                    {"", "Note: Buckling trials exceed the largest axial thrust of the moment-curvature",
                     "tables of pile section " + Fmt_I0(s) + ", " + fn_Thrust_Text(largest) + ".",
                     "Beyond that thrust the section takes the bending stiffness of its largest table."});
    }
}

// The trial that ended the trials when it was refused before its first pass, its head moment
// given beyond the capacity of the head's section under its thrust: the trial, the thrust,
// the moment and the capacity.
void Write_Refused_Trial(const std::optional<Trial_Ending>& ending) {
    if (!ending || !ending->excess.given) return;
    const std::array<std::string, 2> values =
        Moment_And_Capacity_Lines(ending->excess.value, ending->excess.limit, true, Rpt_Mark());
    Write_Block(Channel::Report, {"",
                                  "Trial " + Fmt_I0(ending->trial) + ", at an axial thrust of " +
                                      fn_Thrust_Text(Trial_Thrust(ending->trial)) + ", was not solved: under that thrust",
                                  "the moment given at the head is larger than the moment capacity of its section.",
                                  values[0], values[1]});
}

// Runtime error 47: no trial succeeded; the stop code is set without a closing line.
void Report_No_Successful_Trial() {
    Write_Block(Channel::Report, {"", "", "**** Runtime Error No. 47 ****", "",
                                  "Problem: No computations for pile buckling were successful.",
                                  "         This may be due to either no pile-head loading being specified or ",
                                  "         by a pile-head loading that is too high to obtain ",
                                  "         a solution.",
                                  "Solution: Please revise the input data for control of pile buckling analyses.", ""});
    Stop_Run(Error_Kind::Runtime, k_Run_NoBucklingTrial, Closing_Line::Omit);
    Write_Plot_Record(Plot_Int(0) + Plot_Real(0.0) + Plot_Real(0.0),
                      "Line 18: Number of buckling points computed, Vtop, Mtop");
}

void Write_Trial_Table(int rows) {
    const Study_Results_Data& r = Study_Results;
    Out_Blank_Lines(Channel::Report, 2);
    Rpt_Line("   Trial          Axial        Pile Head        Maximum        Maximum  ");
    Rpt_Line("   Thrust         Thrust       Deflection       Moment          Shear   ");
    Rpt_Line(Run_In_US_Units() ? "   Number           lbs          inches         in-lbs           lbs    "
                      : "   Number           kN           meters          kN-m            kN     ");
    Rpt_Line("------------   ------------   ------------   ------------   ------------");
    for (int i = 1; i <= rows; ++i) {
        Out(Channel::Report, Fmt_I(i, 8) + Fmt_X(7));
        Write_Real(r.P_BucklingTrial(i), k_ValueWidth);
        for (double x : {r.Y_BucklingTrial(i), r.M_BucklingTrial(i), r.V_BucklingTrial(i)}) {
            Write_Blanks(3);
            Write_Real(x, k_ValueWidth);
        }
        Write_Blank_Line();
    }
}

// The largest moment magnitude of the table against the nominal moment capacity of section
// 1 under the first thrust, both in the units the model keeps them (in-lb; kN-m).
void Write_Moment_Check(int rows) {
    const double capacity = MPhi_Tables.MPhi_NomMomentCap(1, 1);
    if (Pile_Sections.SectionRecord(1).i_PileSectionType >= k_SectionElastic || !(capacity > 0.0)) return;
    double largest = 0.0;
    for (int i = 1; i <= rows; ++i) largest = std::max(largest, std::fabs(Study_Results.M_BucklingTrial(i)));
    Out_Blank_Lines(Channel::Report, 1);
    Rpt_Line("Maximum moment is " + Fmt_F(100.0 * largest / capacity, 6, 2, Rpt_Mark()) +
             "% of the plastic moment capacity of pile section 1");
    Out_Blank_Lines(Channel::Report, 1);
}

// Which trial ended the trials without reaching the buckling load, at what thrust and why:
// the peak thrust that limits the capacity (p_last, written as the fit's line writes it) is
// then the last thrust solved, not a buckling load.
void Write_Ending_Without_Buckling(const Trial_Ending& e, double p_last, const std::string& force) {
    std::string reason;
    switch (e.result) {
        case Iteration_Result::Deflection_Limit: reason = "its head deflection reached the deflection limit"; break;
        case Iteration_Result::Not_A_Number: reason = "its deflections turned into not-a-number"; break;
        case Iteration_Result::Moment_Capacity:
            reason = e.excess.given ? "its head moment is above its section's capacity"
                                    : "a node's moment reached its section's capacity";
            break;
        default: reason = "it did not converge within the iteration limit"; break;
    }
    Write_Block(Channel::Report, {"Trial " + Fmt_I0(e.trial) + ", at an axial thrust of " +
                                      fn_Thrust_Text(Trial_Thrust(e.trial)) + ", ended the trials without",
                                  "reaching the buckling load: " + reason + ".",
                                  "The peak thrust of " + Trim(Real_Field(p_last, k_ValueWidth, Rpt_Mark())) + " " +
                                      force + " is the last thrust solved, not a buckling load.",
                                  ""});
}

// The fit's lines. The trial that ended the trials (ending) is named after the peak-thrust
// note when it did not reach the buckling load and the capacity is the thrust of the last
// row: with rows cut at a head deflection that changed sign, the capacity comes from them.
void Write_Fit(const Buckling_Fit& f, int rows, const std::optional<Trial_Ending>& ending) {
    const std::string force = Unit_Labels.c_UnitForce.Trimmed();
    const double p_last = Study_Results.P_BucklingTrial(f.points);
    Out_Blank_Lines(Channel::Report, 2);
    Rpt_Line("Hyperbolic Fit of Pile Buckling Behavior: Thrust Force = [y-y(1)]/(b+a[y-y(1)]");
    Out_Blank_Lines(Channel::Report, 1);
    Out(Channel::Report, "Pile buckling capacity estimated from hyperbolic curve = ");
    Write_Real(f.fitted, k_ValueWidth);
    Rpt_Line(" " + force);
    Write_Fit_Line("Maximum axial thrust from analysis", p_last, force);
    if (f.capacity == Buckling_Control.P_BucklingMax)
        Write_Block(Channel::Report, {"", "Axial Buckling capacity is limited by the axial structural capacity of the ",
                                      "pile.", ""});
    if (f.capacity == p_last) {
        Write_Block(Channel::Report, {"", "Axial Buckling capacity is limited by the peak axial thrust reached in the ",
                                      "buckling analysis.", ""});
        if (ending && !ending->buckled && f.points == rows) Write_Ending_Without_Buckling(*ending, p_last, force);
    }
    Write_Fit_Line("Fitting parameter a (slope)", f.a, force);
    Write_Fit_Line("Fitting parameter b (intercept)", f.b, force);
    Write_Fit_Line("Lateral pile deflection at zero axial thrust, y(1)", Study_Results.Y_BucklingTrial(1),
                   Unit_Labels.c_UnitLength.Trimmed());
    Write_Fit_Line("R-squared for fitted curve", f.r2, "");
    Out_Blank_Lines(Channel::Report, 1);
}

void Write_Notes() {
    Write_Block(Channel::Report,
                {"Note: The axial buckling capacity is a function of pile-head loading, pile-head ",
                 "fixity conditions, pile embedment, pile dimensions and stiffness, and local soil",
                 "conditions. It is recommended that all analyses of pile buckling be performed ",
                 "using the maximum pile-head loads expected for the structure in order to compute",
                 "the most conservative estimate of pile buckling capacity.", "",
                 "The pile buckling capacity estimated from the hyperbolic curve fitting method ",
                 "usually over-estimates the pile buckling capacity for nonlinear piles because ",
                 "buckling capacity may be controlled by the development of a plastic hinge in ",
                 "the pile. Please check the magnitude of maximum moment developed in the pile ",
                 "and compare the value to the plastic moment capacity for the pile. If the ",
                 "values are close, report the buckling capacity as the last computed value of ",
                 "axial thrust for which a solution was reported. ", ""});
}

// Line 17a with the counted points, the capacity and the fit; one Line 18 per point.
void Write_Buckling_Plot_Records(const Buckling_Fit& f) {
    const Study_Results_Data& r = Study_Results;
    Write_Plot_Record(Plot_Int(f.points) + Plot_Real(f.capacity) + Plot_Real(f.a) + Plot_Real(f.b),
                      Run_In_US_Units() ? "Line 17a: Num. Buckling points, Buckling capacity (lbs), a slope, b intercept"
                               : "Line 17a: Num. Buckling points, Buckling capacity (kN), a slope, b intercept");
    for (int i = 1; i <= f.points; ++i)
        Write_Plot_Record(Plot_Real(r.P_BucklingTrial(i)) + Plot_Real(r.Y_BucklingTrial(i)) +
                              Plot_Real(r.M_BucklingTrial(i)) + Plot_Real(r.V_BucklingTrial(i)),
                          Run_In_US_Units() ? "Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)"
                                   : "Line 18: axial thrust (kN), Ytop (m), Max Moment (kN-m), Max Shear(kN)");
}

}  // namespace

// The trials run until one does not converge; then the table, the fit, the notes and the plot
// records.
void Run_Buckling_Analysis() {
    Buckling_Control_Data& b = Buckling_Control;
    Study_Results_Data& r = Study_Results;
    const int kept_cases = Load_Cases.n_LoadCases;
    Load_Cases.n_LoadCases = k_StudyCases;
    Run_Options.b_PrintSummaryOnly = false;
    Cap_Thrust_By_Axial_Capacity();
    int rows = 0, last_run = 0;
    std::optional<Trial_Ending> ending;
    for (int k = 1; k <= b.n_BucklingTrials && !ending && !Stopped(); ++k) {
        last_run = k;
        ending = Run_Trial(k, rows);
    }
    if (Stopped()) return;
    Write_Centered_Heading("Results of Pile Buckling Analysis");
    Out(Channel::Report, "Maximum Compression Loading for Pile Buckling Analysis = ");
    Write_Real(b.P_BucklingMax, k_ValueWidth);
    Rpt_Line(" " + Unit_Labels.c_UnitForce.Trimmed());
    Out_Blank_Lines(Channel::Report, 1);
    Write_Head_Loading();
    if (rows == 0) {
        Write_Refused_Trial(ending);
        Report_No_Successful_Trial();
        Load_Cases.n_LoadCases = kept_cases;
        return;
    }
    Write_Trial_Table(rows);
    Write_Refused_Trial(ending);
    Write_Table_Range_Notes(Trial_Thrust(last_run));
    Write_Moment_Check(rows);
    const Buckling_Fit f = fn_Fit_Buckling_Curve(rows);
    r.P_BucklingCapacity = f.capacity;
    r.BucklingFitSlope = f.a;
    r.BucklingFitIntercept = f.b;
    Write_Fit(f, rows, ending);
    Write_Notes();
    Write_Buckling_Plot_Records(f);
    Run_Options.b_PrintSummaryOnly = false;
    Load_Cases.n_LoadCases = kept_cases;
}

}  // namespace quarn
