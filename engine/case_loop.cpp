// Solution of one load case: node set-up, iteration to convergence, closing steps.

#include "engine/case_loop.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "engine/codes.h"
#include "engine/cycle_watch.h"
#include "engine/depth_rounding.h"
#include "engine/distributed_load.h"
#include "engine/errors_warnings.h"
#include "engine/fd_solver.h"
#include "engine/load_case_results.h"
#include "engine/load_cases.h"
#include "engine/lrfd_combinations.h"
#include "engine/lrfd_distributed_loads.h"
#include "engine/lrfd_loads.h"
#include "engine/mphi_tables.h"
#include "engine/node_bending_stiffness.h"
#include "engine/node_results.h"
#include "engine/node_services.h"
#include "engine/notional_verdict.h"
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
#include "results/load_case_results_report.h"
#include "section/elastic_sections.h"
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
// which this fraction of a slope allows.
constexpr double k_SlopeRounding = 1e-9;
// The buckling load that error 56's block gives is bisected to this fraction of it: "0.1 %"
// in the block.
constexpr double k_BucklingLoadPrecision = 0.001;
// A moment within this fraction below its section's capacity has reached it.
constexpr double k_CapacityReached = 0.01;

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

// The case's axial thrust in the units of the tables (kips; kN), which each section brackets
// in its own tables.
double Case_Table_Thrust() { return fn_Table_Thrust(Solver_State.Q_Axial); }

// Moment m at node j and the node's capacity under the case's thrust p (kips; kN), when m
// lies above the share of that capacity; none for a node without a capacity.
std::optional<Node_Excess> fn_Moment_Above(int j, double m, double p, double share) {
    const std::optional<double> capacity = fn_Node_Moment_Capacity(j, p);
    if (!capacity || std::fabs(m) <= *capacity * share) return std::nullopt;
    return Node_Excess{j, m, *capacity, false};
}

// Node j's moment, from its node results, and its capacity when the moment lies more than the
// margin above the capacity.
std::optional<Node_Excess> fn_Moment_Beyond_Capacity(int j, double p) {
    return fn_Moment_Above(j, Pile_Nodes.Node_Moment(j), p, 1.0 + k_MomentCapacityMargin);
}

// The head moment given under load types 1 and 4 and the capacity of the head node's section
// under the case's thrust, when the moment lies above that share of the capacity.
std::optional<Node_Excess> fn_Given_Head_Moment_Above(double share) {
    const Solver_State_Data& s = Solver_State;
    if (s.i_Type_BC != k_HeadShearMoment && s.i_Type_BC != k_HeadDeflectionMoment) return std::nullopt;
    std::optional<Node_Excess> e = fn_Moment_Above(1, s.M_Head, Case_Table_Thrust(), share);
    if (e) e->given = true;
    return e;
}

// The given head moment more than the margin above the capacity. The head node carries that
// moment in every pass, so no pass can settle it onto the capacity: under a given head
// deflection the hinge below softens pass after pass, under a given shear the head runs off
// to the deflection limit.
std::optional<Node_Excess> fn_Given_Head_Moment_Beyond_Capacity() {
    return fn_Given_Head_Moment_Above(1.0 + k_MomentCapacityMargin);
}

// Keeps in kept the candidate moment when it is the larger fraction of its capacity (both
// capacities above 0).
void Keep_Larger_Share(Node_Excess& kept, const std::optional<Node_Excess>& candidate) {
    if (candidate && (kept.node == 0 || std::fabs(candidate->value) * kept.limit >
                                            std::fabs(kept.value) * candidate->limit))
        kept = *candidate;
}

// Keeps in kept the slope candidate when it lies beyond the slope limit and above the slope
// kept by more than rounding: of two slopes equal but for rounding (a head's central slope
// and its first segment's under no head moment), the first judged stays.
void Keep_Larger_Slope(Node_Excess& kept, const Node_Excess& candidate) {
    if (std::fabs(candidate.value) > k_LargestSlope * (1.0 + k_SlopeRounding) &&
        (kept.node == 0 || std::fabs(candidate.value) > std::fabs(kept.value) * (1.0 + k_SlopeRounding)))
        kept = candidate;
}

