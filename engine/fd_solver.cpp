// Finite-difference solution of the pile: elimination from the tip up, closure at the
// head by the head condition, back substitution down the pile.

#include "fd_solver.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "capacities.h"
#include "errors_warnings.h"
#include "message_blocks.h"
#include "node_services.h"
#include "pile_nodes.h"
#include "pile_sections.h"
#include "run_options.h"
#include "soil_movement.h"
#include "solver_state.h"
#include "text_format.h"
#include "tip_shear_curve.h"

namespace quarn {

namespace {

constexpr double k_SmallestPivot = 1e-50;  // a head-system pivot below this fails the solution

// Work storage of a pass: the recursion y(j) = G(j) + B(j) y(j-1) - A(j) y(j-2) of every
// node, and the head system. G carries the lateral load and the tip shear together: both
// follow the same recursion and only their sum is ever used.
struct FD_Work {
    Arr1<double, k_MaxNodes> A;
    Arr1<double, k_MaxNodes> B;
    Arr1<double, k_MaxNodes> G;
    Head_Matrix head_a;
    Head_Vector head_b;
    Head_Vector head_x;  // kept from pass to pass: the failure dump shows the previous solution
    int pivot_row;       // row of the small pivot that failed the last head system; 0 when solved
};
FD_Work g_Work;

// Constants of one pass.
struct Pass_Terms {
    const Pile_Nodes_Data& nd;  // the node arrays
    int n;       // number of nodes
    double h;    // node spacing (in; m)
    double h3;   // h^3
    double h4;   // h^4
    double qh2;  // Q h^2 (lb-in^2; kN-m^2)
};

// The constants of a pass over nodes under axial load q (lb; kN).
Pass_Terms Terms_Of(const Pile_Nodes_Data& nodes, double q) {
    const double h = nodes.h_NodeSpacing;
    return {nodes, nodes.n_Nodes, h, h * h * h, h * h * h * h, q * h * h};
}

// Stiffness of node j; above the head the head's own.
double R(const Pass_Terms& t, int j) { return t.nd.EI_Node(std::max(j, 1)); }

// Turns the node rows into the recursion, from the tip up. Row j is
// M(j-1) - 2 M(j) + M(j+1) + Q h^2 (y(j-1) - 2 y(j) + y(j+1)) + k h^4 y(j) = w h^4, with
// M(j) h^2 = R(j) (y(j-1) - 2 y(j) + y(j+1)) each node's own. The tip row eliminates the two
// imaginary nodes below the tip through zero moment, y(n+1) = 2 y(n) - y(n-1), and the tip
// shear, M(n+1) - M(n-1) + Q h^2 (y(n+1) - y(n-1)) = 2 V_T h^3: what is left of it is
// 2 M(n-1) - 2 Q h^2 (y(n) - y(n-1)) + k h^4 y(n) = w h^4 - 2 V_T h^3, whose only stiffness
// is that of node n - 1 (the tip's own carries no moment).
void Eliminate_From_Tip(double tip_shear, const Pass_Terms& t) {
    const Pile_Nodes_Data& nd = t.nd;
    FD_Work& w = g_Work;
    const int n = t.n;
    auto kh4 = [&](int j) { return nd.Es_Node(j) * t.h4; };
    auto wh4 = [&](int j) { return nd.q_DistLoad_Node(j) * t.h4; };

    const double s = 2.0 * R(t, n - 1);
    double d = s - 2.0 * t.qh2 + kh4(n);
    w.A(n) = s / d;
    w.B(n) = 2.0 * (s - t.qh2) / d;
    w.G(n) = (wh4(n) - 2.0 * tip_shear * t.h3) / d;

    const double e = 2.0 * R(t, n - 1) - t.qh2;
    d = R(t, n - 2) + 4.0 * R(t, n - 1) + kh4(n - 1) - 2.0 * t.qh2 - w.B(n) * e;
    w.A(n - 1) = R(t, n - 2) / d;
    w.B(n - 1) = (2.0 * R(t, n - 2) + (1.0 - w.A(n)) * e) / d;
    w.G(n - 1) = (wh4(n - 1) + w.G(n) * e) / d;

    for (int j = n - 2; j >= 1; --j) {
        const double r_up = R(t, j - 1), r = R(t, j), r_down = R(t, j + 1);
        const double two_less_b2 = 2.0 - w.B(j + 2);
        const double wt = 2.0 * r + two_less_b2 * r_down - t.qh2;
        d = (2.0 * r - t.qh2) * (2.0 - w.B(j + 1)) + kh4(j) + r_up +
            (1.0 - w.A(j + 2) - w.B(j + 1) * two_less_b2) * r_down;
        w.A(j) = r_up / d;
        w.B(j) = (2.0 * (r + r_up) - t.qh2 - wt * w.A(j + 1)) / d;  // = [2(R(j) + R(j-1)) - (1 - A(j+1)) Qh^2
                                                                       //   - (2R(j) + (2 - B(j+2)) R(j+1)) A(j+1)] / D
        w.G(j) = (wh4(j) + w.G(j + 1) * wt - w.G(j + 2) * r_down) / d;
    }
}

// Deflections of the head nodes found by the closure: y(2), y(1), y(0), y(-1).
struct Head_Deflections {
    double y2, y1, y0, ym1;
};

// Head of types 1 to 3: head shear, recursions of nodes 3, 2 and 1, and the moment,
// slope or rotational restraint, in x = (y(3), y(2), y(1), y(0), y(-1)). The shear row is
// M(2) - M(0) + Q h^2 (y(2) - y(0)) = 2 V h^3 with each node's own stiffness (node 0 that of
// the head), divided by R(1): with rho = R(2) / R(1),
// rho y(3) - (2 rho - Q h^2 / R(1)) y(2) + (rho - 1) y(1) + (2 - Q h^2 / R(1)) y(0) - y(-1).
bool Close_Head_By_Shear(const Solver_State_Data& s, const Pass_Terms& t, Head_Deflections& hd) {
    FD_Work& w = g_Work;
    Head_Matrix& a = w.head_a;
    Head_Vector& b = w.head_b;
    const double r1 = R(t, 1);
    const double rho = R(t, 2) / r1;
    const double c = 2.0 - t.qh2 / r1;
    a.Fill(0.0);
    a(1, 1) = rho; a(1, 2) = -(2.0 * rho - t.qh2 / r1); a(1, 3) = rho - 1.0; a(1, 4) = c; a(1, 5) = -1.0;
    b(1) = 2.0 * s.V_Head * t.h3 / r1;
    a(2, 1) = 1.0; a(2, 2) = -w.B(3); a(2, 3) = w.A(3);
    b(2) = w.G(3);
    a(3, 2) = 1.0; a(3, 3) = -w.B(2); a(3, 4) = w.A(2);
    b(3) = w.G(2);
    if (s.i_Type_BC == k_HeadShearMoment) {
        a(4, 2) = 1.0; a(4, 3) = -2.0; a(4, 4) = 1.0;
        b(4) = s.M_Head * t.h * t.h / r1;
    } else if (s.i_Type_BC == k_HeadShearSlope) {
        a(4, 2) = 1.0; a(4, 4) = -1.0;
        b(4) = 2.0 * t.h * s.S_Head;
    } else {
        const double d = t.h * s.Kr_Head / (2.0 * r1);  // M = Kr x slope
        a(4, 2) = 1.0 - d; a(4, 3) = -2.0; a(4, 4) = 1.0 + d;
        b(4) = 0.0;
    }
    a(5, 3) = 1.0; a(5, 4) = -w.B(1); a(5, 5) = w.A(1);
    b(5) = w.G(1);
    w.pivot_row = Gauss_Solver(a, b, w.head_x, k_HeadSystemOrder);
    if (w.pivot_row != 0) return false;
    hd = {w.head_x(2), w.head_x(3), w.head_x(4), w.head_x(5)};
    return true;
}

// Head of type 4: moment, given deflection, recursions of nodes 2 and 1, in
// x = (y(2), y(1), y(0), y(-1)).
bool Close_Head_By_Deflection_And_Moment(const Solver_State_Data& s, const Pass_Terms& t, Head_Deflections& hd) {
    FD_Work& w = g_Work;
    Head_Matrix& a = w.head_a;
    Head_Vector& b = w.head_b;
    a.Fill(0.0);
    b.Fill(0.0);
    a(1, 1) = 1.0; a(1, 2) = -2.0; a(1, 3) = 1.0;
    b(1) = s.M_Head * t.h * t.h / R(t, 1);
    a(2, 2) = 1.0;
    b(2) = s.Y_Head;
    a(3, 1) = 1.0; a(3, 2) = -w.B(2); a(3, 3) = w.A(2);
    b(3) = w.G(2);
    a(4, 2) = 1.0; a(4, 3) = -w.B(1); a(4, 4) = w.A(1);
    b(4) = w.G(1);
    w.pivot_row = Gauss_Solver(a, b, w.head_x, k_HeadSystemOrder - 1);
    if (w.pivot_row != 0) return false;
    hd = {w.head_x(1), w.head_x(2), w.head_x(3), w.head_x(4)};
    return true;
}

// Head of type 5, solved directly: the given deflection is measured from the soil
// movement at the head; y(0) = y(2) - 2 h S.
Head_Deflections Close_Head_By_Deflection_And_Slope(const Solver_State_Data& s, const Pass_Terms& t) {
    const FD_Work& w = g_Work;
    const double two_hs = 2.0 * t.h * s.S_Head;
    Head_Deflections hd;
    hd.y1 = s.Y_Head + Soil_Movement.y_SoilMovement(1);
    hd.y2 = (w.G(2) + w.B(2) * hd.y1 + w.A(2) * two_hs) / (1.0 + w.A(2));
    hd.y0 = hd.y2 - two_hs;
    hd.ym1 = (w.G(1) - hd.y1 + w.B(1) * hd.y0) / w.A(1);
    return hd;
}

// Closes the head by the case's condition type; false when the head system failed.
// A type outside 1 to 5 leaves the head deflections as they were.
bool Close_Head(const Solver_State_Data& s, const Pass_Terms& t, Head_Deflections& hd) {
    switch (s.i_Type_BC) {
        case k_HeadShearMoment:
        case k_HeadShearSlope:
        case k_HeadShearRestraint:
            return Close_Head_By_Shear(s, t, hd);
        case k_HeadDeflectionMoment:
            return Close_Head_By_Deflection_And_Moment(s, t, hd);
        case k_HeadDeflectionSlope:
            hd = Close_Head_By_Deflection_And_Slope(s, t);
            return true;
        default:
            return true;
    }
}

// The largest change of deflection of a solution and its node.
struct Largest_Change {
    double dy;
    int node;
};

// New deflections y(1..n) down the pile from the head deflections, and y(n + 1), the
// imaginary node below the tip, from zero moment there; returns the largest change from
// what y held before (a change at the head is reported at node 2; ties keep the upper node).
Largest_Change Back_Substitute(const Pass_Terms& t, const Head_Deflections& hd, Arr1<double, k_MaxNodes>& y) {
    const FD_Work& w = g_Work;
    Largest_Change largest{std::max(std::fabs(y(1) - hd.y1), std::fabs(y(2) - hd.y2)), 2};
    y(1) = hd.y1;
    y(2) = hd.y2;
    for (int j = 3; j <= t.n; ++j) {
        const double next = w.G(j) + w.B(j) * y(j - 1) - w.A(j) * y(j - 2);
        const double change = std::fabs(y(j) - next);
        if (change > largest.dy) largest = {change, j};
        y(j) = next;
    }
    y(t.n + 1) = 2.0 * y(t.n) - y(t.n - 1);
    return largest;
}

// Elimination from the tip, head closure from the previous head deflections y(1), y(2) and
// the two nodes above the head, then back substitution over the previous deflections y:
// the new ones in y and above1, above2, with their largest change. A failed head system
// changes nothing.
bool Solve_Over(const Pile_Nodes_Data& nodes, const Solver_State_Data& head, Arr1<double, k_MaxNodes>& y,
                double& above1, double& above2, Largest_Change& largest) {
    const Pass_Terms t = Terms_Of(nodes, head.Q_Axial);
    Eliminate_From_Tip(head.V_TipShear, t);
    Head_Deflections hd{y(2), y(1), above1, above2};
    if (!Close_Head(head, t, hd)) return false;
    largest = Back_Substitute(t, hd, y);
    above1 = hd.y0;
    above2 = hd.ym1;
    return true;
}

// The pile's homogeneous difference system as the symmetric band of its energy: entry
// (j, o) is the coefficient of y(j + o), o = -2 to 2, in the row of node j; the unknowns are
// y(first) to y(n), and the entries of the rows before y(first) are 0.
struct Band_System {
    Arr2<double, k_MaxNodes, 5, 1, -2> a;
    int first;  // 1; 2 under a given head deflection, whose y(1) is fixed
    int n;
};
Band_System g_Band;

// Adds weight x c(p) x c(r) to the band for every pair of nodes p, r of count nodes from
// node: the energy term weight x (sum of c(i) y(node + i))^2 of a difference of the nodes.
// A fixed head deflection is no unknown and takes no entry.
void Add_Square(int node, const double* c, int count, double weight) {
    Band_System& b = g_Band;
    for (int p = 0; p < count; ++p)
        for (int r = 0; r < count; ++r)
            if (node + p >= b.first && node + r >= b.first) b.a(node + p, r - p) += weight * c[p] * c[r];
}

// The share of twice the head node's stiffness that holds the head's first segment against
// turning: none under a given head moment (types 1, 4), all of it under a given slope (types
// 2, 5), and d / (1 + d) under the rotational restraint, d = h Kr / (2 R(1)).
double Head_Turn_Share(const Solver_State_Data& s, const Pass_Terms& t) {
    switch (s.i_Type_BC) {
        case k_HeadShearSlope:
        case k_HeadDeflectionSlope: return 1.0;
        case k_HeadShearRestraint: {
            const double d = t.h * s.Kr_Head / (2.0 * R(t, 1));
            return d / (1.0 + d);
        }
        default: return 0.0;
    }
}

// The energy of the difference equations, in their units (R h^-3 y^2): the bending of
// every node whose moment is not given, R(m) (y(m-1) - 2 y(m) + y(m+1))^2, m = 2 to n - 1,
// and at the head under a given or restrained slope 2 R(1) share (y(2) - y(1))^2; the soil,
// k h^4 y^2 at each node, half at the tip and at a free head; less the axial load's work,
// Q h^2 (y(j+1) - y(j))^2 along each segment. These are the solver's own rows, those of
// the head and the tip halved, with the imaginary nodes eliminated by the head condition
// and by zero moment and shear at the tip.
void Build_Band_System(const Solver_State_Data& s, const Pass_Terms& t) {
    Band_System& b = g_Band;
    const bool head_fixed = s.i_Type_BC == k_HeadDeflectionMoment || s.i_Type_BC == k_HeadDeflectionSlope;
    b.first = head_fixed ? 2 : 1;
    b.n = t.n;
    for (int j = b.first; j <= b.n; ++j)
        for (int o = -2; o <= 2; ++o) b.a(j, o) = 0.0;
    constexpr double curvature[3] = {1.0, -2.0, 1.0};
    constexpr double chord[2] = {-1.0, 1.0};
    for (int m = 2; m < b.n; ++m) Add_Square(m - 1, curvature, 3, R(t, m));
    Add_Square(1, chord, 2, 2.0 * R(t, 1) * Head_Turn_Share(s, t));
    for (int j = b.first; j <= b.n; ++j) {
        const bool end = j == b.n || j == 1;
        b.a(j, 0) += t.nd.Es_Node(j) * t.h4 * (end ? 0.5 : 1.0);
    }
    for (int j = 1; j < b.n; ++j) Add_Square(j, chord, 2, -t.qh2);
}

// Factors the symmetric band system as L D L^T and counts its negative pivots: by the law
// of inertia, the number of its negative eigenvalues. Row j needs only the pivots of the two
// rows above it and the factor of the row above on the one above that.
int Negative_Pivots() {
    const Band_System& b = g_Band;
    int negative = 0;
    double d1 = 1.0, d2 = 1.0;  // pivots of rows j - 1 and j - 2 (none above the first: no entry reads them)
    double l1_above = 0.0;      // factor of row j - 1 on row j - 2
    for (int j = b.first; j <= b.n; ++j) {
        const double l2 = b.a(j, -2) / d2;
        const double l1 = (b.a(j, -1) - l2 * l1_above * d2) / d1;
        double d = b.a(j, 0) - l1 * l1 * d1 - l2 * l2 * d2;
        if (d < 0.0) ++negative;
        if (d == 0.0) d = std::numeric_limits<double>::min();
        d2 = d1;
        d1 = d;
        l1_above = l1;
    }
    return negative;
}

// One line of a vector dump: name{i} = value.
std::string Dump_Line(const char* name, int i, double v, Decimal_Mark mark) {
    return std::string(name) + "{" + Fmt_I0(i) + "} = " + Fmt_ES(v, 12, 4, mark);
}

// The k_Run_SmallPivot block for pivot k of one channel, with the whole head storage.
void Write_Small_Pivot_Block(Channel ch, const char* problem, int k, const Head_Matrix& a, const Head_Vector& b,
                             const Head_Vector& x) {
    const Decimal_Mark mark = Channel_Mark(ch);
    std::vector<std::string> lines = {"", "", "**** Runtime Error No. 11 ****", "", problem,
                                      "          Node number = " + Fmt_I0(k),
                                      "          Pivot value = " + Fmt_ES(a(k, k), 12, 5, mark), "",
                                      "Solution: This error usually occurs when a lateral bearing capacity failure occurs. ",
                                      "          Reduce the load on the pile and repeat the analysis.",
                                      "          You may also consider increasing pile diameter or pile length."};
    auto title = [&](const char* text) {
        lines.insert(lines.end(), {"", "", text, ""});
    };
    title("[A] matrix ");
    for (int i = 1; i <= k_HeadSystemOrder; ++i) {
        std::string line;
        for (int j = 1; j <= k_HeadSystemOrder; ++j)
            line += "A[" + Fmt_I0(i) + "," + Fmt_I0(j) + "] = " + Fmt_ES(a(i, j), 12, 4, mark) + Fmt_X(5);
        lines.push_back(line);
    }
    lines.push_back("");
    title("{b} vector ");
    for (int i = 1; i <= k_HeadSystemOrder; ++i) lines.push_back(Dump_Line("b", i, b(i), mark));
    lines.push_back("");
    title("{x} vector ");
    for (int i = 1; i <= k_HeadSystemOrder; ++i) lines.push_back(Dump_Line("x", i, x(i), mark));
    lines.push_back("");
    Write_Block(ch, lines);
}

}  // namespace

int fn_Buckling_Modes(const Pile_Nodes_Data& nodes, const Solver_State_Data& head, double q) {
    Build_Band_System(head, Terms_Of(nodes, q));
    return Negative_Pivots();
}

// A buckling mode of the energy: under no thrust it has none, but for a pile so weakly held
// that rounding swallows its support, and such a pile cannot carry a thrust either.
bool fn_Pile_Buckled(const Pile_Nodes_Data& nodes, const Solver_State_Data& head, double q) {
    return q > 0.0 && fn_Buckling_Modes(nodes, head, q) > 0;
}

// Linear on the curve's segments by the magnitude of yt (the first segment extended
// below the first point), constant beyond the last point.
double fn_Tip_Shear(double yt) {
    const Tip_Shear_Curve_Data& c = Tip_Shear_Curve;
    const int m = c.n_TipShearPts;
    if (!Run_Options.b_UseTipShear || m < 1) return 0.0;
    const double a = std::fabs(yt);
    double v;
    if (a > c.TipShearValue1(m)) {
        v = c.TipShearValue2(m);  // constant beyond the last point
    } else if (m == 1) {
        // One point: the curve runs straight from the origin to it.
        v = c.TipShearValue1(1) > 0.0 ? c.TipShearValue2(1) * a / c.TipShearValue1(1) : c.TipShearValue2(1);
    } else {
        int i = 2;  // segment i - 1 to i; below point 1 the first segment is extended
        while (i < m && a > c.TipShearValue1(i)) ++i;
        const double dx = c.TipShearValue1(i) - c.TipShearValue1(i - 1);
        v = dx == 0.0 ? c.TipShearValue2(i)
                      : c.TipShearValue2(i - 1) +
                            (a - c.TipShearValue1(i - 1)) * (c.TipShearValue2(i) - c.TipShearValue2(i - 1)) / dx;
    }
    return yt < 0.0 ? -v : v;
}

// Forward elimination row by row (rows with a zero in the pivot column skipped), then
// back substitution; only the pivots before the last are tested.
int Gauss_Solver(Head_Matrix& a, Head_Vector& b, Head_Vector& x, int n) {
    for (int k = 1; k < n; ++k) {
        if (std::fabs(a(k, k)) < k_SmallestPivot) return k;
        for (int i = k + 1; i <= n; ++i) {
            if (a(i, k) == 0.0) continue;
            const double f = a(i, k) / a(k, k);
            for (int j = k + 1; j <= n; ++j) a(i, j) -= f * a(k, j);
            b(i) -= f * b(k);
        }
    }
    x(n) = b(n) / a(n, n);
    for (int i = n - 1; i >= 1; --i) {
        double sum = b(i);
        for (int j = i + 1; j <= n; ++j) sum -= a(i, j) * x(j);
        x(i) = sum / a(i, i);
    }
    return 0;
}

void Stop_On_Small_Pivot(int k, const Head_Matrix& a, const Head_Vector& b, const Head_Vector& x) {
    Write_Small_Pivot_Block(Channel::Report, "Problem:  Solution failed due to small pivot value in Gauss solver.", k,
                            a, b, x);
    Write_Small_Pivot_Block(Channel::Messages, "Problem:  Solution failed due to small pivot value.", k, a, b, x);
    Stop_Run(Error_Kind::Runtime, k_Run_SmallPivot);
}

void Stop_On_Failed_Pass() {
    const FD_Work& w = g_Work;
    Stop_On_Small_Pivot(w.pivot_row, w.head_a, w.head_b, w.head_x);
}

Solve_Outcome Solve_Pile(const Pile_Nodes_Data& nodes, const Solver_State_Data& head, Pile_Deflections& y) {
    Largest_Change largest;
    return Solve_Over(nodes, head, y.y, y.y_above1, y.y_above2, largest) ? Solve_Outcome::Solved
                                                                           : Solve_Outcome::Small_Pivot;
}

bool fn_Node2_Takes_Head_Stiffness() {
    return !Solver_State.b_Node2OwnStiffness && !fn_Is_Elastic_Section(Pile_Sections.NodeSection(2));
}

// The head stiffness carried to node 2 (unless node 2 is in an elastic section or keeps its
// own), then the solution over the current deflections.
Solve_Outcome Solve_Pile_FD_Equations(int iteration) {
    Pile_Nodes_Data& nd = Pile_Nodes;
    Solver_State_Data& s = Solver_State;
    if (fn_Node2_Takes_Head_Stiffness()) nd.EI_Node(2) = nd.EI_Node(1);
    if (iteration == 1) s.dy_MaxChangePrev = 0.0;
    Largest_Change largest;
    if (!Solve_Over(nd, s, nd.y_Node, s.y_Imaginary1, s.y_Imaginary2, largest)) return Solve_Outcome::Small_Pivot;
    s.dy_MaxChange = largest.dy;
    s.i_dyMaxNode = largest.node;
    s.dy_MaxChangeDelta = std::fabs(largest.dy - s.dy_MaxChangePrev);
    s.dy_MaxChangePrev = largest.dy;
    return Solve_Outcome::Solved;
}

}  // namespace quarn
