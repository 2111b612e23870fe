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

// A solution's balance, that of the forces on the pile and of their moments about the head.
// Its head shear is checked against the soil reactions, distributed loads and tip shear summed
// over the pile, allowed a share of the pile's largest force or, where the head shear is the
// small difference of large terms (the moments on either side of the head, the thrust's
// share), the resolution of those terms: about 4 of the 16 digits of double precision go to
// their difference. Refinement goes on beyond the target allowance while it gains; a
// solution still out of balance beyond the limit is refused.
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

// Work storage of a pass. Node j's row, eliminated from the tip up, gives the second
// difference c(j) = y(j) - 2 y(j-1) + y(j-2) at node j - 1 from the deflection and chord
// s(j-1) = y(j-1) - y(j-2) above it: c(j) = G(j) - P(j) y(j-1) - U(j) s(j-1). This is the
// recursion y(j) = G(j) + B(j) y(j-1) - A(j) y(j-2) with A = 1 - U and B = 2 - P - U, carried
// by the parts P and U by which A and B differ from 1 and 2: where a section is far stiffer
// than the soil holds it at the node spacing, A and B lie within rounding of 1 and 2, while P
// and U, each formed as a quotient of its own, keep their precision. G carries the rows'
// right-hand sides (lateral loads and tip shear, or a refinement's residuals).
struct FD_Work {
    Arr1<double, k_MaxNodes> P;
    Arr1<double, k_MaxNodes> U;
    Arr1<double, k_MaxNodes> D_inv;  // 1 over the pivot of node j's row (1/(lb-in^2); 1/(kN-m^2))
    Arr1<double, k_MaxNodes> E;      // weight of the next node's G in node j's (lb-in^2; kN-m^2)
    Arr1<double, k_MaxNodes> G;
    Arr1<double, k_MaxNodes> rhs;    // right-hand side of node j's row (lb-in^3; kN-m^3)
    Pile_Deflections solution;       // the pass's solution, stored only when it stands
    Pile_Deflections trial;          // the solution with a refinement's correction
    Pile_Deflections correction;
    Head_Matrix head_a;
    Head_Vector head_b;
    Head_Vector head_x;              // kept from pass to pass: the failure dump shows the previous solution
    int pivot_row;                   // row of the small pivot that failed the last head system; 0 when solved
    Solution_Balance balance;        // of the last solution
    Solve_Outcome failure;           // how the last failed solution failed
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

// Soil stiffness term k h^4 of node j.
double Kh4(const Pass_Terms& t, int j) { return t.nd.Es_Node(j) * t.h4; }

// Moment term M(j) h^2 = R(j) c of node j of a solution, c its second difference there; the
// tip carries none.
double Moment_h2(const Pass_Terms& t, const Pile_Deflections& y, int j) {
    return j >= t.n ? 0.0 : R(t, j) * y.d2y(j);
}

// G of node j from its row's right-hand side and the G of the two nodes below.
double Carried_G(const Pass_Terms& t, int j) {
    const FD_Work& w = g_Work;
    return (w.rhs(j) + w.E(j) * w.G(j + 1) - R(t, j + 1) * w.G(j + 2)) * w.D_inv(j);
}

// Whether an elimination also carries the rows' right-hand sides rhs into G.
enum class Rows { Factored_Only, Carried };

// Eliminates the node rows from the tip up to node 2 into P, U and the pivots, and with
// Rows::Carried their right-hand sides rhs into G. Row j is
// M(j-1) - 2 M(j) + M(j+1) + Q h^2 c(j+1) + k h^4 y(j) = w h^4, with M(j) h^2 = R(j) c(j+1)
// each node's own and M(n) = 0. The tip row eliminates the two imaginary nodes below the tip
// through zero moment, y(n+1) = 2 y(n) - y(n-1), and the tip shear: what is left of it is
// 2 M(n-1) - 2 Q h^2 s(n) + k h^4 y(n) = w h^4 - 2 V_T h^3, whose only stiffness is that of
// node n - 1 (the tip's own carries no moment). Node j's row takes c(j+1) and c(j+2) from the
// rows below, with E = 2 R(j) + R(j+1) (P + U)(j+2) - Q h^2: its c(j) term is R(j-1) plus
// DS = E (P + U)(j+1) - R(j+1) (2 P + U)(j+2) + k h^4, its y(j-1) term DP = E P(j+1) -
// R(j+1) P(j+2) + k h^4, its s(j-1) term DS; each small where R is large, formed without
// taking it from a number near R.
void Factor_From_Tip(const Pass_Terms& t, Rows rows) {
    FD_Work& w = g_Work;
    const int n = t.n;
    const double d = 2.0 * R(t, n - 1) - 2.0 * t.qh2 + Kh4(t, n);
    w.D_inv(n) = 1.0 / d;
    w.P(n) = Kh4(t, n) * w.D_inv(n);
    w.U(n) = (Kh4(t, n) - 2.0 * t.qh2) * w.D_inv(n);
    w.P(n + 1) = w.U(n + 1) = w.G(n + 1) = 0.0;  // the tip's moment, M(n), is 0: no row below takes node n + 1's terms
    if (rows == Rows::Carried) w.G(n) = w.rhs(n) * w.D_inv(n);
    for (int j = n - 1; j >= 2; --j) {
        const double r_down = R(t, j + 1), p2 = w.P(j + 2), u2 = w.U(j + 2);
        w.E(j) = 2.0 * R(t, j) + r_down * (p2 + u2) - t.qh2;
        const double ds = w.E(j) * (w.P(j + 1) + w.U(j + 1)) - r_down * (2.0 * p2 + u2) + Kh4(t, j);
        const double dp = w.E(j) * w.P(j + 1) - r_down * p2 + Kh4(t, j);
        w.D_inv(j) = 1.0 / (R(t, j - 1) + ds);
        w.P(j) = dp * w.D_inv(j);
        w.U(j) = ds * w.D_inv(j);
        if (rows == Rows::Carried) w.G(j) = Carried_G(t, j);
    }
}

// G of nodes n down to 2 from the rows' right-hand sides rhs.
void Carry_Rows_From_Tip(const Pass_Terms& t) {
    FD_Work& w = g_Work;
    const int n = t.n;
    w.G(n) = w.rhs(n) * w.D_inv(n);
    for (int j = n - 1; j >= 2; --j) w.G(j) = Carried_G(t, j);
}

// A value linear in the head deflection y(1) and the head chord s(1) = y(1) - y(0):
// g + y y(1) + s s(1).
struct Head_Form {
    double g, y, s;
};
Head_Form operator+(const Head_Form& a, const Head_Form& b) { return {a.g + b.g, a.y + b.y, a.s + b.s}; }
Head_Form operator-(const Head_Form& a, const Head_Form& b) { return {a.g - b.g, a.y - b.y, a.s - b.s}; }
Head_Form operator*(double k, const Head_Form& a) { return {k * a.g, k * a.y, k * a.s}; }

// Where the substitution down the pile starts: the head deflection y(1) and chord
// s(1) = y(1) - y(0), and under a given head moment the second difference c(2) that it
// gives, M h^2 / R(1), which the head then carries exactly (in; m).
struct Head_Start {
    double y1, s1;
    bool moment_given;
    double c2;
};

// What the head condition gives: the right-hand sides of the head rows.
struct Head_Rhs {
    double shear;       // head segment's shear row (lb-in^3; kN-m^3), types 1 to 3
    double condition;   // moment, slope or restraint row (in; m)
    double deflection;  // given head deflection (in; m), types 4 and 5
};

// The head's recursion: c(2), s(2), y(2) and c(3) linear in y(1) and s(1).
struct Head_Terms {
    Head_Form y1, s1, c2, s2, y2, c3;
};

Head_Terms Head_Terms_Of() {
    const FD_Work& w = g_Work;
    Head_Terms f;
    f.y1 = {0.0, 1.0, 0.0};
    f.s1 = {0.0, 0.0, 1.0};
    f.c2 = Head_Form{w.G(2), -w.P(2), -w.U(2)};
    f.s2 = f.s1 + f.c2;
    f.y2 = f.y1 + f.s2;
    f.c3 = Head_Form{w.G(3), 0.0, 0.0} - w.P(3) * f.y2 - w.U(3) * f.s2;
    return f;
}

// Head moment, slope or rotational restraint of condition type as a row in y(1) and s(1):
// M(1) h^2 / R(1) = c(2); 2 h slope = y(2) - y(0) = s(1) + s(2); under the restraint
// M = Kr slope, c(2) - d (s(1) + s(2)) = 0 with d = h Kr / (2 R(1)).
Head_Form Condition_Row(const Solver_State_Data& s, const Pass_Terms& t, const Head_Terms& f) {
    switch (s.i_Type_BC) {
        case k_HeadShearSlope:
        case k_HeadDeflectionSlope: return f.s1 + f.s2;
        case k_HeadShearRestraint: return f.c2 - (t.h * s.Kr_Head / (2.0 * R(t, 1))) * (f.s1 + f.s2);
        default: return f.c2;
    }
}

// The head condition's right-hand sides for the solution: the head shear row holds the
// rows of the head and node 1, M(2) - M(0) + Q h^2 (y(2) - y(0)) = 2 V h^3 with M(0) from node
// 1's row: 2 M(2) - 2 M(1) + 2 Q h^2 s(2) + k h^4 y(1) = 2 V h^3 + w h^4.
Head_Rhs Solution_Head_Rhs(const Solver_State_Data& s, const Pass_Terms& t) {
    Head_Rhs b{2.0 * s.V_Head * t.h3 + g_Work.rhs(1), 0.0, s.Y_Head};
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

// Row i of the head system: form = rhs.
void Set_Head_Row(int i, const Head_Form& form, double rhs) {
    FD_Work& w = g_Work;
    w.head_a(i, 1) = form.y;
    w.head_a(i, 2) = form.s;
    w.head_b(i) = rhs - form.g;
}

// The head's start from the head condition with right-hand sides b; false when the head
// system fails. Types 1 to 4 solve a system of order 2 in (y(1), s(1)): the head shear (or
// the given deflection) and the condition; type 5 is solved directly. A type outside 1 to 5
// keeps the head kept.
bool Close_Head(const Solver_State_Data& s, const Pass_Terms& t, const Head_Rhs& b, const Head_Start& kept,
                Head_Start& head) {
    FD_Work& w = g_Work;
    const Head_Terms f = Head_Terms_Of();
    const Head_Form condition = Condition_Row(s, t, f);
    switch (s.i_Type_BC) {
        case k_HeadShearMoment:
        case k_HeadShearSlope:
        case k_HeadShearRestraint: {
            const double r1 = R(t, 1);
            const Head_Form shear =
                (R(t, 2) / r1) * f.c3 - f.c2 + (t.qh2 / r1) * f.s2 + (0.5 * Kh4(t, 1) / r1) * f.y1;
            w.head_a.Fill(0.0);
            w.head_b.Fill(0.0);
            Set_Head_Row(1, shear, 0.5 * b.shear / r1);
            Set_Head_Row(2, condition, b.condition);
            break;
        }
        case k_HeadDeflectionMoment:
            w.head_a.Fill(0.0);
            w.head_b.Fill(0.0);
            Set_Head_Row(1, f.y1, b.deflection);
            Set_Head_Row(2, condition, b.condition);
            break;
        case k_HeadDeflectionSlope: {
            const double y1 = b.deflection;
            head = {y1, (b.condition - condition.g - condition.y * y1) / condition.s, false, 0.0};
            return true;
        }
        default:
            head = kept;
            return true;
    }
    w.pivot_row = Gauss_Solver(w.head_a, w.head_b, w.head_x, k_HeadUnknowns);
    if (w.pivot_row != 0) return false;
    const bool moment_given = s.i_Type_BC == k_HeadShearMoment || s.i_Type_BC == k_HeadDeflectionMoment;
    head = {w.head_x(1), w.head_x(2), moment_given, b.condition};
    return true;
}

// Substitutes down the pile from the head's start: the deflections, the second differences
// and the imaginary nodes into y. Node 1's row, with right-hand side rhs1, gives M(0) and so
// the node above the head; y(n + 1) follows from zero moment at the tip.
void Substitute_Down(const Pass_Terms& t, const Head_Start& head, double rhs1, Pile_Deflections& y) {
    const FD_Work& w = g_Work;
    const int n = t.n;
    const double y1 = head.y1, s1 = head.s1;
    y.y(1) = y1;
    y.d2y(1) = head.moment_given ? head.c2 : w.G(2) - w.P(2) * y1 - w.U(2) * s1;
    double chord = s1 + y.d2y(1);
    y.y(2) = y1 + chord;
    for (int j = 3; j <= n; ++j) {
        const double c = w.G(j) - w.P(j) * y.y(j - 1) - w.U(j) * chord;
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
    y.y_above2 = y.y_above1 - (s1 - y.d2y(0));
}

// The rows' right-hand sides of the solution: the lateral loads, less the tip shear at the tip.
void Set_Load_Rows(const Pass_Terms& t, double tip_shear) {
    FD_Work& w = g_Work;
    for (int j = 1; j <= t.n; ++j) w.rhs(j) = t.nd.q_DistLoad_Node(j) * t.h4;
    w.rhs(t.n) -= 2.0 * tip_shear * t.h3;
}

// The balance of solution y under the head condition of s. Forces: its head shear,
// (M(2) - M(0))/2h from the moments on either side of the head plus Q (y(2) - y(0))/2h from
// the thrust, as its node results give it, against the soil reactions less the distributed
// loads, summed over the nodes with half a spacing at each end, plus the tip shear; under a
// given head shear (types 1 to 3) also against that shear. Moments about the head, as the rows
// below the head sum them: M(1) + Q (y(1) - y(n)) + the soil reactions less the distributed
// loads times their distance from the head + the tip shear times the pile length = 0, their
// scale the largest of the head moment, the thrust's and the forces times the pile length.
Solution_Balance Balance_Of(const Solver_State_Data& s, const Pass_Terms& t, const Pile_Deflections& y) {
    Solution_Balance b{};
    const double m2 = Moment_h2(t, y, 2), m0 = R(t, 1) * y.d2y(0);
    const double thrust = t.qh2 * (y.y(2) - y.y_above1) / (2.0 * t.h3);
    b.head_shear = (m2 - m0) / (2.0 * t.h3) + thrust;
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
    b.forces.floor = k_TermsResolution *
                     (std::fabs(m2) + std::fabs(m0) + std::fabs(t.qh2) * (std::fabs(y.y(2)) + std::fabs(y.y_above1))) /
                     (2.0 * t.h3);
    b.moments.off = std::fabs(moment);
    b.moments.scale = std::max({std::fabs(head_moment), std::fabs(s.Q_Axial) * (std::fabs(y.y(1)) + std::fabs(y.y(t.n))),
                                length * std::max({reactions, loads, std::fabs(s.V_TipShear)})});
    return b;
}

// The residuals of solution y under the head condition of s: of every node row into rhs,
// and of the head rows, in the form that the head system solves.
Head_Rhs Residuals_Of(const Solver_State_Data& s, const Pass_Terms& t, const Pile_Deflections& y) {
    FD_Work& w = g_Work;
    const int n = t.n;
    Set_Load_Rows(t, s.V_TipShear);
    for (int j = 1; j < n; ++j) {
        const double bending = Moment_h2(t, y, j - 1) - 2.0 * Moment_h2(t, y, j) + Moment_h2(t, y, j + 1);
        w.rhs(j) -= bending + t.qh2 * y.d2y(j) + Kh4(t, j) * y.y(j);
    }
    w.rhs(n) -= 2.0 * Moment_h2(t, y, n - 1) - 2.0 * t.qh2 * (y.y(n) - y.y(n - 1)) + Kh4(t, n) * y.y(n);
    const Head_Rhs given = Solution_Head_Rhs(s, t);
    const double slope2h = y.y(2) - y.y_above1;
    double condition = y.d2y(1);
    if (s.i_Type_BC == k_HeadShearSlope || s.i_Type_BC == k_HeadDeflectionSlope) condition = slope2h;
    if (s.i_Type_BC == k_HeadShearRestraint) condition -= t.h * s.Kr_Head / (2.0 * R(t, 1)) * slope2h;
    const double shear = 2.0 * s.V_Head * t.h3 - (Moment_h2(t, y, 2) - R(t, 1) * y.d2y(0) + t.qh2 * slope2h);
    return {shear + w.rhs(1), given.condition - condition, given.deflection - y.y(1)};
}

// Closes the head of the factored and carried rows with its right-hand sides b and
// substitutes down the pile into y; false when the head system fails.
bool Close_And_Substitute(const Solver_State_Data& s, const Pass_Terms& t, const Head_Rhs& b, const Head_Start& kept,
                          Pile_Deflections& y) {
    Head_Start head{};
    if (!Close_Head(s, t, b, kept, head)) return false;
    Substitute_Down(t, head, g_Work.rhs(1), y);
    return true;
}

// y + dy over the solution's nodes, into sum.
void Add_Correction(const Pass_Terms& t, const Pile_Deflections& y, const Pile_Deflections& dy, Pile_Deflections& sum) {
    for (int j = 1; j <= t.n + 1; ++j) sum.y(j) = y.y(j) + dy.y(j);
    for (int j = 0; j <= t.n; ++j) sum.d2y(j) = y.d2y(j) + dy.d2y(j);
    sum.y_above1 = y.y_above1 + dy.y_above1;
    sum.y_above2 = y.y_above2 + dy.y_above2;
}

// Refines the solution while it is out of balance beyond the target and each step at least
// halves its imbalance: the residuals of its rows solved by the same factored rows and added.
// Keeps the best solution and its balance.
void Refine(const Solver_State_Data& s, const Pass_Terms& t) {
    FD_Work& w = g_Work;
    for (int k = 0; k < k_MostRefinements && Excess(w.balance, k_BalanceTarget) > 1.0; ++k) {
        const Head_Rhs b = Residuals_Of(s, t, w.solution);
        Carry_Rows_From_Tip(t);
        if (!Close_And_Substitute(s, t, b, Head_Start{}, w.correction)) return;
        Add_Correction(t, w.solution, w.correction, w.trial);
        const Solution_Balance refined = Balance_Of(s, t, w.trial);
        if (!(Excess(refined, k_BalanceTarget) <= k_RefinementGain * Excess(w.balance, k_BalanceTarget))) return;
        w.solution = w.trial;
        w.balance = refined;
    }
}

// Solves the pile of nodes under the head condition and axial load of s into the work
// solution; a type outside 1 to 5 keeps the head kept. A solution whose balance is not a
// number is left to its caller's not-a-number checks.
Solve_Outcome Solve_Into_Work(const Pile_Nodes_Data& nodes, const Solver_State_Data& s, const Head_Start& kept) {
    FD_Work& w = g_Work;
    const Pass_Terms t = Terms_Of(nodes, s.Q_Axial);
    Set_Load_Rows(t, s.V_TipShear);
    Factor_From_Tip(t, Rows::Carried);
    w.failure = Solve_Outcome::Small_Pivot;
    if (!Close_And_Substitute(s, t, Solution_Head_Rhs(s, t), kept, w.solution)) return w.failure;
    w.balance = Balance_Of(s, t, w.solution);
    if (std::isnan(w.balance.forces.off) || std::isnan(w.balance.moments.off)) return Solve_Outcome::Solved;
    Refine(s, t);
    w.failure = Solve_Outcome::Lost_Precision;
    return Excess(w.balance, k_BalanceLimit) <= 1.0 ? Solve_Outcome::Solved : w.failure;
}

// The largest change of deflection of a solution and its node.
struct Largest_Change {
    double dy;
    int node;
};

// Stores solution y in the model's deflections and second differences, returning the
// largest change of deflection from those it held: a change at the head is reported at
// node 2; ties keep the upper node.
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
    Solver_State.y_Imaginary1 = y.y_above1;
    Solver_State.y_Imaginary2 = y.y_above2;
    return largest;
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

// The negative pivots of the energy of the difference equations, in their units
// (R h^-3 y^2): the bending of every node whose moment is not given, R(m) c(m+1)^2,
// m = 2 to n - 1, and at the head under a given or restrained slope 2 R(1) share s(2)^2; the
// soil, k h^4 y^2 at each node, half at the tip and at a free head; less the axial load's
// work, Q h^2 s(j)^2 along each segment. These are the solver's own rows, those of the head
// and the tip halved, so its elimination from the tip gives their pivots down to node 3: its
// D(j), the tip's doubled. What is left at the head is, in y(1) and s(2) (a change of unknowns
// that keeps the count), [[2 DP(2) - DS(2) + R(2) U(3) - Q h^2 + k h^4 / 2, DP(2)],
// [DP(2), DS(2) + 2 R(1) share]], of which only the second row and column remain under a given
// head deflection. By the law of inertia, the count is that of the energy's negative
// eigenvalues; a zero pivot counts as positive.
int Negative_Pivots(const Solver_State_Data& s, const Pass_Terms& t) {
    const FD_Work& w = g_Work;
    int negative = 0;
    for (int j = t.n; j >= 3; --j)
        if (w.D_inv(j) < 0.0) ++negative;
    const double ds2 = w.U(2) / w.D_inv(2), dp2 = w.P(2) / w.D_inv(2);
    double turn = ds2 + 2.0 * R(t, 1) * Head_Turn_Share(s, t);
    if (turn < 0.0) ++negative;
    if (s.i_Type_BC == k_HeadDeflectionMoment || s.i_Type_BC == k_HeadDeflectionSlope) return negative;
    if (turn == 0.0) turn = std::numeric_limits<double>::min();
    const double shift = 2.0 * dp2 - ds2 + R(t, 2) * w.U(3) - t.qh2 + 0.5 * Kh4(t, 1);
    if (shift - dp2 * dp2 / turn < 0.0) ++negative;
    return negative;
}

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

// One line of a vector dump: name{i} = value.
std::string Dump_Line(const char* name, int i, double v, Decimal_Mark mark) {
    return std::string(name) + "{" + Fmt_I0(i) + "} = " + Fmt_ES(v, 12, 4, mark);
}

// The k_Run_SolveFailed block for pivot k of one channel, with the whole head storage.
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

// A node's secant bending stiffness this far below its initial stiffness is a hinge whose
// moment has reached its section's capacity.
constexpr double k_HingeStiffnessShare = 1e-4;

// The k_Run_SolveFailed block of the last solution, which refinement could not bring into
// balance, then the stop: the equation out of balance with its figures, the largest change
// of bending stiffness between neighbouring nodes, and what helps: where the softer of the
// two is a hinge, a stronger section or smaller loads; else a rigid part no stiffer than it
// need be, or fewer increments.
void Stop_On_Lost_Precision() {
    const Solution_Balance& b = g_Work.balance;
    const bool forces = Excess(b.forces, k_BalanceLimit) >= Excess(b.moments, k_BalanceLimit);
    const Stiffness_Change change = Largest_Stiffness_Change();
    const Pile_Nodes_Data& nd = Pile_Nodes;
    const int soft = nd.EI_Node(change.node) <= nd.EI_Node(change.node + 1) ? change.node : change.node + 1;
    const bool hinge = nd.EI_Node(soft) < k_HingeStiffnessShare * nd.EI_Initial_Node(soft);
    for (Channel ch : {Channel::Report, Channel::Messages}) {
        const Decimal_Mark mark = Channel_Mark(ch);
        auto value = [&](double x) { return Trim(Fmt_ES(x, 12, 4, mark)); };
        const std::string force = " " + Unit_Labels.c_UnitForce.Trimmed();
        const std::string moment = " " + Unit_Labels.c_UnitMoment.Trimmed();
        std::vector<std::string> lines = {"", "", "**** Runtime Error No. 11 ****", "",
                                          "Problem:  Solution failed: the solver could not bring the pile's equations into"};
        if (forces) {
            lines.insert(lines.end(),
                         {"          balance. The head shear of the solution is " + value(b.head_shear) + force +
                              "; the soil",
                          "          reactions, distributed loads and tip shear sum to " + value(b.carried) + force +
                              ": they differ",
                          "          by " + value(b.forces.off) + force + ", more than 1E-6 of the pile's largest force, " +
                              value(b.forces.scale) + force + "."});
        } else {
            lines.insert(lines.end(),
                         {"          balance. The moments about the pile head of the head moment, the thrust, the",
                          "          soil reactions, distributed loads and tip shear sum to " + value(b.moments.off) +
                              moment + ", more",
                          "          than 1E-6 of the largest of them, " + value(b.moments.scale) + moment + "."});
        }
        lines.insert(lines.end(), {"          The bending stiffness changes most between " + Node_Below_Head(change.node, mark) +
                                       ",",
                                   "          and node " + Fmt_I0(change.node + 1) + ": by " + value(change.ratio) + " times."});
        if (hinge) {
            lines.insert(lines.end(),
                         {"          Node " + Fmt_I0(soft) + " has fallen to " + value(nd.EI_Node(soft) / nd.EI_Initial_Node(soft)) +
                              " of its initial bending stiffness: a hinge",
                          "          whose moment has reached the capacity of its section.",
                          "Solution: Use a stronger pile section or smaller loads.", ""});
        } else {
            lines.insert(lines.end(),
                         {"Solution: A part of the pile stiffer than about 10,000 times the part next to it already acts",
                          "          as rigid: give it no more than that. Fewer pile increments may also help.", ""});
        }
        Write_Block(ch, lines);
    }
    Stop_Run(Error_Kind::Runtime, k_Run_SolveFailed);
}

}  // namespace

int fn_Buckling_Modes(const Pile_Nodes_Data& nodes, const Solver_State_Data& head, double q) {
    const Pass_Terms t = Terms_Of(nodes, q);
    Factor_From_Tip(t, Rows::Factored_Only);
    return Negative_Pivots(head, t);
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
    Stop_Run(Error_Kind::Runtime, k_Run_SolveFailed);
}

void Stop_On_Failed_Pass() {
    const FD_Work& w = g_Work;
    if (w.failure == Solve_Outcome::Lost_Precision) Stop_On_Lost_Precision();
    else Stop_On_Small_Pivot(w.pivot_row, w.head_a, w.head_b, w.head_x);
}

Solve_Outcome Solve_Pile(const Pile_Nodes_Data& nodes, const Solver_State_Data& head, Pile_Deflections& y) {
    const Solve_Outcome outcome = Solve_Into_Work(nodes, head, Head_Start{y.y(1), y.y(1) - y.y_above1, false, 0.0});
    if (outcome == Solve_Outcome::Solved) y = g_Work.solution;
    return outcome;
}

bool fn_Node2_Takes_Head_Stiffness() {
    return !Solver_State.b_Node2OwnStiffness && !fn_Is_Elastic_Section(Pile_Sections.NodeSection(2));
}

// The head stiffness carried to node 2 (unless node 2 is in an elastic section or keeps its
// own), then the solution from the current deflections, stored when it stands.
Solve_Outcome Solve_Pile_FD_Equations(int iteration) {
    Pile_Nodes_Data& nd = Pile_Nodes;
    Solver_State_Data& s = Solver_State;
    if (fn_Node2_Takes_Head_Stiffness()) nd.EI_Node(2) = nd.EI_Node(1);
    if (iteration == 1) s.dy_MaxChangePrev = 0.0;
    const Solve_Outcome outcome = Solve_Into_Work(nd, s, Head_Start{nd.y_Node(1), nd.y_Node(1) - s.y_Imaginary1, false, 0.0});
    if (outcome != Solve_Outcome::Solved) return outcome;
    const Largest_Change largest = Store_Solution(g_Work.solution);
    s.dy_MaxChange = largest.dy;
    s.i_dyMaxNode = largest.node;
    s.dy_MaxChangeDelta = std::fabs(largest.dy - s.dy_MaxChangePrev);
    s.dy_MaxChangePrev = largest.dy;
    return Solve_Outcome::Solved;
}

}  // namespace quarn