// The buckling load of the difference equations with the stiffness, soil moduli and head
// condition of the solution, which is past it under its own thrust: bisected between no
// thrust and that thrust to k_BucklingLoadPrecision of it; 0 where the pile is past it
// under every thrust down to the rounding of its own (nothing holds it). (lb; kN)
double fn_Buckling_Load() {
    const double thrust = Solver_State.Q_Axial;
    const double rounding = std::numeric_limits<double>::epsilon() * thrust;
    double stable = 0.0, buckled = thrust;
    while (buckled - stable > std::max(k_BucklingLoadPrecision * buckled, rounding)) {
        const double mid = 0.5 * (stable + buckled);
        (fn_Pile_Buckled(Pile_Nodes, Solver_State, mid) ? buckled : stable) = mid;
    }
    return stable > 0.0 ? 0.5 * (stable + buckled) : 0.0;
}

// The node whose bending stiffness cycles, of the largest moment against its section's
// capacity in the passes since the cycle was found: over a cycle the moment that sets a
// node's stiffness and the one the stiffness gives turn in turn.
Node_Excess g_CyclingNearestCapacity;

// Keeps the cycling node whose moment of the last pass, from its node results, lies nearest
// or furthest beyond its section's capacity.
void Keep_Cycling_Node_Nearest_Capacity() {
    const double p = Case_Table_Thrust();
    for (int j = 1; j <= Pile_Nodes.n_Nodes; ++j)
        if (Stiffness_Cycles_At(j))
            Keep_Larger_Share(g_CyclingNearestCapacity, fn_Moment_Above(j, Pile_Nodes.Node_Moment(j), p, 0.0));
}

// The node whose bending stiffness cycles and whose moment, in a pass since the cycle was
// found or at the deflections of the last, has reached its section's capacity (within
// k_CapacityReached), by the largest fraction of it; node 0 for none.
Node_Excess fn_Cycling_Stiffness_At_Capacity() {
    for (int j = 1; j <= Pile_Nodes.n_Nodes; ++j)
        if (Stiffness_Cycles_At(j)) Compute_Node_Results(j);
    Keep_Cycling_Node_Nearest_Capacity();
    const Node_Excess& e = g_CyclingNearestCapacity;
    return e.node > 0 && std::fabs(e.value) >= e.limit * (1.0 - k_CapacityReached) ? e : Node_Excess{};
}

// A node whose secant bending stiffness has fallen below this share of its initial stiffness
// is a hinge whose moment has reached its section's capacity.
constexpr double k_HingeStiffnessShare = 1e-4;

// The hinge of a solution that cannot be balanced: of the nodes with a moment capacity, the
// one whose bending stiffness has fallen furthest below k_HingeStiffnessShare of its initial
// stiffness (ties keep the upper node; node 2 with the head node's stiffness is the head's
// hinge), with the moment the loads put there and its capacity, where that moment has
// reached the capacity (within k_CapacityReached); node 0 for none.
Node_Excess fn_Unbalanced_Hinge() {
    const Pile_Nodes_Data& nd = Pile_Nodes;
    const double p = Case_Table_Thrust();
    int hinge = 0;
    double least = k_HingeStiffnessShare;
    for (int j = 1; j <= nd.n_Nodes; ++j) {
        const double share = nd.EI_Node(j) / nd.EI_Initial_Node(j);
        if (share < least && fn_Node_Moment_Capacity(j, p)) {
            least = share;
            hinge = j;
        }
    }
    if (hinge == 0) return {};
    if (hinge == 2 && fn_Node2_Takes_Head_Stiffness()) hinge = 1;
    const Node_Excess e{hinge, fn_Moment_From_Loads(hinge), *fn_Node_Moment_Capacity(hinge, p), false};
    return std::fabs(e.value) >= e.limit * (1.0 - k_CapacityReached) ? e : Node_Excess{};
}

