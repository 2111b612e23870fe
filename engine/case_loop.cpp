// Solution of one load case: node set-up, iteration to convergence, closing steps.

#include "engine/case_loop.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/codes.h"
#include "engine/current_py_params.h"
#include "engine/depth_rounding.h"
#include "engine/distributed_load.h"
#include "engine/errors_warnings.h"
#include "engine/fd_solver.h"
#include "engine/load_case_results.h"
#include "engine/load_cases.h"
#include "engine/lrfd_combinations.h"
#include "engine/lrfd_distributed_loads.h"
#include "engine/lrfd_loads.h"
#include "engine/message_blocks.h"
#include "engine/mphi_tables.h"
#include "engine/node_bending_stiffness.h"
#include "engine/node_properties.h"
#include "engine/node_results.h"
#include "engine/node_services.h"
#include "engine/output_files.h"
#include "engine/pile_geometry.h"
#include "engine/pile_length_study.h"
#include "engine/pile_nodes.h"
#include "engine/pile_sections.h"
#include "engine/plot_file.h"
#include "engine/run_options.h"
#include "engine/run_state.h"
#include "engine/soil_movement.h"
#include "engine/soil_profile.h"
#include "engine/solver_state.h"
#include "engine/unit_labels.h"
#include "engine/warning_log.h"
#include "results/load_case_results_report.h"
#include "section/elastic_sections.h"
#include "soil/api_sand_nodes.h"
#include "soil/nodes_and_layers.h"
#include "soil/py_curves.h"
#include "soil/py_print_pass.h"
#include "engine/unit_constants.h"

