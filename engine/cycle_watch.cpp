// The watch of a solution's iteration for a cycle, and the averaging of the secant values
// of the nodes that cycle and of a tip shear that cycles.

#include "engine/cycle_watch.h"

#include <algorithm>
#include <cmath>

#include "engine/fixed_array.h"
#include "engine/pile_nodes.h"
#include "engine/run_options.h"
#include "engine/solver_state.h"

namespace quarn {

namespace {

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
    bool values_before;                               // es_before, ei_before and tip_before are held
    Arr1<bool, k_MaxNodes> es_cycles, ei_cycles;      // nodes whose modulus or stiffness cycles
    double tip_used, tip_before;                      // tip shear the last pass and the one before used (lb; kN)
    bool tip_cycles;                                  // the tip shear cycles
    double share;                                     // share of the new value in an averaged one
    double dy_averaged;                               // largest change of the last averaged pass (0: none yet)
};
Cycle_Watch g_Cycle;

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

// A value cycles once its new value a turns back from the one it used (the change opposes
// the change before it); from then on it takes the share of its new value, the rest from the
// one it used.
void Average_If_Cycling(double& a, double used, double before, bool& cycles) {
    if ((a - used) * (used - before) < 0.0) cycles = true;
    if (cycles) a = used + g_Cycle.share * (a - used);
}

// The new values a of the nodes averaged where they cycle.
void Average_Where_Cycling(Arr1<double, k_MaxNodes>& a, const Arr1<double, k_MaxNodes>& used,
                           Arr1<double, k_MaxNodes>& before, Arr1<bool, k_MaxNodes>& cycles) {
    if (g_Cycle.values_before)
        for (int j = 1; j <= Pile_Nodes.n_Nodes; ++j) Average_If_Cycling(a(j), used(j), before(j), cycles(j));
    before = used;
}

// Any of the solution's nodes is marked in cycles.
bool Any_Node(const Arr1<bool, k_MaxNodes>& cycles) {
    for (int j = 1; j <= Pile_Nodes.n_Nodes; ++j)
        if (cycles(j)) return true;
    return false;
}

}  // namespace

void Start_Cycle_Watch() {
    Cycle_Watch& w = g_Cycle;
    w.passes_held = 0;
    w.newest = 0;
    w.period = 0;
    w.repeats = 0;
    w.values_before = false;
    w.es_cycles.Fill(false);
    w.ei_cycles.Fill(false);
    w.tip_cycles = false;
    w.share = k_FirstShare;
    w.dy_averaged = 0.0;
    Solver_State.i_CyclePass = 0;
    Solver_State.i_CyclePeriod = 0;
    Solver_State.i_RefusedPass = 0;
    Solver_State.dy_RefusalMax = 0.0;
    Solver_State.b_RefusedByLastPass = false;
}

bool Cycle_Found() { return Solver_State.i_CyclePass > 0; }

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

void Hold_Used_Secant_Values() {
    g_Cycle.es_used = Pile_Nodes.Es_Node;
    g_Cycle.ei_used = Pile_Nodes.EI_Node;
    g_Cycle.tip_used = Solver_State.V_TipShear;
}

void Average_Cycling_Secant_Values() {
    Cycle_Watch& w = g_Cycle;
    const double dy = std::fabs(Solver_State.dy_MaxChange);
    if (w.dy_averaged > 0.0 && dy >= w.dy_averaged) w.share *= 0.5;
    w.dy_averaged = dy;
    Average_Where_Cycling(Pile_Nodes.Es_Node, w.es_used, w.es_before, w.es_cycles);
    Average_Where_Cycling(Pile_Nodes.EI_Node, w.ei_used, w.ei_before, w.ei_cycles);
    if (w.values_before) Average_If_Cycling(Solver_State.V_TipShear, w.tip_used, w.tip_before, w.tip_cycles);
    w.tip_before = w.tip_used;
    w.values_before = true;
}

Cycled_Values What_Cycled() {
    return {Any_Node(g_Cycle.es_cycles), Any_Node(g_Cycle.ei_cycles), g_Cycle.tip_cycles};
}

bool Stiffness_Cycles_At(int j) { return g_Cycle.ei_cycles(j); }

}  // namespace quarn