// The node results of a converged solution against what a pile can carry: the node whose
// moment exceeds its capacity by the largest fraction, beyond the margin, is the
// moment-capacity outcome; else a thrust above the pile's buckling load is the buckled
// outcome; else the node or segment of the largest slope beyond the slope limit (a
// segment's slope is the chord between its two nodes) is the slope-limit outcome; else the
// solution stands.
Case_Outcome Judge_Converged_Nodes(int iterations) {
    const Pile_Nodes_Data& nd = Pile_Nodes;
    const double p = Case_Table_Thrust();
    Node_Excess moment{}, slope{};
    for (int j = 1; j <= nd.n_Nodes; ++j) {
        Compute_Node_Results(j);
        Keep_Larger_Share(moment, fn_Moment_Beyond_Capacity(j, p));
        Keep_Larger_Slope(slope, {j, Load_Case_Results.Cur_Slope, k_LargestSlope, false});
        if (j < nd.n_Nodes)
            Keep_Larger_Slope(slope, {j, (nd.y_Node(j + 1) - nd.y_Node(j)) / nd.h_NodeSpacing, k_LargestSlope, true});
    }
    if (moment.node > 0) return {Iteration_Result::Moment_Capacity, iterations, moment};
    // A secant stiffness is never below the tangent one: a pile past its buckling load with
    // the secant stiffness and moduli of its solution is past it.
    if (Solver_State.b_PassBuckled)
        return {Iteration_Result::Buckled, iterations, {}, {0.0, Iteration_Result::Converged, fn_Buckling_Load()}};
    if (slope.node > 0) return {Iteration_Result::Slope_Limit, iterations, slope};
    return {Iteration_Result::Converged, iterations};
}

// How the next secant values are taken.
enum class Secant_Update {
    Plain,    // as the curves and tables give them
    Averaged  // averaged at the nodes that cycle, once a cycle is found
};

// New secant soil moduli from the criteria, with section tables new bending stiffness of the
// nodes, and the tip shear of the tip-shear curve, for the deflections of the last pass,
// averaged where they cycle once a cycle is found unless plain ones are asked for; false
// when a stop code was set.
bool Next_Secant_Values(Secant_Update update = Secant_Update::Averaged) {
    const bool average = update == Secant_Update::Averaged && Cycle_Found();
    if (average) Hold_Used_Secant_Values();
    Compute_PY_Curves(k_IterationPyPass);
    if (Stopped()) return false;
    if (Uses_Section_Tables()) Update_Node_EI_For_Case_Thrust();
    if (Stopped()) return false;
    Solver_State.V_TipShear = fn_Tip_Shear(Pile_Nodes.y_Node(Pile_Nodes.n_Nodes));
    if (average) Average_Cycling_Secant_Values();
    // the moments from which the tables took the stiffness, as computed for them
    if (Cycle_Found() && Uses_Section_Tables()) Keep_Cycling_Node_Nearest_Capacity();
    return true;
}

// The state of a converged pass of an averaged iteration, held while a plain pass checks it.
struct Held_Pass {
    Pile_Nodes_Data nodes;
    Solver_State_Data state;
    int iteration;  // 0: no pass held
};
Held_Pass g_Held;

// The smallest largest change of deflection of the case's iterations from which it may
// converge, with that of pass it: an earlier pass, however small its change, cannot end it.
void Fold_Into_Smallest_Change(int it) {
    Solver_State_Data& s = Solver_State;
    if (it > k_PassesBeforeConvergence) s.dy_MaxChangeMin = std::min(s.dy_MaxChangeMin, s.dy_MaxChange);
}

