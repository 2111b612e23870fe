// Finite-difference solution of the pile: elimination from the tip up, closure at the
// head by the head condition, substitution down the pile, and the solution's balance,
// refined while it gains; the buckling modes of the same elimination.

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
#include "unit_labels.h"

namespace quarn {

namespace {

constexpr double k_SmallestPivot = 1e-50;  // a head-system pivot below this fails the solution
constexpr double k_Epsilon = std::numeric_limits<double>::epsilon();

// A solution's balance, that of the forces on the pile and of their moments about the head.
// Each equation is allowed a share of the largest of its terms as they enter it or, where
// its terms are the small difference of larger ones, the resolution of those: about 4 of the
// 16 digits of double precision go to their difference. The head shear is the difference of
// the moments on either side of the head; the thrust's moment, that of the head and tip
// deflections. Refinement goes on beyond the target allowance while it gains; a solution
// still out of balance beyond the limit is out of balance.
constexpr double k_BalanceTarget = 1e-9;
constexpr double k_BalanceLimit = 1e-6;
constexpr double k_TermsResolution = 1e-12;
constexpr double k_RefinementGain = 0.5;  // a refinement that does not halve the excess has stopped gaining
// Refinements that each halve the excess cross the 16 digits of double precision in this many
// steps; more would only repeat rounding.
constexpr int k_MostRefinements = 53;

// One equation of a solution's balance: its imbalance, the largest of its terms, and the
// least imbalance that rounding leaves (lb; kN, or lb-in; kN-m).
struct Balance_Equation {
    double off;
    double scale;
    double floor;
};

// The balance of a solution: its head shear against the forces summed over the pile, and
// the moments about the head.
struct Solution_Balance {
    double head_shear;         // from the moments on either side of the head and the thrust (lb; kN)
    double carried;            // soil reactions less distributed loads over the nodes, plus the tip shear (lb; kN)
    Balance_Equation forces;   // the head shear against carried, and against a given head shear
    Balance_Equation moments;  // head moment, thrust, soil reactions, distributed loads and tip shear about the head
};

// The imbalance of e over its allowance, share of its largest term but not below the
// rounding floor: above 1 beyond it.
double Excess(const Balance_Equation& e, double share) {
    const double allowed = std::max(share * e.scale, e.floor);
    if (allowed > 0.0) return e.off / allowed;
    return e.off > 0.0 ? std::numeric_limits<double>::infinity() : 0.0;
}

// The larger excess of the balance's two equations.
double Excess(const Solution_Balance& b, double share) {
    return std::max(Excess(b.forces, share), Excess(b.moments, share));
}

using Node_Vector = Arr1<double, k_MaxNodes>;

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

// Soil stiffness term k h^4 of node j. A modulus beyond what double can carry in that term
// (from a p-y curve whose secant modulus grows without bound as the deflection vanishes)
// holds its node as firmly as the largest double does, rather than carrying an infinity
// into not-a-number; its reaction is then out of balance.
double Kh4(const Pass_Terms& t, int j) {
    const double k = t.nd.Es_Node(j) * t.h4;
    return k > std::numeric_limits<double>::max() ? std::numeric_limits<double>::max() : k;
}

// Moment term M(j) h^2 = R(j) d2y(j) of node j of a solution; the tip carries none.
double Moment_h2(const Pass_Terms& t, const Pile_Deflections& y, int j) {
    return j >= t.n ? 0.0 : R(t, j) * y.d2y(j);
}

// 2 h times the head slope, y(2) - y(0) = 2 s(1) + d2y(1), from the head chord s(1) and not
// from deflections that may be far larger.
double Head_Slope_2h(const Pile_Deflections& y) { return 2.0 * y.s_head + y.d2y(1); }

// The head shear of a solution times 2 h^3: the moments on either side of the head and the
// thrust's share, M(2) h^2 - M(0) h^2 + Q h^2 (y(2) - y(0)).
double Head_Shear_2h3(const Pass_Terms& t, const Pile_Deflections& y) {
    return Moment_h2(t, y, 2) - R(t, 1) * y.d2y(0) + t.qh2 * Head_Slope_2h(y);
}

// The restraint factor d = h Kr / (2 R(1)) of a rotational head restraint: under it the head
// moment is Kr times the head slope, d2y(1) = d (y(2) - y(0)).
double Restraint_Factor(const Solver_State_Data& s, const Pass_Terms& t) {
    return t.h * s.Kr_Head / (2.0 * R(t, 1));
}

// The rows eliminated from the tip up. Node j's row gives the second difference at the node
// above it from that node's deflection and the chord above that:
//     d2y(j-1) = G(j) - P(j) y(j-1) - U(j) s(j-1),    s(j-1) = y(j-1) - y(j-2),
// which is the recursion
//     y(j) = G(j) + B(j) y(j-1) - A(j) y(j-2),    A = 1 - U,    B = 2 - P - U.
// It is carried by the parts P and U by which A and B differ from 1 and 2: where a section is
// far stiffer than the soil holds it at the node spacing, A and B lie within rounding of 1 and
// 2, while P and U, each formed as a quotient of its own, keep their precision. Where A is
// instead small (Held_Node), A and B are formed as quotients of their own. G, which carries
// the rows' right-hand sides, is kept apart: a refinement carries other right-hand sides
// through the same elimination.
struct Elimination {
    Node_Vector P;
    Node_Vector U;
    Node_Vector A;      // 1 - U, formed apart: R(j-1) over the pivot (2 R(n-1) at the tip)
    Node_Vector B;      // 2 - P - U, formed apart
    Node_Vector D_inv;  // 1 over the pivot of node j's row (1/(lb-in^2); 1/(kN-m^2))
    Node_Vector E;      // weight of the next node's G in node j's (lb-in^2; kN-m^2)
    int zero_pivot;     // the first node, from the tip, whose pivot was exactly 0; 0: none
};

// 1 over pivot d of node j's row. A pivot of exactly 0 is noted in e and taken as the
// rounding of the stiffness r that it came from, so that the elimination goes on without
// dividing by 0: a buckling count takes it as positive; a solution is refused.
double Pivot_Inverse(Elimination& e, int j, double d, double r) {
    if (d != 0.0) return 1.0 / d;
    if (e.zero_pivot == 0) e.zero_pivot = j;
    return 1.0 / (k_Epsilon * r);
}

// G of node j, j below n: its row's right-hand side rhs(j) with the G of the two nodes below,
// through the elimination e.
double Carried_G(const Pass_Terms& t, const Elimination& e, const Node_Vector& rhs, const Node_Vector& G, int j) {
    return (rhs(j) + e.E(j) * G(j + 1) - R(t, j + 1) * G(j + 2)) * e.D_inv(j);
}

// Eliminates the node rows from the tip up to node 2 into P, U, A, B and the pivots, and
// carries the right-hand sides rhs into G in the same sweep. With M(j) h^2 = R(j) d2y(j),
// each node's own, and M(n) = 0, the rows are
//     row j:     M(j-1) - 2 M(j) + M(j+1) + Q h^2 d2y(j) + k h^4 y(j) = w h^4
//     tip row:   2 M(n-1) - 2 Q h^2 s(n) + k h^4 y(n) = w h^4 - 2 V_T h^3
// the tip row having its two imaginary nodes eliminated through zero moment,
// y(n+1) = 2 y(n) - y(n-1), and the tip shear; its only stiffness is node n - 1's. Node j's
// row, with d2y(j) and d2y(j+1) taken from the rows below, has
//     E  = 2 R(j) + R(j+1) (P + U)(j+2) - Q h^2
//     DS = E (P + U)(j+1) - R(j+1) (2 P + U)(j+2) + k h^4         its s(j-1) term
//     DP = E P(j+1) - R(j+1) P(j+2) + k h^4                       its y(j-1) term
//     D  = R(j-1) + DS                                            its d2y(j-1) term, the pivot
//     P = DP / D,    U = DS / D,    A = R(j-1) / D,    B = (2 R(j-1) + DS - DP) / D
//     DS - DP = E U(j+1) - R(j+1) (P + U)(j+2)
// DS and DP are small where R is large, and are formed without taking them from a number near
// R; A and B are small where the soil term is large, and are formed without taking them from
// 1 and 2.
void Factor_From_Tip(const Pass_Terms& t, Elimination& e, const Node_Vector& rhs, Node_Vector& G) {
    const int n = t.n;
    G(n + 1) = 0.0;
    e.zero_pivot = 0;
    e.D_inv(n) = Pivot_Inverse(e, n, 2.0 * R(t, n - 1) - 2.0 * t.qh2 + Kh4(t, n), 2.0 * R(t, n - 1));
    e.P(n) = Kh4(t, n) * e.D_inv(n);
    e.U(n) = (Kh4(t, n) - 2.0 * t.qh2) * e.D_inv(n);
    e.A(n) = 2.0 * R(t, n - 1) * e.D_inv(n);
    e.B(n) = (4.0 * R(t, n - 1) - 2.0 * t.qh2) * e.D_inv(n);
    e.P(n + 1) = e.U(n + 1) = 0.0;  // the tip's moment, M(n), is 0: no row below takes node n + 1's terms
    G(n) = rhs(n) * e.D_inv(n);
    for (int j = n - 1; j >= 2; --j) {
        const double r_down = R(t, j + 1), p2 = e.P(j + 2), u2 = e.U(j + 2);
        e.E(j) = 2.0 * R(t, j) + r_down * (p2 + u2) - t.qh2;
        const double ds = e.E(j) * (e.P(j + 1) + e.U(j + 1)) - r_down * (2.0 * p2 + u2) + Kh4(t, j);
        const double dp = e.E(j) * e.P(j + 1) - r_down * p2 + Kh4(t, j);
        e.D_inv(j) = Pivot_Inverse(e, j, R(t, j - 1) + ds, R(t, j - 1));
        e.P(j) = dp * e.D_inv(j);
        e.U(j) = ds * e.D_inv(j);
        e.A(j) = R(t, j - 1) * e.D_inv(j);
        e.B(j) = (2.0 * R(t, j - 1) + e.E(j) * e.U(j + 1) - r_down * (p2 + u2)) * e.D_inv(j);
        G(j) = Carried_G(t, e, rhs, G, j);
    }
}

// A node whose row's |A| lies below this is held far more stiffly from below than the node
// above it bends: its deflection is below the square root of double precision of the
// deflections above it, and is taken as the small sum G + B y(j-1) - A y(j-2), not as y(j-1)
// plus a chord that nearly cancels it.
constexpr double k_HeldNodeShare = 0x1p-26;  // the square root of double's epsilon, 2^-52

// True when node j's deflection is taken from A and B: A = R(j-1) / D(j) is small where the
// soil holds node j far more stiffly than the pile bends, or where node j - 1 is far softer
// than the pivot of node j's row (a hinge above it). Past the buckling load a pivot may be
// negative, and so A; only its size counts.
bool Held_Node(const Elimination& e, int j) { return std::fabs(e.A(j)) < k_HeldNodeShare; }

// G of nodes n down to 2: the rows' right-hand sides rhs carried through the elimination e.
void Carry_From_Tip(const Pass_Terms& t, const Elimination& e, const Node_Vector& rhs, Node_Vector& G) {
    const int n = t.n;
    G(n + 1) = 0.0;
    G(n) = rhs(n) * e.D_inv(n);
    for (int j = n - 1; j >= 2; --j) G(j) = Carried_G(t, e, rhs, G, j);
}

// A value linear in the head deflection y(1) and the head chord s(1) = y(1) - y(0):
// g + y y(1) + s s(1).
struct Head_Form {
    double g, y, s;
};
Head_Form operator+(const Head_Form& a, const Head_Form& b) { return {a.g + b.g, a.y + b.y, a.s + b.s}; }
Head_Form operator-(const Head_Form& a, const Head_Form& b) { return {a.g - b.g, a.y - b.y, a.s - b.s}; }
Head_Form operator*(double k, const Head_Form& a) { return {k * a.g, k * a.y, k * a.s}; }

// The head's recursion: d2y(1), s(2), y(2) and d2y(2) linear in y(1) and s(1).
struct Head_Terms {
    Head_Form y1, s1, d2y1, s2, y2, d2y2;
};

Head_Terms Head_Terms_Of(const Elimination& e, const Node_Vector& G) {
    Head_Terms f;
    f.y1 = {0.0, 1.0, 0.0};
    f.s1 = {0.0, 0.0, 1.0};
    f.d2y1 = Head_Form{G(2), -e.P(2), -e.U(2)};
    f.s2 = f.s1 + f.d2y1;
    f.y2 = f.y1 + f.s2;
    f.d2y2 = Head_Form{G(3), 0.0, 0.0} - e.P(3) * f.y2 - e.U(3) * f.s2;
    return f;
}

// The head moment, slope or rotational restraint of the condition type, from the head's
// second difference and 2 h times its slope: M(1) h^2 / R(1) = d2y(1); 2 h slope =
// y(2) - y(0); under the restraint M = Kr slope, d2y(1) - d (y(2) - y(0)) = 0. Of a solution's
// values, or of their forms in y(1) and s(1).
template <class V>
V Condition_Value(const Solver_State_Data& s, const Pass_Terms& t, const V& d2y1, const V& slope_2h) {
    switch (s.i_Type_BC) {
        case k_HeadShearSlope:
        case k_HeadDeflectionSlope: return slope_2h;
        case k_HeadShearRestraint: return d2y1 - Restraint_Factor(s, t) * slope_2h;
        default: return d2y1;
    }
}

// Where the substitution down the pile starts: the head deflection y(1) and chord
// s(1) = y(1) - y(0), and under a given head moment the second difference d2y(1) that it
// gives, M h^2 / R(1), which the head then carries exactly (in; m).
struct Head_Start {
    double y1, s1;
    bool moment_given;
    double d2y1;
};

// What the head condition gives: the right-hand sides of the head rows.
struct Head_Rhs {
    double shear;       // head segment's shear row (lb-in^3; kN-m^3), types 1 to 3
    double condition;   // moment, slope or restraint row (in; m)
    double deflection;  // given head deflection (in; m), types 4 and 5
};

// The head condition's right-hand sides for the solution, node 1's row having right-hand side
// rhs1: the head shear row holds the rows of the head and node 1,
// M(2) - M(0) + Q h^2 (y(2) - y(0)) = 2 V h^3 with M(0) from node 1's row:
// 2 M(2) - 2 M(1) + 2 Q h^2 s(2) + k h^4 y(1) = 2 V h^3 + w h^4.
Head_Rhs Solution_Head_Rhs(const Solver_State_Data& s, const Pass_Terms& t, double rhs1) {
    Head_Rhs b{2.0 * s.V_Head * t.h3 + rhs1, 0.0, s.Y_Head};
    switch (s.i_Type_BC) {
        case k_HeadShearMoment:
        case k_HeadDeflectionMoment: b.condition = s.M_Head * t.h * t.h / R(t, 1); break;
        case k_HeadShearSlope:
        case k_HeadDeflectionSlope: b.condition = 2.0 * t.h * s.S_Head; break;
        default: break;
    }
    if (s.i_Type_BC == k_HeadDeflectionSlope) b.deflection += Soil_Movement.y_SoilMovement(1);
    return b;
}

// The two rows of the head condition as forms in y(1) and s(1), each equal to its right-hand
// side: the head shear (types 1 to 3) or the given deflection (types 4 and 5), then the
// condition.
struct Head_Rows {
    Head_Form first, second;
    double rhs1, rhs2;
};

// The head rows of the eliminated rows e with G carried, under the head condition's
// right-hand sides b. The head shear row of types 1 to 3 is taken over 2 R(1), in the
// deflections' units:
//     (R(2) d2y(2) - R(1) d2y(1) + Q h^2 s(2) + k h^4 y(1) / 2) / R(1) = b.shear / (2 R(1)).
// False for a type outside 1 to 5, which has none.
bool Head_Rows_Of(const Solver_State_Data& s, const Pass_Terms& t, const Elimination& e, const Node_Vector& G,
                  const Head_Rhs& b, Head_Rows& rows) {
    const Head_Terms f = Head_Terms_Of(e, G);
    switch (s.i_Type_BC) {
        case k_HeadShearMoment:
        case k_HeadShearSlope:
        case k_HeadShearRestraint: {
            const double r1 = R(t, 1);
            rows.first = (R(t, 2) / r1) * f.d2y2 - f.d2y1 + (t.qh2 / r1) * f.s2 + (0.5 * Kh4(t, 1) / r1) * f.y1;
            rows.rhs1 = 0.5 * b.shear / r1;
            break;
        }
        case k_HeadDeflectionMoment:
        case k_HeadDeflectionSlope:
            rows.first = f.y1;
            rows.rhs1 = b.deflection;
            break;
        default: return false;
    }
    rows.second = Condition_Value(s, t, f.d2y1, f.s1 + f.s2);
    rows.rhs2 = b.condition;
    return true;
}

// The head system's matrix from its rows' forms.
void Set_Head_Matrix(const Head_Rows& rows, Head_System& sys) {
    sys.a(1, 1) = rows.first.y;
    sys.a(1, 2) = rows.first.s;
    sys.a(2, 1) = rows.second.y;
    sys.a(2, 2) = rows.second.s;
}

// The head system's right-hand sides from its rows.
void Set_Head_Rhs(const Head_Rows& rows, Head_System& sys) {
    sys.b(1) = rows.rhs1 - rows.first.g;
    sys.b(2) = rows.rhs2 - rows.second.g;
}

// Eliminates row 2 of the head system by row 1 (nothing to eliminate where a(2,1) is 0): 0,
// or the row whose pivot lies below k_SmallestPivot.
int Factor_Head_System(Head_System& sys) {
    if (std::fabs(sys.a(1, 1)) < k_SmallestPivot) return 1;
    sys.l21 = sys.a(2, 1) == 0.0 ? 0.0 : sys.a(2, 1) / sys.a(1, 1);
    sys.pivot2 = sys.a(2, 1) == 0.0 ? sys.a(2, 2) : sys.a(2, 2) - sys.l21 * sys.a(1, 2);
    return std::fabs(sys.pivot2) < k_SmallestPivot ? 2 : 0;
}

// The solution x of the factored head system for its right-hand sides b. A first row
// without a chord term (a given head deflection) gives y(1) alone, whatever the chord.
void Solve_Factored_Head(Head_System& sys) {
    const double b2 = sys.a(2, 1) == 0.0 ? sys.b(2) : sys.b(2) - sys.l21 * sys.b(1);
    sys.x(2) = b2 / sys.pivot2;
    const double b1 = sys.a(1, 2) == 0.0 ? sys.b(1) : sys.b(1) - sys.a(1, 2) * sys.x(2);
    sys.x(1) = b1 / sys.a(1, 1);
}

// The head's start from the solved head system; under a given head moment (types 1 and 4)
// the head carries the second difference that the condition gives, exactly.
Head_Start Head_Start_Of(const Solver_State_Data& s, const Head_System& sys, const Head_Rhs& b) {
    const bool moment_given = s.i_Type_BC == k_HeadShearMoment || s.i_Type_BC == k_HeadDeflectionMoment;
    return {sys.x(1), sys.x(2), moment_given, b.condition};
}

// Substitutes down the pile from the head's start, with the eliminated rows e and G carried:
// the deflections, the second differences, the head chord and the imaginary nodes into y.
// Node 1's row, with right-hand side rhs1, gives M(0) and so the node above the head;
// y(n + 1) follows from zero moment at the tip.
void Substitute_Down(const Pass_Terms& t, const Elimination& e, const Node_Vector& G, const Head_Start& head,
                     double rhs1, Pile_Deflections& y) {
    const int n = t.n;
    const double y1 = head.y1, s1 = head.s1;
    y.y(1) = y1;
    y.s_head = s1;
    y.d2y(1) = head.moment_given ? head.d2y1 : G(2) - e.P(2) * y1 - e.U(2) * s1;
    double chord = s1 + y.d2y(1);
    y.y(2) = y1 + chord;
    for (int j = 3; j <= n; ++j) {
        if (Held_Node(e, j)) {
            y.y(j) = G(j) + e.B(j) * y.y(j - 1) - e.A(j) * y.y(j - 2);
            const double next = y.y(j) - y.y(j - 1);
            y.d2y(j - 1) = next - chord;
            chord = next;
            continue;
        }
        const double c = G(j) - e.P(j) * y.y(j - 1) - e.U(j) * chord;
        chord += c;
        y.y(j) = y.y(j - 1) + chord;
        y.d2y(j - 1) = c;
    }
    y.d2y(n) = 0.0;
    y.y(n + 1) = 2.0 * y.y(n) - y.y(n - 1);
    const double m1 = Moment_h2(t, y, 1), m2 = Moment_h2(t, y, 2);
    const double m0 = rhs1 + 2.0 * m1 - m2 - t.qh2 * y.d2y(1) - Kh4(t, 1) * y1;
    y.d2y(0) = m0 / R(t, 1);
    y.y_above1 = y1 - s1;
}

// The rows' right-hand sides of the solution into rhs: the lateral loads, less the tip shear
// at the tip.
void Set_Load_Rows(const Pass_Terms& t, double tip_shear, Node_Vector& rhs) {
    for (int j = 1; j <= t.n; ++j) rhs(j) = t.nd.q_DistLoad_Node(j) * t.h4;
    rhs(t.n) -= 2.0 * tip_shear * t.h3;
}

// The balance of solution y under the head condition of s. Forces: its head shear, from the
// moments on either side of the head and the thrust's share, against the soil reactions less
// the distributed loads, summed over the nodes with half a spacing at each end, plus the tip
// shear; under a given head shear (types 1 to 3) also against that shear. Moments about the
// head, as the rows below the head sum them: M(1) + Q (y(1) - y(n)) + the soil reactions less
// the distributed loads times their distance from the head + the tip shear times the pile
// length = 0. Each is scaled by its terms as they enter it: the forces by the head shear, the
// reactions, loads and shears; the moments by the head moment, the thrust's moment and the
// forces times the pile length. The thrust's share of the head shear, Q times the head slope,
// enters the forces' rounding floor only, with the moments on either side of the head: under
// a large thrust it and the bending share can cancel to a head shear far smaller than either,
// and as a scale it would allow more than the soil reactions themselves. The moments' floor
// is the rounding of the head and tip deflections times the thrust.
Solution_Balance Balance_Of(const Solver_State_Data& s, const Pass_Terms& t, const Pile_Deflections& y) {
    Solution_Balance b{};
    const double m2 = Moment_h2(t, y, 2), m0 = R(t, 1) * y.d2y(0);
    const double thrust_share = t.qh2 * Head_Slope_2h(y) / (2.0 * t.h3);
    b.head_shear = Head_Shear_2h3(t, y) / (2.0 * t.h3);
    const double length = (t.n - 1) * t.h;
    const double head_moment = Moment_h2(t, y, 1) / (t.h * t.h);
    const double thrust_moment = s.Q_Axial * (y.y(1) - y.y(t.n));
    double reactions = 0.0, loads = 0.0, moment = head_moment + thrust_moment + length * s.V_TipShear;
    for (int j = 1; j <= t.n; ++j) {
        const double width = j == 1 || j == t.n ? 0.5 * t.h : t.h;
        const double p = t.nd.Es_Node(j) * y.y(j) * width, q = t.nd.q_DistLoad_Node(j) * width;
        b.carried += p - q;
        moment += (j - 1) * t.h * (p - q);
        reactions += std::fabs(p);
        loads += std::fabs(q);
    }
    b.carried += s.V_TipShear;
    const bool shear_given = s.i_Type_BC >= k_HeadShearMoment && s.i_Type_BC <= k_HeadShearRestraint;
    b.forces.off = std::fabs(b.head_shear - b.carried);
    if (shear_given) b.forces.off = std::max(b.forces.off, std::fabs(b.head_shear - s.V_Head));
    b.forces.scale = std::max({std::fabs(b.head_shear), reactions, loads, std::fabs(s.V_TipShear),
                               shear_given ? std::fabs(s.V_Head) : 0.0});
    b.forces.floor =
        k_TermsResolution * ((std::fabs(m2) + std::fabs(m0)) / (2.0 * t.h3) + std::fabs(thrust_share));
    b.moments.off = std::fabs(moment);
    b.moments.scale = std::max({std::fabs(head_moment), std::fabs(thrust_moment),
                                length * std::max({reactions, loads, std::fabs(s.V_TipShear)})});
    b.moments.floor = k_TermsResolution * std::fabs(s.Q_Axial) * (std::fabs(y.y(1)) + std::fabs(y.y(t.n)));
    return b;
}

// The residuals of solution y under the head condition of s: of every node row into rhs
// (the tip's thrust term from the last chord, s(1) plus the second differences), and of the
// head rows, in the form that the head system solves.
Head_Rhs Residuals_Of(const Solver_State_Data& s, const Pass_Terms& t, const Pile_Deflections& y, Node_Vector& rhs) {
    const int n = t.n;
    Set_Load_Rows(t, s.V_TipShear, rhs);
    double chord = y.s_head;
    for (int j = 1; j < n; ++j) {
        const double bending = Moment_h2(t, y, j - 1) - 2.0 * Moment_h2(t, y, j) + Moment_h2(t, y, j + 1);
        rhs(j) -= bending + t.qh2 * y.d2y(j) + Kh4(t, j) * y.y(j);
        chord += y.d2y(j);
    }
    rhs(n) -= 2.0 * Moment_h2(t, y, n - 1) - 2.0 * t.qh2 * chord + Kh4(t, n) * y.y(n);
    const Head_Rhs given = Solution_Head_Rhs(s, t, rhs(1));
    const double condition = Condition_Value(s, t, y.d2y(1), Head_Slope_2h(y));
    const double shear = 2.0 * s.V_Head * t.h3 - Head_Shear_2h3(t, y);
    return {shear + rhs(1), given.condition - condition, given.deflection - y.y(1)};
}

// y + dy over the solution's nodes, into sum.
void Add_Correction(const Pass_Terms& t, const Pile_Deflections& y, const Pile_Deflections& dy, Pile_Deflections& sum) {
    for (int j = 1; j <= t.n + 1; ++j) sum.y(j) = y.y(j) + dy.y(j);
    for (int j = 0; j <= t.n; ++j) sum.d2y(j) = y.d2y(j) + dy.d2y(j);
    sum.s_head = y.s_head + dy.s_head;
    sum.y_above1 = y.y_above1 + dy.y_above1;
}

// Work storage of a pass: the rows' right-hand sides, their elimination and what it carries,
// the solution, a refinement's correction and trial, and the head system.
struct Pass_Work {
    Node_Vector rhs;
    Elimination rows;
    Node_Vector G;
    Pile_Deflections solution;
    Pile_Deflections correction;
    Pile_Deflections trial;
    Solution_Balance balance;  // of the solution
    Head_System head;
};

// Refines w's solution while it is out of balance beyond the target and each step at least
// halves its imbalance: the residuals of its rows solved by the same eliminated rows and the
// head system as factored, and added. Keeps the best solution and its balance.
void Refine(const Solver_State_Data& s, const Pass_Terms& t, Pass_Work& w) {
    for (int k = 0; k < k_MostRefinements && Excess(w.balance, k_BalanceTarget) > 1.0; ++k) {
        const Head_Rhs b = Residuals_Of(s, t, w.solution, w.rhs);
        Carry_From_Tip(t, w.rows, w.rhs, w.G);
        Head_Start head{};
        Head_Rows rows{};
        if (Head_Rows_Of(s, t, w.rows, w.G, b, rows)) {
            Set_Head_Rhs(rows, w.head);
            Solve_Factored_Head(w.head);
            head = Head_Start_Of(s, w.head, b);
        }
        Substitute_Down(t, w.rows, w.G, head, w.rhs(1), w.correction);
        Add_Correction(t, w.solution, w.correction, w.trial);
        const Solution_Balance refined = Balance_Of(s, t, w.trial);
        if (!(Excess(refined, k_BalanceTarget) <= k_RefinementGain * Excess(w.balance, k_BalanceTarget))) return;
        w.solution = w.trial;
        w.balance = refined;
    }
}

// True when some node below the head of the pile of t has a soil term: without one nothing
// below the head resists the pile's movement.
bool Soil_Below_Head(const Pass_Terms& t) {
    for (int j = 2; j <= t.n; ++j)
        if (Kh4(t, j) > 0.0) return true;
    return false;
}

// Solves the pile of nodes under the head condition and axial load of s into w.solution; a
// type outside 1 to 5 keeps the head kept. A solution whose balance is not a number is left
// to its caller's not-a-number checks.
Solve_Result Solve_Into(const Pile_Nodes_Data& nodes, const Solver_State_Data& s, const Head_Start& kept,
                        Pass_Work& w) {
    const Pass_Terms t = Terms_Of(nodes, s.Q_Axial);
    Set_Load_Rows(t, s.V_TipShear, w.rhs);
    Factor_From_Tip(t, w.rows, w.rhs, w.G);
    if (w.rows.zero_pivot != 0) return {Solve_Outcome::Small_Pivot, {w.rows.zero_pivot, 0, 0.0, {}, true}};
    const Head_Rhs b = Solution_Head_Rhs(s, t, w.rhs(1));
    Head_Start head = kept;
    Head_Rows rows{};
    if (Head_Rows_Of(s, t, w.rows, w.G, b, rows)) {
        Set_Head_Matrix(rows, w.head);
        Set_Head_Rhs(rows, w.head);
        w.head.x(1) = kept.y1;
        w.head.x(2) = kept.s1;
        const int row = Gauss_Solver(w.head);
        if (row != 0) {
            const double pivot = row == 1 ? w.head.a(1, 1) : w.head.pivot2;
            return {Solve_Outcome::Small_Pivot, {0, row, pivot, w.head, Soil_Below_Head(t)}};
        }
        head = Head_Start_Of(s, w.head, b);
    }
    Substitute_Down(t, w.rows, w.G, head, w.rhs(1), w.solution);
    w.balance = Balance_Of(s, t, w.solution);
    if (std::isnan(w.balance.forces.off) || std::isnan(w.balance.moments.off)) return {Solve_Outcome::Solved, {}};
    Refine(s, t, w);
    return {Excess(w.balance, k_BalanceLimit) <= 1.0 ? Solve_Outcome::Solved : Solve_Outcome::Out_Of_Balance, {}};
}

// The largest change of deflection of a solution and its node.
struct Largest_Change {
    double dy;
    int node;
};

// Stores solution y in the model's deflections, second differences, head chord and imaginary
// head node, returning the largest change of deflection from those it held: a change at the head
// is reported at node 2; ties keep the upper node.
Largest_Change Store_Solution(const Pile_Deflections& y) {
    Pile_Nodes_Data& nd = Pile_Nodes;
    const int n = nd.n_Nodes;
    Largest_Change largest{std::max(std::fabs(nd.y_Node(1) - y.y(1)), std::fabs(nd.y_Node(2) - y.y(2))), 2};
    for (int j = 1; j <= n; ++j) {
        const double change = std::fabs(nd.y_Node(j) - y.y(j));
        if (j > 2 && change > largest.dy) largest = {change, j};
        nd.y_Node(j) = y.y(j);
        nd.d2y_Node(j) = y.d2y(j);
    }
    nd.y_Node(n + 1) = y.y(n + 1);
    nd.d2y_Node(0) = y.d2y(0);
    Solver_State.s_HeadChord = y.s_head;
    Solver_State.y_Imaginary1 = y.y_above1;
    return largest;
}

// The stiffness with which the head's first segment resists turning, in the energy's units:
// none under a given head moment (types 1, 4), twice the head node's under a given slope
// (types 2, 5), and that share d / (1 + d) of it under the rotational restraint.
double Head_Turn_Stiffness(const Solver_State_Data& s, const Pass_Terms& t) {
    switch (s.i_Type_BC) {
        case k_HeadShearSlope:
        case k_HeadDeflectionSlope: return 2.0 * R(t, 1);
        case k_HeadShearRestraint: {
            const double d = Restraint_Factor(s, t);
            return 2.0 * R(t, 1) * (d / (1.0 + d));
        }
        default: return 0.0;
    }
}

// The negative pivots of the energy of the difference equations of the eliminated rows e, in
// their units (R h^-3 y^2):
//     bending    R(m) d2y(m)^2 at every node m = 2 to n - 1, whose moment is not given; at the
//                head under a given or restrained slope, its turning stiffness times s(2)^2
//     soil       k h^4 y(j)^2 at each node, half at the tip and at a free head
//     thrust     - Q h^2 s(j)^2 along each segment
// These are the solver's own rows, those of the head and the tip halved, so its elimination
// from the tip gives their pivots down to node 3: its D(j), the tip's doubled. What is left at
// the head is, in y(1) and s(2) (a change of unknowns that keeps the count),
//     | 2 DP(2) - DS(2) + R(2) U(3) - Q h^2 + k h^4 / 2     DP(2)                       |
//     | DP(2)                                               DS(2) + turning stiffness   |
// of which only the second row and column remain under a given head deflection. By the law of
// inertia, the count is that of the energy's negative eigenvalues; a zero pivot counts as
// positive.
int Negative_Pivots(const Solver_State_Data& s, const Pass_Terms& t, const Elimination& e) {
    int negative = 0;
    for (int j = t.n; j >= 3; --j)
        if (e.D_inv(j) < 0.0) ++negative;
    const double ds2 = e.U(2) / e.D_inv(2), dp2 = e.P(2) / e.D_inv(2);
    double turn = ds2 + Head_Turn_Stiffness(s, t);
    if (turn < 0.0) ++negative;
    if (s.i_Type_BC == k_HeadDeflectionMoment || s.i_Type_BC == k_HeadDeflectionSlope) return negative;
    if (turn == 0.0) turn = std::numeric_limits<double>::min();
    const double shift = 2.0 * dp2 - ds2 + R(t, 2) * e.U(3) - t.qh2 + 0.5 * Kh4(t, 1);
    if (shift - dp2 * dp2 / turn < 0.0) ++negative;
    return negative;
}

// One line of a vector dump: name{i} = value.
std::string Dump_Line(const char* name, int i, double v, Decimal_Mark mark) {
    return std::string(name) + "{" + Fmt_I0(i) + "} = " + Fmt_ES(v, 12, 4, mark);
}

// The block of a small pivot of one channel: the problem line, the node or row and the pivot,
// and the solution lines; then, where dumps are given, the head system that failed.
void Write_Small_Pivot_Block(Channel ch, const char* problem, int k, double pivot,
                             const std::vector<std::string>& solution, const Head_System* dumps) {
    const Decimal_Mark mark = Channel_Mark(ch);
    std::vector<std::string> lines = {"", "", "**** Runtime Error No. 11 ****", "", problem,
                                      "          Node number = " + Fmt_I0(k),
                                      "          Pivot value = " + Fmt_ES(pivot, 12, 5, mark), ""};
    lines.insert(lines.end(), solution.begin(), solution.end());
    if (dumps != nullptr) {
        auto title = [&](const char* text) {
            lines.insert(lines.end(), {"", "", text, ""});
        };
        title("[A] matrix ");
        for (int i = 1; i <= k_HeadUnknowns; ++i) {
            std::string line;
            for (int j = 1; j <= k_HeadUnknowns; ++j)
                line += "A[" + Fmt_I0(i) + "," + Fmt_I0(j) + "] = " + Fmt_ES(dumps->a(i, j), 12, 4, mark) + Fmt_X(5);
            lines.push_back(line);
        }
        lines.push_back("");
        title("{b} vector ");
        for (int i = 1; i <= k_HeadUnknowns; ++i) lines.push_back(Dump_Line("b", i, dumps->b(i), mark));
        lines.push_back("");
        title("{x} vector ");
        for (int i = 1; i <= k_HeadUnknowns; ++i) lines.push_back(Dump_Line("x", i, dumps->x(i), mark));
        lines.push_back("");
    }
    Write_Block(ch, lines);
}

// The stiffness ratio between neighbouring nodes beyond which the stiffer part already acts
// as rigid: "about 10,000 times" in runtime error 11's block.
constexpr double k_RigidStiffnessRatio = 1e4;

// The largest ratio of bending stiffness between neighbouring nodes, and the upper node.
struct Stiffness_Change {
    int node;
    double ratio;
};

Stiffness_Change Largest_Stiffness_Change() {
    const Pile_Nodes_Data& nd = Pile_Nodes;
    Stiffness_Change largest{1, 1.0};
    for (int j = 1; j < nd.n_Nodes; ++j) {
        const double a = nd.EI_Node(j), b = nd.EI_Node(j + 1);
        const double ratio = std::max(a, b) / std::min(a, b);
        if (ratio > largest.ratio) largest = {j, ratio};
    }
    return largest;
}

// The nodes whose soil holds them beyond what double precision can carry, so that the
// reaction k y cannot be formed from the deflection: a soil term k h^4 beyond the largest
// double, or more than 1/epsilon times the node's bending stiffness while the deflection has
// fallen below the smallest normal number. The first and last such node (0: none) and the
// largest soil modulus among them (lb/in^2; kN/m^2).
struct Soil_Beyond_Precision {
    int first, last;
    double largest_modulus;
};

Soil_Beyond_Precision Soil_Beyond_Double() {
    const Pile_Nodes_Data& nd = Pile_Nodes;
    const double h4 = std::pow(nd.h_NodeSpacing, 4);
    Soil_Beyond_Precision found{0, 0, 0.0};
    for (int j = 1; j <= nd.n_Nodes; ++j) {
        const double k = nd.Es_Node(j);
        const bool beyond_range = k * h4 > std::numeric_limits<double>::max();
        const bool died_out = k * h4 * k_Epsilon > nd.EI_Node(j) &&
                              std::fabs(nd.y_Node(j)) < std::numeric_limits<double>::min();
        if (!beyond_range && !died_out) continue;
        if (found.first == 0) found.first = j;
        found.last = j;
        found.largest_modulus = std::max(found.largest_modulus, k);
    }
    return found;
}

// The lines of runtime error 11's block of a solution out of balance b, with the channel's
// decimal mark: the equation out of balance with its figures, then each cause found among the
// nodes with what helps, or that none was found.
std::vector<std::string> Unbalanced_Lines(const Solution_Balance& b, Decimal_Mark mark) {
    auto value = [&](double x) { return Trim(Fmt_ES(x, 12, 4, mark)); };
    const std::string force = " " + Unit_Labels.c_UnitForce.Trimmed();
    const std::string moment = " " + Unit_Labels.c_UnitMoment.Trimmed();
    std::vector<std::string> lines = {"", "", "**** Runtime Error No. 11 ****", "",
                                      "Problem:  Solution failed: the solver could not bring the pile's equations into"};
    if (Excess(b.forces, k_BalanceLimit) >= Excess(b.moments, k_BalanceLimit)) {
        lines.insert(lines.end(),
                     {"          balance. The head shear of the solution is " + value(b.head_shear) + force + "; the soil",
                      "          reactions, distributed loads and tip shear sum to " + value(b.carried) + force +
                          ": they differ",
                      "          by " + value(b.forces.off) + force + ", more than 1E-6 of the pile's largest force, " +
                          value(b.forces.scale) + force + "."});
    } else {
        lines.insert(lines.end(),
                     {"          balance. The moments about the pile head of the head moment, the thrust, the",
                      "          soil reactions, distributed loads and tip shear sum to " + value(b.moments.off) + moment +
                          ", more",
                      "          than 1E-6 of the largest of them, " + value(b.moments.scale) + moment + "."});
    }
    const Soil_Beyond_Precision soil = Soil_Beyond_Double();
    const Stiffness_Change change = Largest_Stiffness_Change();
    const bool rigid = change.ratio >= k_RigidStiffnessRatio;
    bool remedy_given = false;
    auto remedy = [&](const std::string& first, const std::string& second) {
        lines.insert(lines.end(), {(remedy_given ? "          " : "Solution: ") + first, "          " + second});
        remedy_given = true;
    };
    if (soil.first > 0) {
        const std::string stress = " " + Unit_Labels.c_UnitStress.Trimmed();
        lines.insert(lines.end(),
                     {"          From " + Node_Below_Head(soil.first, mark) + ", to node " + Fmt_I0(soil.last) +
                          " the deflection has",
                      "          died out below what double precision can hold, under secant soil moduli of up to",
                      "          " + value(soil.largest_modulus) + stress +
                          ": the soil reactions there cannot be formed from the deflections."});
    }
    if (rigid) {
        lines.insert(lines.end(), {"          The bending stiffness changes most between " + Node_Below_Head(change.node, mark) +
                                       ",",
                                   "          and node " + Fmt_I0(change.node + 1) + ": by " + value(change.ratio) + " times."});
    }
    if (soil.first == 0 && !rigid) {
        lines.insert(lines.end(), {"          No part of the pile is 10,000 times as stiff as the part next to it, and no",
                                   "          soil modulus lies beyond what double precision can carry."});
        remedy("Check the pile's sections, soil layers and loads for values far outside their",
               "usual ranges.");
    }
    if (soil.first > 0)
        remedy("A p-y curve whose secant modulus grows without bound as the deflection vanishes gives",
               "such moduli: give the soil from node " + Fmt_I0(soil.first) + " down a p-y curve of finite initial stiffness.");
    if (rigid)
        remedy("A part of the pile stiffer than about 10,000 times the part next to it already acts",
               "as rigid: give it no more than that. Fewer pile increments may also help.");
    lines.push_back("");
    return lines;
}

// The solution lines of a failed head system: where no soil below the head resisted the pile,
// that nothing resists it (the pile then moves as a rigid body, sideways or turning about its
// head, unless the head condition holds both its deflection and its slope, and its equations
// have no solution under any load); else the soil's giving way.
std::vector<std::string> Head_System_Solution(const Solve_Failure& f) {
    if (f.soil_below_head)
        return {"Solution: This error usually occurs when a lateral bearing capacity failure occurs. ",
                "          Reduce the load on the pile and repeat the analysis.",
                "          You may also consider increasing pile diameter or pile length."};
    return {"Solution: Nothing resists the pile's lateral movement: in the pass that failed no node below",
            "          the pile head had soil that resists its deflection, and the head condition leaves",
            "          the pile free to move. A smaller load does not help. Give the pile soil that",
            "          resists its movement, or a head condition that holds both its deflection and slope."};
}

// The buckling count's elimination, apart from a pass's so that the count leaves the pass's
// rows as they were; its right-hand sides stay 0, as the count reads nothing they carry.
struct Buckling_Work {
    Node_Vector rhs;
    Elimination rows;
    Node_Vector G;
};

// The solution that the model holds, as the solver stored it: the last pass stored, or the
// pass that a case restored.
Pile_Deflections Stored_Solution() {
    const Pile_Nodes_Data& nd = Pile_Nodes;
    const int n = nd.n_Nodes;
    Pile_Deflections y{};
    for (int j = 1; j <= n + 1; ++j) y.y(j) = nd.y_Node(j);
    for (int j = 0; j <= n; ++j) y.d2y(j) = nd.d2y_Node(j);
    y.s_head = Solver_State.s_HeadChord;
    y.y_above1 = Solver_State.y_Imaginary1;
    return y;
}

// Work storage of the entry points: of a solution (a pass or the solver's core), and of the
// buckling count.
Pass_Work g_PassWork;
Buckling_Work g_BucklingWork;

}  // namespace

int fn_Buckling_Modes(const Pile_Nodes_Data& nodes, const Solver_State_Data& head, double q) {
    Buckling_Work& w = g_BucklingWork;
    const Pass_Terms t = Terms_Of(nodes, q);
    Factor_From_Tip(t, w.rows, w.rhs, w.G);
    return Negative_Pivots(head, t, w.rows);
}

// A buckling mode of the energy: under no thrust it has none, but for a pile so weakly held
// that rounding swallows its support, and such a pile cannot carry a thrust either.
bool fn_Pile_Buckled(const Pile_Nodes_Data& nodes, const Solver_State_Data& head, double q) {
    return q > 0.0 && fn_Buckling_Modes(nodes, head, q) > 0;
}

bool fn_In_Balance(const Pile_Nodes_Data& nodes, const Solver_State_Data& head, const Pile_Deflections& y) {
    return Excess(Balance_Of(head, Terms_Of(nodes, head.Q_Axial), y), k_BalanceLimit) <= 1.0;
}

bool fn_Solution_Balanced() { return fn_In_Balance(Pile_Nodes, Solver_State, Stored_Solution()); }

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

int Gauss_Solver(Head_System& sys) {
    const int row = Factor_Head_System(sys);
    if (row == 0) Solve_Factored_Head(sys);
    return row;
}

void Stop_On_Failed_Pass(const Solve_Failure& f) {
    if (f.zero_pivot_node != 0) {
        // The pivot is exactly 0 only where the node's bending, soil and thrust terms cancel to
        // the last digit: any other thrust or node spacing moves it off 0.
        const char* problem = "Problem:  Solution failed due to a zero pivot in the elimination from the pile tip.";
        const std::vector<std::string> solution = {
            "Solution: The bending stiffness, soil modulus and axial thrust of the pile at that node cancel",
            "          exactly. A slightly different axial thrust or number of pile increments avoids it."};
        for (Channel ch : {Channel::Report, Channel::Messages})
            Write_Small_Pivot_Block(ch, problem, f.zero_pivot_node, 0.0, solution, nullptr);
    } else {
        const std::vector<std::string> solution = Head_System_Solution(f);
        Write_Small_Pivot_Block(Channel::Report, "Problem:  Solution failed due to small pivot value in Gauss solver.",
                                f.pivot_row, f.pivot, solution, &f.head);
        Write_Small_Pivot_Block(Channel::Messages, "Problem:  Solution failed due to small pivot value.", f.pivot_row,
                                f.pivot, solution, &f.head);
    }
    Stop_Run(Error_Kind::Runtime, k_Run_SolveFailed);
}

void Stop_On_Unbalanced_Solution() {
    const Solution_Balance b = Balance_Of(Solver_State, Terms_Of(Pile_Nodes, Solver_State.Q_Axial), Stored_Solution());
    for (Channel ch : {Channel::Report, Channel::Messages}) Write_Block(ch, Unbalanced_Lines(b, Channel_Mark(ch)));
    Stop_Run(Error_Kind::Runtime, k_Run_SolveFailed);
}

Solve_Result Solve_Pile(const Pile_Nodes_Data& nodes, const Solver_State_Data& head, Pile_Deflections& y) {
    Pass_Work& w = g_PassWork;
    const Solve_Result result = Solve_Into(nodes, head, Head_Start{y.y(1), y.s_head, false, 0.0}, w);
    if (result.outcome != Solve_Outcome::Small_Pivot) y = w.solution;
    return result;
}

bool fn_Node2_Takes_Head_Stiffness() {
    return !Solver_State.b_Node2OwnStiffness && !fn_Is_Elastic_Section(Pile_Sections.NodeSection(2));
}

// The head stiffness carried to node 2 (unless node 2 is in an elastic section or keeps its
// own), then the solution from the current deflections, stored unless it failed.
Solve_Result Solve_Pile_FD_Equations(int iteration) {
    Pass_Work& w = g_PassWork;
    Pile_Nodes_Data& nd = Pile_Nodes;
    Solver_State_Data& s = Solver_State;
    if (fn_Node2_Takes_Head_Stiffness()) nd.EI_Node(2) = nd.EI_Node(1);
    if (iteration == 1) s.dy_MaxChangePrev = 0.0;
    const Solve_Result result = Solve_Into(nd, s, Head_Start{nd.y_Node(1), s.s_HeadChord, false, 0.0}, w);
    if (result.outcome == Solve_Outcome::Small_Pivot) return result;
    const Largest_Change largest = Store_Solution(w.solution);
    s.b_PassBuckled = s.Q_Axial > 0.0 && Negative_Pivots(s, Terms_Of(nd, s.Q_Axial), w.rows) > 0;
    s.dy_MaxChange = largest.dy;
    s.i_dyMaxNode = largest.node;
    s.dy_MaxChangeDelta = std::fabs(largest.dy - s.dy_MaxChangePrev);
    s.dy_MaxChangePrev = largest.dy;
    return result;
}

}  // namespace quarn