namespace quarn {

namespace {

// Secant soil modulus of every node at or below the ground before the first p-y curves
// of a case: the same number in lb/in^2 and kN/m^2.
constexpr double k_InitialSoilModulus = 50000.0;
constexpr int k_IterationsLoggedInReport = 5;      // the last iterations of the limit also go to the report
constexpr int k_IterationLogColumn = 17;           // column of " Y(top) =" in an iteration line
// A hinge's moment settles onto its section's capacity: at the default tolerance it was
// found up to 4.6 % above it (a small capacity, which the tolerance on deflections bounds
// less tightly), in piles of millimetre node spacing up to 4 %. Moments the section cannot
// carry were found 10 % and more above it; a moment beyond the margin iterates on.
constexpr double k_MomentCapacityMargin = 0.05;
// The largest slope (rad) of a converged solution, "1 radian" in its error block: beam-column
// theory holds for small slopes.
constexpr double k_LargestSlope = 1.0;
// A head given a slope of 1 rad has it back from the difference equations within rounding,
// which this fraction of the largest slope allows.
constexpr double k_SlopeRounding = 1e-9;
// The first node below the head: its moment carries the head shear over one pile increment.
constexpr int k_FirstNodeBelowHead = 2;
// The buckling load that error 56's block gives is bisected to this fraction of it: "0.1 %"
// in the block.
constexpr double k_BucklingLoadPrecision = 0.001;

bool LRFD_Run() { return Run_Options.b_UseLRFD; }

// Node distances and vertical depths along the pile, the last node exactly at the tip.
void Place_Nodes_Along_Pile() {
    Pile_Nodes_Data& nd = Pile_Nodes;
    const double cos_batter = std::cos(Pile_Geometry.PileBatterAngle);
    Lay_Nodes_Along_Pile();
    for (int i = 1; i <= nd.n_Nodes; ++i) nd.Z_Node(i) = nd.X_Node(i) * cos_batter;
}

// Elastic bending stiffness of every node, and its distributed load from the case's
// profile unless the loads are kept or belong to an LRFD combination.
void Set_Node_Loads_And_Stiffness(Node_Loads loads) {
    Pile_Nodes_Data& nd = Pile_Nodes;
    const bool from_profile = loads != Node_Loads::Keep && !LRFD_Run();
    for (int i = 1; i <= nd.n_Nodes; ++i) {
        if (from_profile) nd.q_DistLoad_Node(i) = fn_Dist_Load_On_Segment(i, Run_State.i_DistLoadMode);
        Get_Pile_Properties_At_Node(i);
        nd.EI_Node(i) = nd.EI_Initial_Node(i) = Pile_Geometry.CurPileProps(k_CurEI);
    }
}

// Soil movement of case c at the nodes (c = 0: of no case): profile 0 for all cases
// and/or the case's own profile; nothing of an earlier case remains.
void Set_Soil_Movement(int c) {
    const Soil_Movement_Data& sm = Soil_Movement;
    const int n = Pile_Nodes.n_Nodes;
    Soil_Movement.y_SoilMovement.Fill(0.0);
    if (Run_Options.b_SoilMoveAllCases && sm.n_SoilMovementPoints(0) > 1) Interpolate_Soil_Movement_At_Nodes(n, 0);
    if (Run_Options.b_SoilMovePerCase && c >= 1 && c <= k_MaxCaseProfiles && sm.n_SoilMovementPoints(c) > 1)
        Interpolate_Soil_Movement_At_Nodes(n, c);
}

// Soil moduli before the first p-y curves: 0 above the ground, 50000 at and below it (up to
// rounding, as every rule that compares a node's depth with a layer's top);
// after each node the vuggy-limestone layers (and, for a load case, the massive-rock
// layers) run their criteria: the first rock pass.
void Set_Initial_Soil_Moduli(bool massive_rock_first) {
    Pile_Nodes_Data& nd = Pile_Nodes;
    for (int i = 1; i <= nd.n_Nodes; ++i)
        nd.Es_Node(i) = fn_Depth_Above(nd.Z_Node(i), Soil_Profile.X_GroundSurface) ? 0.0 : k_InitialSoilModulus;
    Run_First_Rock_Pass(massive_rock_first);
}

// "Iteration " it "," and from column 17 the head deflection, the largest change of
// deflection with its node and the change of that from the prior iteration.
std::string Iteration_Line(int it, const char* y_label, Decimal_Mark mark) {
    const Solver_State_Data& s = Solver_State;
    std::string line = "Iteration " + Fmt_I0(it) + ",";
    Tab_To(line, k_IterationLogColumn);
    return line + y_label + Fmt_ES(Pile_Nodes.y_Node(1), 12, 4, mark) + ", dYmax =" +
           Fmt_ES(s.dy_MaxChange, 12, 4, mark) + " at node " + Fmt_I0(s.i_dyMaxNode) + ", Delta dYmax =" +
           Fmt_ES(s.dy_MaxChangeDelta, 12, 4, mark);
}

// The iteration line in the run-message file and, for the last iterations of the limit,
// in the report under a heading written before the first of them.
void Log_Iteration(int c, int it) {
    const int limit = Run_Options.IterationsLimit;
    Msg_Line(Iteration_Line(it, "Y(top) =", Msg_Mark()));
    const int first_in_report = std::max(1, limit - k_IterationsLoggedInReport + 1);
    if (it < first_in_report) return;
    if (it == first_in_report) {
        Out_Blank_Lines(Channel::Report, 2);
        Rpt_Line("Analysis Case " + Fmt_I0(c) + " has failed to converge within " + Fmt_I0(limit) + " iterations.");
        Out_Blank_Lines(Channel::Report, 1);
        Rpt_Line("The following lines are a few of the results from the last five iterations.");
        Out_Blank_Lines(Channel::Report, 1);
    }
    Rpt_Line(Iteration_Line(it, " Y(top) =", Rpt_Mark()));
}

// k_Run_NotANumber: a deflection that is not a number after pass it, with every
// node whose deflection or soil modulus is not a number (a bending stiffness that is not
// a number stops the run before the solve).
void Report_Not_A_Number(int it) {
    const Pile_Nodes_Data& nd = Pile_Nodes;
    const std::string after = Fmt_I0(it);
    if (std::isnan(nd.y_Node(1))) {
        Write_Block(Channel::Report, {"**** Runtime Error No. 28 ****", "",
                                      "An error has occured when computing pile-top deflection.",
                                      "Top deflection is Not-A-Number after iteration " + after});
    } else {
        Write_Block(Channel::Report, {"**** Runtime Error No. 28 ****", "",
                                      "An error has occured when computing maximum change in deflections.",
                                      "Maximum change in deflection is Not-A-Number after iteration " + after});
    }
    for (int i = 1; i <= nd.n_Nodes; ++i) {
        const std::string at = " is not-a-number at node " + Fmt_I0(i);
        if (std::isnan(nd.y_Node(i))) Msg_Line("Iteration " + after + ", computed deflection Y" + at);
        if (std::isnan(nd.Es_Node(i))) Msg_Line("Iteration " + after + ", computed soil modulus Es" + at);
    }
    Stop_Run(Error_Kind::Runtime, k_Run_NotANumber, Closing_Line::Omit);
}

// k_Run_DeflectionLimit: the head deflection reached the deflection limit.
void Report_Deflection_Limit() {
    const std::string unit = " " + Unit_Labels.c_UnitLength.Trimmed();
    auto lines_for = [&](Decimal_Mark mark) {
        return std::vector<std::string>{
            "An error in the analysis was detected by the program. ",
            "Problem:  The computed deflection is larger than the specified excess deflection limit.",
            "          The computed deflection of the pile head is " + Fmt_ES(Pile_Nodes.y_Node(1), 12, 4, mark) + unit,
            "          The specified excess deflection limit is    " +
                Fmt_ES(Run_Options.MaxDeflectionLimit, 12, 4, mark) + unit,
            "          This error may be due to overloading the pile or bad input data.",
            "Solution: Please check input values for pile loading and soil properties for accuracy ",
            "          and/or increase the diameter and/or length of the pile if necessary."};
    };
    const std::vector<std::string> r = lines_for(Rpt_Mark()), m = lines_for(Msg_Mark());
    Write_Block(Channel::Report, {"", "", "**** Runtime Error No. 9 ****", "", r[0], "", r[1], "", r[2], r[3], r[4], "",
                                  r[5], r[6], ""});
    Write_Block(Channel::Messages, {"", "", "**** Runtime Error No. 9 ****", "", m[0], "", m[1], m[2], m[3], "", m[4],
                                    "", m[5], "", m[6], ""});
    Stop_Run(Error_Kind::Runtime, k_Run_DeflectionLimit);
}

// The case or combination c as its error blocks name it.
std::string Case_Name(int c) {
    if (!LRFD_Run()) return "load case " + Fmt_I0(c);
    return "LRFD load combination " + Fmt_I0(c) + ", " + LRFD_Combinations.ComboName(c).Trimmed();
}

// The block of runtime error number, its problem and solution lines written with the
// channel's decimal mark, in the report and in the run-message file; then the stop.
void Report_Converged_Excess(int number, const std::function<std::vector<std::string>(Decimal_Mark)>& lines_for) {
    for (const Channel ch : {Channel::Report, Channel::Messages}) {
        std::vector<std::string> block = {"", "", "**** Runtime Error No. " + Fmt_I0(number) + " ****", ""};
        const std::vector<std::string> lines = lines_for(Channel_Mark(ch));
        block.insert(block.end(), lines.begin(), lines.end());
        Write_Block(ch, block);
    }
    Stop_Run(Error_Kind::Runtime, number);
}

// k_Run_MomentBeyondCapacity: a node of case c carries more moment than its section can, at
// the iteration limit. Under a tolerance looser than the default the deflections may have
// converged before the moments could settle: the block names it and suggests a tighter one.
void Report_Moment_Beyond_Capacity(int c, const Node_Excess& e) {
    const std::string unit = " " + Unit_Labels.c_UnitMoment.Trimmed();
    const std::string length = " " + Unit_Labels.c_UnitLength.Trimmed();
    const bool loose = Run_Options.ConvergenceTolerance > fn_Default_Tolerance();
    Report_Converged_Excess(k_Run_MomentBeyondCapacity, [&](Decimal_Mark mark) {
        std::vector<std::string> lines{
            "Problem:  The computed bending moment is larger than the moment capacity of the pile section",
            "          in " + Case_Name(c) + ", at " + Node_Below_Head(e.node, mark) + ".",
            "          The computed bending moment at the node is " + Fmt_ES(e.value, 12, 4, mark) + unit,
            "          The moment capacity of its section is      " + Fmt_ES(e.limit, 12, 4, mark) + unit};
        if (!loose) {
            lines.push_back("          The section cannot carry the load: a plastic hinge cannot take more than its capacity.");
            if (e.node == k_FirstNodeBelowHead)
                lines.insert(lines.end(), {"Solution: Node 2 carries the head shear over the whole first pile increment. Use more",
                                           "          pile increments, a stronger pile section or smaller loads."});
            else
                lines.push_back("Solution: Use a stronger pile section or smaller loads.");
            return lines;
        }
        lines.insert(lines.end(),
                     {"          The convergence tolerance of the run is    " +
                          Fmt_ES(Run_Options.ConvergenceTolerance, 12, 4, mark) + length + ", looser than the default",
                      "          of " + Fmt_ES(fn_Default_Tolerance(), 12, 4, mark) + length +
                          ": the moments may not have settled within " + Fmt_I0(Run_Options.IterationsLimit) +
                          " iterations.",
                      "Solution: Use a tighter convergence tolerance, such as the default. If the error remains,",
                      "          use a stronger pile section or smaller loads."});
        return lines;
    });
}

// k_Run_SlopeBeyondLimit: a node or segment of case c's converged solution turned further
// than a pile can.
void Report_Slope_Beyond_Limit(int c, const Node_Excess& e) {
    Report_Converged_Excess(k_Run_SlopeBeyondLimit, [&](Decimal_Mark mark) {
        const std::string where = e.segment ? "between " + Node_Below_Head(e.node, mark) + ", and node " +
                                                  Fmt_I0(e.node + 1)
                                            : "at " + Node_Below_Head(e.node, mark);
        const std::string value = e.segment ? "          The slope of the segment between the two nodes is "
                                            : "          The computed slope at the node is ";
        return std::vector<std::string>{
            "Problem:  The computed slope of the pile is larger than 1 radian",
            "          in " + Case_Name(c) + ", " + where + ".",
            value + Fmt_ES(e.value, 12, 4, mark) + " radians",
            "          Beam-column theory holds for small slopes only; no real pile rotates that far.",
            "Solution: Use a stiffer pile section or smaller loads."};
    });
}

// Why a solution under the notional head shear was not accepted, for error 56's block.
std::string Notional_Failure(Iteration_Result end) {
    switch (end) {
        case Iteration_Result::Not_A_Number: return "its deflections turned into not-a-number";
        case Iteration_Result::Deflection_Limit: return "its head deflection reached the deflection limit";
        case Iteration_Result::Iteration_Limit: return "it did not converge within the iteration limit";
        case Iteration_Result::Moment_Capacity: return "its moments stayed above the capacity of the section";
        case Iteration_Result::Slope_Limit: return "its slope went beyond 1 radian";
        default: return "its solution failed";
    }
}

// k_Run_BuckledUnderThrust: case c converged under a compressive thrust above the buckling
// load of the pile as converged, under its own head shear or a notional one; or it found no
// accepted solution under the notional shear.
void Report_Buckled_Under_Thrust(int c, const Buckling_Verdict& v) {
    const std::string unit = " " + Unit_Labels.c_UnitForce.Trimmed();
    Report_Converged_Excess(k_Run_BuckledUnderThrust, [&](Decimal_Mark mark) {
        const std::string thrust = Fmt_ES(Solver_State.Q_Axial, 12, 4, mark) + unit;
        std::vector<std::string> lines{"Problem:  The pile buckles under the axial thrust of " + Case_Name(c) + "."};
        if (v.notional_shear != 0.0) {
            lines.insert(lines.end(),
                         {"          Its head shear is less than 0.2 % of the thrust, so the pile was judged under a",
                          "          notional head shear of " + Fmt_ES(v.notional_shear, 12, 4, mark) + unit +
                              " (0.2 % of the thrust) in place of its own:",
                          "          no real pile is perfectly straight."});
        }
        if (v.notional_end != Iteration_Result::Converged) {
            lines.insert(lines.end(),
                         {"          Under the axial thrust of " + thrust + " and that shear the pile cannot be brought",
                          "          to equilibrium: " + Notional_Failure(v.notional_end) + ".",
                          "          Without a converged solution no buckling load of its finite-difference equations",
                          "          can be given."});
        } else {
            const std::string solution = v.notional_shear != 0.0 ? "its solution under that shear," : "its solution,";
            lines.insert(lines.end(),
                         {"          The axial thrust is " + thrust + ", above the buckling load of the pile",
                          "          with the bending stiffness and soil moduli of " + solution,
                          "          which is " + Fmt_ES(v.buckling_load, 12, 4, mark) + unit +
                              " for its finite-difference equations (found within 0.1 %).",
                          "          Past that load the pile has no stable shape, so no results are given for it."});
        }
        lines.insert(lines.end(),
                     {"Solution: Use a stiffer pile section, a shorter unsupported length (bracing, a fixed head),",
                      "          a longer embedment where the soil governs, or a smaller axial thrust. The pile",
                      "          buckling analysis (ComputePileBuckling YES in OPTIONS, with its block PILE BUCKLING",
                      "          ANALYSIS DATA) traces the head deflection as the thrust grows."});
        return lines;
    });
}

// Clears the running maxima of moment, shear and stress before a pass.
void Clear_Case_Maxima() {
    Load_Case_Results.Max_Moment = 0.0;
    Load_Case_Results.Max_Shear = 0.0;
    Load_Case_Results.Max_TotalStress = 0.0;
}

// The case's row of per-section maxima, before its results are written: the run's sections
// only (the others stay zero from the run start), for a row spans 20 sections' pages.
void Clear_Case_Section_Results(int c) {
    if (c > k_MaxResultCases) return;
    Load_Case_Results_Data& r = Load_Case_Results;
    for (int s = 1; s <= std::min(Pile_Sections.n_Sections, k_MaxSections); ++s) {
        r.Section_MaxMoment(s, c) = 0.0;
        r.Section_MaxShear(s, c) = 0.0;
        r.i_Section_MaxMomentNode(s, c) = 0;
        r.i_Section_MaxShearNode(s, c) = 0;
    }
}

// p-y curves at the output depths (first case only, when asked for), the case's results,
// and the pile-length study or the zero form of its plot record.
void Close_Converged_Case(int c, int it, int print_py_curves) {
    Out_Blank_Lines(Channel::Messages, 1);
    Msg_Line("The convergence criteria have been met for load case " + Fmt_I0(c));
    if (c == 1) {
        Run_Options.b_Print_pyCurves = print_py_curves;
        if (!Run_Options.b_Print_pyCurves) {
            Write_Plot_Record(Plot_Int(0), "Line 6 : number of output p-y curves");
        } else {
            Write_PY_Curves_At_Output_Depths();
            if (Stopped()) return;
            Run_Options.b_Print_pyCurves = 0;
        }
    }
    Clear_Case_Section_Results(c);
    Write_Load_Case_Results(c, it);
    if (LRFD_Run()) {
        Write_Plot_Record(Plot_Int(0), "Line 11: Num. points on Ytop vs. Length curve for LRFD load case " + Fmt_I0(c));
    } else if (Load_Cases.LoadTopYvsLength(c)) {
        Out_Blank_Lines(Channel::Messages, 1);
        Msg_Line("Computing top deflection vs. pile embedment length for load case " + Fmt_I0(c) + ".");
        Run_Pile_Length_Study(c);
        if (Stopped()) return;
    } else {
        Write_Plot_Record(Plot_Int(0), "Line 11: Num. points on Ytop vs. Length curve for load case " + Fmt_I0(c));
    }
    Out_Blank_Lines(Channel::Messages, 1);
    Msg_Line("Completed Analysis for Load Case " + Fmt_I0(c));
    Out_Blank_Lines(Channel::Messages, 1);
}

// True when the deflection of any node is not a number. The largest change of deflection
// passes over such nodes (no comparison with a not-a-number holds), so a pass whose nodes
// below a fixed head deflection turn not-a-number would otherwise read as converged.
bool Deflection_Not_A_Number() {
    const Pile_Nodes_Data& nd = Pile_Nodes;
    for (int i = 1; i <= nd.n_Nodes; ++i)
        if (std::isnan(nd.y_Node(i))) return true;
    return false;
}

// The head deflection has reached the deflection limit.
bool Head_At_Deflection_Limit() { return std::fabs(Pile_Nodes.y_Node(1)) >= Run_Options.MaxDeflectionLimit; }

// The case's thrust in table units and the thrust table that gives its nodes their
// stiffness.
struct Thrust_Table {
    double p;  // (kips; kN)
    int t;
};

Thrust_Table Case_Thrust_Table() {
    const double p = fn_Table_Thrust(Solver_State.Q_Axial);
    return {p, fn_Thrust_Bracket(p)};
}

// Node j's moment and capacity when its moment, from its node results, lies more than the
// margin above its capacity.
std::optional<Node_Excess> fn_Moment_Beyond_Capacity(int j, const Thrust_Table& table) {
    const double m = Pile_Nodes.Node_Moment(j);
    const std::optional<double> capacity = fn_Node_Moment_Capacity(j, table.t, table.p);
    if (!capacity || std::fabs(m) <= *capacity * (1.0 + k_MomentCapacityMargin)) return std::nullopt;
    return Node_Excess{j, m, *capacity, false};
}

// Keeps in kept the slope candidate when it lies beyond the slope limit and above the slope
// kept.
void Keep_Larger_Slope(Node_Excess& kept, const Node_Excess& candidate) {
    if (std::fabs(candidate.value) > k_LargestSlope * (1.0 + k_SlopeRounding) &&
        (kept.node == 0 || std::fabs(candidate.value) > std::fabs(kept.value)))
        kept = candidate;
}

// The buckling load of the difference equations with the stiffness, soil moduli and head
// condition of the solution, which is past it under its own thrust: bisected between no
// thrust and that thrust to k_BucklingLoadPrecision of it. (lb; kN)
double fn_Buckling_Load() {
    double stable = 0.0, buckled = Solver_State.Q_Axial;
    while (buckled - stable > k_BucklingLoadPrecision * buckled) {
        const double mid = 0.5 * (stable + buckled);
        (fn_Pile_Buckled(Pile_Nodes, Solver_State, mid) ? buckled : stable) = mid;
    }
    return 0.5 * (stable + buckled);
}

// The node results of a converged solution against what a pile can carry: the node whose
// moment exceeds its capacity by the largest fraction, beyond the margin, is the
// moment-capacity outcome; else a thrust above the pile's buckling load is the buckled
// outcome; else the node or segment of the largest slope beyond the slope limit (a
// segment's slope is the chord between its two nodes) is the slope-limit outcome; else the
// solution stands.
Case_Outcome Judge_Converged_Nodes(int iterations) {
    const Pile_Nodes_Data& nd = Pile_Nodes;
    const Thrust_Table table = Case_Thrust_Table();
    Node_Excess moment{}, slope{};
    for (int j = 1; j <= nd.n_Nodes; ++j) {
        Compute_Node_Results(j);
        const std::optional<Node_Excess> e = fn_Moment_Beyond_Capacity(j, table);
        // |m| / capacity above that of the node kept, both capacities above 0
        if (e && (moment.node == 0 || std::fabs(e->value) * moment.limit > std::fabs(moment.value) * e->limit))
            moment = *e;
        Keep_Larger_Slope(slope, {j, Load_Case_Results.Cur_Slope, k_LargestSlope, false});
        if (j < nd.n_Nodes)
            Keep_Larger_Slope(slope, {j, (nd.y_Node(j + 1) - nd.y_Node(j)) / nd.h_NodeSpacing, k_LargestSlope, true});
    }
    if (moment.node > 0) return {Iteration_Result::Moment_Capacity, iterations, moment};
    // A secant stiffness is never below the tangent one: a pile past its buckling load with
    // the secant stiffness and moduli of its solution is past it.
    if (fn_Pile_Buckled(nd, Solver_State, Solver_State.Q_Axial))
        return {Iteration_Result::Buckled, iterations, {}, {0.0, Iteration_Result::Converged, fn_Buckling_Load()}};
    if (slope.node > 0) return {Iteration_Result::Slope_Limit, iterations, slope};
    return {Iteration_Result::Converged, iterations};
}

// A cycle of the iteration: the deflections of each pass, changing by more than the
// tolerance, come back after the same number of passes. A secant modulus that jumps between
// two branches of its p-y curve where a node's deflection straddles their boundary can hold
// an iteration so, however many passes it runs.
constexpr int k_LongestCycle = 12;  // longest period (passes) looked for
constexpr int k_CycleChecks = 4;    // a cycle repeats over a whole period and at least this many passes
// The deflections come back within this fraction of the pass's largest change. An iteration
// that converges shrinks its changes: one that comes back this close shrinks them by at most
// about 1E-6 a pass, and within the largest iteration limit, 1000, reaches the tolerance only
// from changes less than 0.1 % above it.
constexpr double k_CycleReturn = 1e-6;
// The first averaged values are the means of the new ones and those used; the new values'
// share halves at each averaged pass whose largest change is not below that of the one
// before, so that a cycle that the means do not break settles.
constexpr double k_FirstShare = 0.5;

// The watch of a solution's iteration for a cycle and, once one is found, the secant values
// the passes used, to average them at the nodes that cycle.
struct Cycle_Watch {
    Arr2<double, k_LongestCycle, k_MaxNodes> y_back;  // deflections of the last passes, a ring of rows
    int passes_held;                                  // rows of y_back in use
    int newest;                                       // row of the last pass held
    int period;                                       // period seen at the last pass (0: none)
    int repeats;                                      // consecutive passes that came back after it
    Arr1<double, k_MaxNodes> es_used, ei_used;        // moduli and stiffness the last pass used
    Arr1<double, k_MaxNodes> es_before, ei_before;    // those of the pass before it
    bool values_before;                               // es_before and ei_before are held
    Arr1<bool, k_MaxNodes> es_cycles, ei_cycles;      // nodes whose modulus or stiffness cycles
    double share;                                     // share of the new value in an averaged one
    double dy_averaged;                               // largest change of the last averaged pass (0: none yet)
};
Cycle_Watch g_Cycle;

// A solution's first pass: no cycle found, no passes watched.
void Start_Cycle_Watch() {
    Cycle_Watch& w = g_Cycle;
    w.passes_held = 0;
    w.newest = 0;
    w.period = 0;
    w.repeats = 0;
    w.values_before = false;
    w.es_cycles.Fill(false);
    w.ei_cycles.Fill(false);
    w.share = k_FirstShare;
    w.dy_averaged = 0.0;
    Solver_State.i_CyclePass = 0;
    Solver_State.i_CyclePeriod = 0;
}

// The solution's iteration was found in a cycle.
bool Cycle_Found() { return Solver_State.i_CyclePass > 0; }

// Row of y_back that holds the deflections of the pass k passes back (1 to passes_held).
int Row_Back(int k) { return (g_Cycle.newest - k + k_LongestCycle) % k_LongestCycle + 1; }

// The shortest period, of 2 to k_LongestCycle passes, after which the deflections of the
// last pass come back to those of an earlier pass within k_CycleReturn of its largest change
// dy; 0 for none.
int Return_Period(double dy) {
    const Cycle_Watch& w = g_Cycle;
    const int n = Pile_Nodes.n_Nodes;
    for (int p = 2; p <= w.passes_held; ++p) {
        const int row = Row_Back(p);
        bool back_again = true;
        for (int i = 1; i <= n && back_again; ++i)
            back_again = std::fabs(Pile_Nodes.y_Node(i) - w.y_back(row, i)) <= k_CycleReturn * dy;
        if (back_again) return p;
    }
    return 0;
}

// Holds the deflections of the last pass in place of the oldest held.
void Hold_Pass_Deflections() {
    Cycle_Watch& w = g_Cycle;
    w.passes_held = std::min(w.passes_held + 1, k_LongestCycle);
    w.newest = w.newest % k_LongestCycle + 1;
    for (int i = 1; i <= Pile_Nodes.n_Nodes; ++i) w.y_back(w.newest, i) = Pile_Nodes.y_Node(i);
}

// Watches pass it: a cycle is found when the deflections come back after the same period
// over a whole period, and over at least k_CycleChecks passes.
void Watch_For_Cycle(int it) {
    Cycle_Watch& w = g_Cycle;
    if (Cycle_Found()) return;
    const double dy = std::fabs(Solver_State.dy_MaxChange);
    // a pass that changes no deflection is at rest, not in a cycle
    const int p = dy > std::max(Run_Options.ConvergenceTolerance, 0.0) ? Return_Period(dy) : 0;
    w.repeats = p == 0 ? 0 : p == w.period ? w.repeats + 1 : 1;
    w.period = p;
    if (p > 0 && w.repeats >= std::max(p, k_CycleChecks)) {
        Solver_State.i_CyclePass = it;
        Solver_State.i_CyclePeriod = p;
    }
    Hold_Pass_Deflections();
}

// A node cycles once its new value in a turns back from the one it used (the change opposes
// the change before it); from then on it takes the share of its new value, the rest from the
// one it used.
void Average_Where_Cycling(Arr1<double, k_MaxNodes>& a, const Arr1<double, k_MaxNodes>& used,
                           Arr1<double, k_MaxNodes>& before, Arr1<bool, k_MaxNodes>& cycles) {
    const int n = Pile_Nodes.n_Nodes;
    if (g_Cycle.values_before) {
        for (int j = 1; j <= n; ++j) {
            if ((a(j) - used(j)) * (used(j) - before(j)) < 0.0) cycles(j) = true;
            if (cycles(j)) a(j) = used(j) + g_Cycle.share * (a(j) - used(j));
        }
    }
    before = used;
}

// How the next secant values are taken.
enum class Secant_Update {
    Plain,    // as the curves and tables give them
    Averaged  // averaged at the nodes that cycle, once a cycle is found
};

// New secant soil moduli from the criteria and, with section tables, new bending stiffness
// of the nodes for the deflections of the last pass; false when a stop code was set.
bool Next_Secant_Values(Secant_Update update = Secant_Update::Averaged) {
    const bool average = update == Secant_Update::Averaged && Cycle_Found();
    Cycle_Watch& w = g_Cycle;
    if (average) {
        w.es_used = Pile_Nodes.Es_Node;
        w.ei_used = Pile_Nodes.EI_Node;
    }
    Compute_PY_Curves(k_IterationPyPass);
    if (Stopped()) return false;
    if (Uses_Section_Tables()) Update_Node_EI_For_Case_Thrust();
    if (Stopped()) return false;
    if (average) {
        const double dy = std::fabs(Solver_State.dy_MaxChange);
        if (w.dy_averaged > 0.0 && dy >= w.dy_averaged) w.share *= 0.5;
        w.dy_averaged = dy;
        Average_Where_Cycling(Pile_Nodes.Es_Node, w.es_used, w.es_before, w.es_cycles);
        Average_Where_Cycling(Pile_Nodes.EI_Node, w.ei_used, w.ei_before, w.ei_cycles);
        w.values_before = true;
    }
    return true;
}

// The state of a converged pass of an averaged iteration, held while a plain pass checks it.
struct Held_Pass {
    Pile_Nodes_Data nodes;
    Solver_State_Data state;
    int iteration;  // 0: no pass held
};
Held_Pass g_Held;

}  // namespace

// Linear search of the ascending thrust list for the table at or below p.
int fn_Thrust_Bracket(double p) {
    const MPhi_Tables_Data& t = MPhi_Tables;
    const int n = t.n_Thrusts;
    if (n < 1) return 0;
    for (int j = 1; j < n; ++j) {
        if (t.ThrustList(j) <= p && p < t.ThrustList(j + 1)) return j;
    }
    return p >= t.ThrustList(n) ? n : 1;
}

// The case's axial load in table units and its thrust table.
void Update_Node_EI_For_Case_Thrust() {
    const double p = fn_Table_Thrust(Solver_State.Q_Axial);
    Update_Node_EI(fn_Thrust_Bracket(p), p);
}

Head_Condition Case_Head_Condition(int c) {
    if (LRFD_Run()) return {k_HeadShearMoment, LRFD_Combinations.ComboH(c), LRFD_Combinations.ComboM(c)};
    return {Load_Cases.i_LoadType(c), Load_Cases.LoadCond1(c), Load_Cases.LoadCond2(c)};
}

double Case_Thrust(int c) { return LRFD_Run() ? LRFD_Combinations.ComboP(c) : Load_Cases.LoadAxial(c); }

// The head values that the condition type uses: 1 V, M; 2 V, S; 3 V, Kr; 4 y, M; 5 y, S.
void Set_Head_Condition(const Head_Condition& head, double thrust) {
    Solver_State_Data& s = Solver_State;
    s.V_TipShear = 0.0;
    s.Q_Axial = thrust;
    s.i_Type_BC = head.type;
    const double v1 = head.value1, v2 = head.value2;
    switch (s.i_Type_BC) {
        case k_HeadShearMoment: s.V_Head = v1; s.M_Head = v2; break;
        case k_HeadShearSlope: s.V_Head = v1; s.S_Head = v2; break;
        case k_HeadShearRestraint: s.V_Head = v1; s.Kr_Head = v2; break;
        case k_HeadDeflectionMoment: s.Y_Head = v1; s.M_Head = v2; break;
        case k_HeadDeflectionSlope: s.Y_Head = v1; s.S_Head = v2; break;
        default: break;
    }
}

// Nodes at the spacing of the pile's length, their loads and elastic stiffness, sections with
// the plastic moments there, layers and soil movement; in LRFD runs the node loads of case c
// are its combination's.
void Lay_Out_Pile_Nodes(Node_Loads loads, int c) {
    const int n = Pile_Nodes.n_Nodes;
    Place_Nodes_Along_Pile();
    Set_Node_Loads_And_Stiffness(loads);
    Assign_Nodes_To_Sections(n);
    Set_Node_Plastic_Moments();
    Assign_Nodes_To_Layers(n);
    if (LRFD_Run()) Compute_LRFD_Distributed_Loads();
    Set_Soil_Movement(c);
    if (LRFD_Run() && loads != Node_Loads::Keep) {
        Pile_Nodes.q_DistLoad_Node.Fill(0.0);
        if (loads == Node_Loads::Case)
            for (int i = 1; i <= n; ++i) Pile_Nodes.q_DistLoad_Node(i) = fn_Factored_Distributed_Load(i, c);
    }
}

// A solution starts from rest: no deflection, the preset soil moduli and the first rock pass,
// never from a node whose set-up stiffness, which the rock pass reads, is not above 0.
void Start_Pile_From_Rest(bool massive_rock_first) {
    if (!Set_Up_Stiffness_Usable()) return;
    Solver_State.b_Node2OwnStiffness = false;
    Pile_Nodes.y_Node.Fill(0.0);
    Solver_State.y_Imaginary1 = 0.0;
    Solver_State.y_Imaginary2 = 0.0;
    Set_Initial_Soil_Moduli(massive_rock_first);
}

// In this order: profile, nodes, the log line, a clean start, initial moduli with the
// first rock pass, head condition, section tables.
void Set_Up_Case(int c, const Head_Condition& head, double thrust) {
    Run_State.i_DistLoadMode = Run_Options.b_DistLoadPerCase ? c : 0;
    Lay_Out_Pile_Nodes(Node_Loads::Case, c);
    Msg_Line("Computing lateral response of pile for load number " + Fmt_I0(c));
    Clear_Warning_Counts();
    if (LRFD_Run()) Warn_Of_Unusable_Load_Groups();
    Start_Pile_From_Rest(true);
    if (Stopped()) return;
    Set_Head_Condition(head, thrust);
    if (Uses_Section_Tables()) Update_Node_EI_For_Case_Thrust();
}

void Set_Up_Case_Nodes(int c) { Set_Up_Case(c, Case_Head_Condition(c), Case_Thrust(c)); }

// Converged: the largest change of deflection within the tolerance after more than five
// iterations. After rules.deflection_limit_after iterations a head deflection at the
// deflection limit ends the iteration. A cycle found, the secant values are averaged at the
// nodes that cycle; a pass of that iteration that converges stands when the plain pass after
// it, with the secant values its deflections give, changes no deflection by more than the
// tolerance: the converged pass is then restored, its deflections and secant values within
// the tolerance of every node's p-y curve. The plain pass is no iteration of the case unless
// it changes them more.
Case_Outcome Iterate_Pile_Solution(const Iteration_Rules& rules) {
    Solver_State_Data& s = Solver_State;
    if (rules.first_iteration == 1) Start_Cycle_Watch();
    if (rules.first_py_pass) {
        Compute_PY_Curves(k_FirstPyPass);
        if (Stopped()) return {Iteration_Result::Stopped, 0};
    }
    const int limit = Run_Options.IterationsLimit;
    const double tolerance = Run_Options.ConvergenceTolerance;
    Held_Pass& held = g_Held;
    held.iteration = 0;
    for (int it = rules.first_iteration; it <= limit; ++it) {
        Clear_Case_Maxima();
        if (Solve_Pile_FD_Equations(it) != Solve_Outcome::Solved) {
            Stop_On_Failed_Pass();
            return {Iteration_Result::Stopped, it};
        }
        if (Deflection_Not_A_Number() || std::isnan(s.dy_MaxChange)) return {Iteration_Result::Not_A_Number, it};
        if (held.iteration > 0 && std::fabs(s.dy_MaxChange) <= tolerance) {
            Pile_Nodes = held.nodes;
            Solver_State = held.state;
            return {Iteration_Result::Converged, held.iteration};
        }
        held.iteration = 0;
        if (rules.log_case > 0) Log_Iteration(rules.log_case, it);
        s.dy_MaxChangeMin = it == 1 ? s.dy_MaxChange : std::min(s.dy_MaxChangeMin, s.dy_MaxChange);
        Watch_For_Cycle(it);
        if (std::fabs(s.dy_MaxChange) <= tolerance) {
            if (it > k_PassesBeforeConvergence) {
                if (!Cycle_Found()) return {Iteration_Result::Converged, it};
                held.nodes = Pile_Nodes;
                held.state = Solver_State;
                held.iteration = it;
            }
        } else if (it > rules.deflection_limit_after && Head_At_Deflection_Limit()) {
            return {Iteration_Result::Deflection_Limit, it};
        }
        if (!Next_Secant_Values(held.iteration > 0 ? Secant_Update::Plain : Secant_Update::Averaged))
            return {Iteration_Result::Stopped, it};
    }
    return {Iteration_Result::Iteration_Limit, std::max(limit, 0)};
}

namespace {

// A case that converges with its head at or beyond the deflection limit ends as one that
// reached it while iterating: a pile without enough lateral support can converge to any
// deflection, however large. So can a pile past its buckling load, or whose nodes bend far
// beyond small slopes. The tolerance judges deflections, not moments: a node beyond its
// capacity iterates on until its moment settles; one that does not settle within the
// iteration limit, or whose pile fails while it iterates on, is the moment-capacity outcome.
// The passes of case log_case are logged (0: none).
Case_Outcome Iterate_To_Accepted_Solution(int log_case) {
    Iteration_Rules rules{true, k_PassesBeforeDeflectionLimit, log_case};
    std::optional<Case_Outcome> unsettled;  // the last converged pass with a moment beyond a capacity
    for (;;) {
        const Case_Outcome outcome = Iterate_Pile_Solution(rules);
        if (outcome.result == Iteration_Result::Stopped) return outcome;
        if (outcome.result != Iteration_Result::Converged) return unsettled.value_or(outcome);
        if (Head_At_Deflection_Limit())
            return unsettled.value_or(Case_Outcome{Iteration_Result::Deflection_Limit, outcome.iterations});
        const Case_Outcome judged = Judge_Converged_Nodes(outcome.iterations);
        if (judged.result != Iteration_Result::Moment_Capacity || outcome.iterations >= Run_Options.IterationsLimit)
            return judged;
        unsettled = judged;
        // Node 2 beyond its own capacity with the head node's stiffness: the head rule's
        // artefact, not the section's; it takes its own stiffness from here on.
        if (fn_Node2_Takes_Head_Stiffness() && fn_Moment_Beyond_Capacity(2, Case_Thrust_Table()))
            Solver_State.b_Node2OwnStiffness = true;
        if (!Next_Secant_Values()) return {Iteration_Result::Stopped, outcome.iterations};
        rules = {false, k_PassesBeforeDeflectionLimit, log_case, outcome.iterations + 1};
    }
}

// True when the solution's head condition gives the shear and that shear is smaller than
// the notional fraction of a compressive thrust.
bool Judged_Under_Notional_Shear() {
    const Solver_State_Data& s = Solver_State;
    return s.i_Type_BC >= k_HeadShearMoment && s.i_Type_BC <= k_HeadShearRestraint && s.Q_Axial > 0.0 &&
           std::fabs(s.V_Head) < k_NotionalShearFraction * s.Q_Axial;
}

// What solving a case changes beyond what its set-up lays out again alike: the nodes, the
// solver, the results and warning counts, the working records of the p-y criteria and of
// the node lookups, and the options that a criterion completes.
struct Case_Solution {
    Pile_Nodes_Data nodes;
    Solver_State_Data solver;
    Load_Case_Results_Data results;
    Warning_Log_Data warnings;
    Current_py_Params_Data py;
    API_Sand_Nodes_Data sand;
    Node_Properties_Data properties;
    Pile_Geometry_Data geometry;
    Run_Options_Data options;
    int distributed_load_mode;
    int stop_code;
};

// The case's own solution while the notional verdict is solved: static, as the model is.
Case_Solution g_KeptCase;

void Save_Case_Solution(Case_Solution& k) {
    k.nodes = Pile_Nodes;
    k.solver = Solver_State;
    k.results = Load_Case_Results;
    k.warnings = Warning_Log;
    k.py = Current_py_Params;
    k.sand = API_Sand_Nodes;
    k.properties = Node_Properties;
    k.geometry = Pile_Geometry;
    k.options = Run_Options;
    k.distributed_load_mode = Run_State.i_DistLoadMode;
    k.stop_code = Run_State.i_ErrorFlag;
}

void Restore_Case_Solution(const Case_Solution& k) {
    Pile_Nodes = k.nodes;
    Solver_State = k.solver;
    Load_Case_Results = k.results;
    Warning_Log = k.warnings;
    Current_py_Params = k.py;
    API_Sand_Nodes = k.sand;
    Node_Properties = k.properties;
    Pile_Geometry = k.geometry;
    Run_Options = k.options;
    Run_State.i_DistLoadMode = k.distributed_load_mode;
    Take_Back_Stop(k.stop_code);
}

// Case c, converged and accepted with own, solved again from its set-up under the notional
// head shear (of the sign of its own, positive for none) for the buckling verdict only,
// with every channel muted; then its own solution is put back as it was. A solution that
// converges past its buckling load under that shear, or that is not accepted, is the
// buckled outcome.
Case_Outcome Judge_Under_Notional_Shear(int c, const Case_Outcome& own) {
    Case_Solution& kept = g_KeptCase;
    Save_Case_Solution(kept);
    const double thrust = Solver_State.Q_Axial;
    const double notional = k_NotionalShearFraction * thrust;
    Head_Condition head = Case_Head_Condition(c);
    head.value1 = Solver_State.V_Head < 0.0 ? -notional : notional;
    Case_Outcome judged{Iteration_Result::Stopped, 0};
    {
        const Muted_Channels muted;
        Set_Up_Case(c, head, thrust);
        judged = Stopped() ? Case_Outcome{Iteration_Result::Stopped, 0} : Iterate_To_Accepted_Solution(0);
    }
    Restore_Case_Solution(kept);
    if (judged.result == Iteration_Result::Converged) return own;
    const bool converged_past = judged.result == Iteration_Result::Buckled;
    return {Iteration_Result::Buckled, own.iterations, {},
            {head.value1, converged_past ? Iteration_Result::Converged : judged.result,
             converged_past ? judged.buckling.buckling_load : 0.0}};
}

}  // namespace

Case_Outcome Iterate_Case_To_Convergence(int c) {
    const Case_Outcome own = Iterate_To_Accepted_Solution(c);
    if (own.result != Iteration_Result::Converged || !Judged_Under_Notional_Shear()) return own;
    return Judge_Under_Notional_Shear(c, own);
}

void Stop_On_Case_Outcome(int c, const Case_Outcome& outcome) {
    switch (outcome.result) {
        case Iteration_Result::Not_A_Number: Report_Not_A_Number(outcome.iterations); break;
        case Iteration_Result::Deflection_Limit: Report_Deflection_Limit(); break;
        case Iteration_Result::Moment_Capacity: Report_Moment_Beyond_Capacity(c, outcome.excess); break;
        case Iteration_Result::Slope_Limit: Report_Slope_Beyond_Limit(c, outcome.excess); break;
        case Iteration_Result::Buckled: Report_Buckled_Under_Thrust(c, outcome.buckling); break;
        case Iteration_Result::Iteration_Limit:
            Write_Non_Convergence_Report();
            Stop_Run(Error_Kind::Runtime, k_Run_IterationLimit);
            break;
        case Iteration_Result::Converged:
        case Iteration_Result::Stopped: break;
    }
}

// A case that does not converge ends the run, whatever its head condition.
void Run_Load_Case(int print_py_curves) {
    const int c = Run_State.i_LoadCase;
    Set_Up_Case_Nodes(c);
    if (Stopped()) return;
    const Case_Outcome outcome = Iterate_Case_To_Convergence(c);
    if (outcome.result == Iteration_Result::Converged) Close_Converged_Case(c, outcome.iterations, print_py_curves);
    else Stop_On_Case_Outcome(c, outcome);
}

}  // namespace quarn