// The plain pass just solved changed the deflections of the converged pass refused, which it
// checked, by more than the tolerance.
void Record_Refusal(int refused) {
    Solver_State_Data& s = Solver_State;
    const double dy = std::fabs(s.dy_MaxChange);
    s.dy_RefusalMax = s.i_RefusedPass == 0 ? dy : std::max(s.dy_RefusalMax, dy);
    s.i_RefusedPass = refused;
}

}  // namespace

// Above the capacity itself: a moment within the margin passes the check before the first
// pass, yet the head carries it in every pass.
std::optional<Node_Excess> fn_Given_Head_Moment_Above_Capacity() { return fn_Given_Head_Moment_Above(1.0); }

// Each node's section's tables at the case's axial load.
void Update_Node_EI_For_Case_Thrust() { Update_Node_EI(Case_Table_Thrust()); }

Head_Condition Case_Head_Condition(int c) {
    if (LRFD_Run()) return {k_HeadShearMoment, LRFD_Combinations.ComboH(c), LRFD_Combinations.ComboM(c)};
    return {Load_Cases.i_LoadType(c), Load_Cases.LoadCond1(c), Load_Cases.LoadCond2(c)};
}

double Case_Thrust(int c) { return LRFD_Run() ? LRFD_Combinations.ComboP(c) : Load_Cases.LoadAxial(c); }

// The head values that the condition type uses: 1 V, M; 2 V, S; 3 V, Kr; 4 y, M; 5 y, S.
void Set_Head_Condition(const Head_Condition& head, double thrust) {
    Solver_State_Data& s = Solver_State;
    s.V_TipShear = 0.0;  // that of the tip at rest, for the first pass; the later ones take the curve's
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
    Pile_Nodes.d2y_Node.Fill(0.0);
    Solver_State.y_Imaginary1 = 0.0;
    Solver_State.s_HeadChord = 0.0;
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
// it changes them more, so a pass that converges at the iteration limit is checked too. A
// refused pass counts in no smallest change of the iterations. A given head moment beyond the
// head's capacity is refused once the checks of the set-up and the first p-y pass have run.
Case_Outcome Iterate_Pile_Solution(const Iteration_Rules& rules) {
    Solver_State_Data& s = Solver_State;
    const bool starts = rules.first_iteration == 1;
    if (starts) {
        Start_Cycle_Watch();
        g_CyclingNearestCapacity = {};
        s.dy_MaxChangeMin = std::numeric_limits<double>::infinity();
        s.i_BuckledPass = 0;
    }
    if (rules.first_py_pass) {
        Compute_PY_Curves(k_FirstPyPass);
        if (Stopped()) return {Iteration_Result::Stopped, 0};
    }
    if (starts) {
        if (const std::optional<Node_Excess> given = fn_Given_Head_Moment_Beyond_Capacity())
            return {Iteration_Result::Moment_Capacity, 0, *given};
    }
    const int limit = Run_Options.IterationsLimit;
    const double tolerance = Run_Options.ConvergenceTolerance;
    Held_Pass& held = g_Held;
    held.iteration = 0;
    for (int it = rules.first_iteration; it <= limit || held.iteration > 0; ++it) {
        Clear_Case_Maxima();
        const Solve_Result solved = Solve_Pile_FD_Equations(it);
        if (solved.outcome == Solve_Outcome::Small_Pivot) return {Iteration_Result::Solve_Failed, it, {}, {}, solved.failure};
        if (it > 1 && s.b_PassBuckled) s.i_BuckledPass = it;
        if (Deflection_Not_A_Number() || std::isnan(s.dy_MaxChange)) return {Iteration_Result::Not_A_Number, it};
        if (solved.outcome == Solve_Outcome::Out_Of_Balance) {
            const Case_Outcome hinge = Unbalanced_Outcome(it);
            if (hinge.result == Iteration_Result::Moment_Capacity) return hinge;
        }
        s.b_RefusedByLastPass = held.iteration > 0;
        if (s.b_RefusedByLastPass) {
            if (std::fabs(s.dy_MaxChange) <= tolerance) {
                Pile_Nodes = held.nodes;
                Solver_State = held.state;
                return {Iteration_Result::Converged, held.iteration};
            }
            Record_Refusal(held.iteration);
            held.iteration = 0;
        }
        if (it > limit) {
            Fold_Into_Smallest_Change(it);
            break;
        }
        if (rules.log_case > 0) Log_Iteration(rules.log_case, it);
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
        if (held.iteration == 0) Fold_Into_Smallest_Change(it);
        if (!Next_Secant_Values(held.iteration > 0 ? Secant_Update::Plain : Secant_Update::Averaged))
            return {Iteration_Result::Stopped, it};
    }
    return {Iteration_Result::Iteration_Limit, std::max(limit, 0)};
}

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
        if (unsettled && outcome.result != Iteration_Result::Converged) return *unsettled;
        if (outcome.result == Iteration_Result::Iteration_Limit && Cycle_Found() && What_Cycled().stiffness)
            return {outcome.result, outcome.iterations, fn_Cycling_Stiffness_At_Capacity()};
        if (outcome.result != Iteration_Result::Converged) return outcome;
        if (Head_At_Deflection_Limit())
            return unsettled.value_or(Case_Outcome{Iteration_Result::Deflection_Limit, outcome.iterations});
        const Case_Outcome judged = Judge_Converged_Nodes(outcome.iterations);
        if (judged.result != Iteration_Result::Moment_Capacity || outcome.iterations >= Run_Options.IterationsLimit)
            return judged;
        unsettled = judged;
        // Node 2 beyond its own capacity with the head node's stiffness: the head rule's
        // artefact, not the section's; it takes its own stiffness from here on.
        if (fn_Node2_Takes_Head_Stiffness() && fn_Moment_Beyond_Capacity(2, Case_Table_Thrust()))
            Solver_State.b_Node2OwnStiffness = true;
        if (!Next_Secant_Values()) return {Iteration_Result::Stopped, outcome.iterations};
        rules = {false, k_PassesBeforeDeflectionLimit, log_case, outcome.iterations + 1};
    }
}

Case_Outcome Iterate_Case_To_Convergence(int c) {
    const Case_Outcome own = Iterate_To_Accepted_Solution(c);
    if (own.result != Iteration_Result::Converged) return own;
    const Case_Outcome judged = Judged_Under_Notional_Shear() ? Judge_Under_Notional_Shear(c, own) : own;
    if (judged.result != Iteration_Result::Converged || fn_Solution_Balanced()) return judged;
    return Unbalanced_Outcome(judged.iterations);
}

// The balance of the moments about node j of the part below it: M(j) + Q (y(j) - y(n)) +
// the moments of the soil reactions less the distributed loads (half a spacing at each end)
// and of the tip shear = 0.
double fn_Moment_From_Loads(int j) {
    const Pile_Nodes_Data& nd = Pile_Nodes;
    const Solver_State_Data& s = Solver_State;
    if (j == 1 && (s.i_Type_BC == k_HeadShearMoment || s.i_Type_BC == k_HeadDeflectionMoment)) return s.M_Head;
    const int n = nd.n_Nodes;
    const double h = nd.h_NodeSpacing, x = nd.X_Node(j);
    double moment = s.Q_Axial * (nd.y_Node(j) - nd.y_Node(n)) + s.V_TipShear * (nd.X_Node(n) - x);
    for (int i = j; i <= n; ++i) {
        const double width = i == j || i == n ? 0.5 * h : h;
        moment += (nd.Es_Node(i) * nd.y_Node(i) - nd.q_DistLoad_Node(i)) * width * (nd.X_Node(i) - x);
    }
    return -moment;
}

Case_Outcome Unbalanced_Outcome(int it) {
    const Node_Excess hinge = fn_Unbalanced_Hinge();
    if (hinge.node > 0) return {Iteration_Result::Moment_Capacity, it, hinge};
    return {Iteration_Result::Out_Of_Balance, it};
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
