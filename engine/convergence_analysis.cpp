// k_Run_IterationLimit: a load case that did not converge within the iteration limit,
// with the analysis of convergence performance and its recommendations, or the cycle its
// iterations fell into.

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/case_loop.h"
#include "engine/codes.h"
#include "engine/cycle_watch.h"
#include "engine/message_blocks.h"
#include "engine/output_files.h"
#include "engine/report_primitives.h"
#include "engine/run_options.h"
#include "engine/solver_state.h"
#include "engine/unit_labels.h"

namespace quarn {

namespace {

constexpr double k_ToleranceLimitUS = 0.0001;   // recommended upper limit of the tolerance (in)
constexpr double k_ToleranceLimitSI = 2.54e-6;  // the same (m)
constexpr long k_IterationsCeiling = 1000;      // the largest iteration limit the input allows
// 2^63: an estimate from here on fits no 64-bit integer count.
constexpr double k_EstimateCeiling = 9223372036854775808.0;

struct Convergence_Figures {
    bool us;         // US customary run
    double tol;      // convergence tolerance (in; m)
    double dy;       // largest change of deflection in the last iteration (in; m)
    long limit;      // iteration limit
    double tol_limit;  // recommended upper limit of the tolerance (in; m)
};

// The recommended upper limit of the convergence tolerance of the run's units. (in; m)
double Tolerance_Limit() { return Run_In_US_Units() ? k_ToleranceLimitUS : k_ToleranceLimitSI; }

std::string ES(double x) { return Fmt_ES(x, 12, 4, Rpt_Mark()); }

void Line(const std::string& text) { Rpt_Line(text); }
void Blank() { Out_Blank_Lines(Channel::Report, 1); }

// The heading of the analysis of convergence performance.
void Write_Analysis_Heading() {
    Out_Blank_Lines(Channel::Report, 2);
    Line(std::string(77, '-'));
    Line("         Analysis of Convergence Performance and Recommendations for         ");
    Line("         Modification of Iterations Limit and Convergence Tolerance          ");
    Line(std::string(77, '-'));
    Blank();
    Line("The following recommendations are made on the basis of an analysis of ");
    Line("convergence performance for the last analysis. ");
    Blank();
}

// Block T: the tolerance may be raised to the last change of deflection.
void Write_Tolerance_Advice(const Convergence_Figures& f, bool estimate_known) {
    if (f.us) {
        Line("The current value for convergence tolerance is less than the recommended upper limit of ");
        Line("0.0001 inches, so a solution is possible if the convergence tolerance is raised to a value ");
    } else {
        Line("The current value for convergence tolerance is less than the recommended upper limit of ");
        Line("0.00000254 meters, so a solution is possible if the convergence tolerance is raised to a value ");
    }
    Line("greater than " + ES(f.dy) + " " + Unit_Labels.c_UnitLength.Str() + ".");
    Blank();
    if (f.us) Line("It is recommended that the convergence tolerance not be raised above 0.0001 inches.");
    else if (estimate_known) Line("It is recommended that the convergence tolerance not be raised above 0.00000254 meters.");
    else Line("It is recommended that the convergence tolerance not be raised above 2.54E-6 meters.");
    Blank();
}

// Verdicts on an estimated n iterations: first on the tolerance, then on the change of
// deflection.
void Write_Verdicts(const Convergence_Figures& f, std::int64_t n) {
    if (f.tol < f.tol_limit && (!f.us || f.limit <= k_IterationsCeiling)) {
        if (n < k_IterationsCeiling) {
            Line("A solution may be possible by increasing the maximum number of iterations to above this value.");
        } else if (n > k_IterationsCeiling) {
            Line("The estimated number of iterations required to obtain a solution is greater than " +
                 std::string(f.us ? "1000" : "1,000") + ", so a ");
            Line("solution can only be obtained if the convergence tolerance is increased in value.");
            Blank();
        }
        if (f.dy < f.tol_limit) Write_Tolerance_Advice(f, true);
    }
    if (f.dy < f.tol_limit) return;
    if (n < k_IterationsCeiling && f.limit < k_IterationsCeiling) {
        Line("The analysis of convergence performance found that it is not likely that a ");
        Line("solution can be obtained by changing the solution criteria for this problem. ");
        Line("However, the maximum number of iterations is less than 1000, so a solution ");
        Line("may be obtained by raising the maximum number of iterations to 1000.");
        Blank();
    } else if (!(n == k_IterationsCeiling && f.limit < k_IterationsCeiling)) {
        Line("The analysis of convergence performance found that it is not possible to obtain a ");
        Line("solution by changing the solution criteria for this problem. This indicates that  ");
        Line("the pile is loaded above its structural and/or geotechnical capacity.");
    }
}

// What cycled, as the cycle block says it turned back and forth (the lines after "as the",
// the last ending where the averaging is told), and the curves that a solution's deflections
// satisfy through it.
struct Cycled_Names {
    std::vector<std::string> lines;
    std::string curves;
};

// The secant values of nodes that cycled, and the curves that give them.
struct Node_Names {
    const char* values;
    const char* curves;
};

Node_Names Node_Names_Of(const Cycled_Values& v) {
    if (v.soil_moduli && v.stiffness) return {"secant soil moduli and bending stiffness", "p-y and moment-curvature curves"};
    if (v.stiffness) return {"bending stiffness", "moment-curvature curves"};
    if (v.soil_moduli) return {"secant soil moduli", "p-y curves"};
    return {"secant values", "p-y curves"};
}

// What cycled, in the block's words and line breaks.
Cycled_Names Names_Of(const Cycled_Values& v) {
    const std::string lead = "iterations, not converging, as the ";
    if (v.tip_shear && !v.soil_moduli && !v.stiffness)
        return {{lead + "tip shear of the tip-shear curve turned back and", "forth. From there the new tip shears were"},
                "tip-shear curve"};
    const Node_Names nodes = Node_Names_Of(v);
    const std::string curves = std::string(nodes.curves) + " of every node";
    if (!v.tip_shear)
        return {{lead + nodes.values + " of some",
                 "nodes turned back and forth. From there the new values of the nodes that cycle were"},
                curves};
    return {{lead + nodes.values + " of some nodes",
             "and the tip shear of the tip-shear curve turned back and forth. From there the new",
             "values that cycle were"},
            curves + " and the tip-shear curve"};
}

// A positive change of deflection with its unit, in ten columns.
std::string Change(double dy) { return Fmt_ES(std::fabs(dy), 10, 4, Rpt_Mark()) + " " + Unit_Labels.c_UnitLength.Trimmed(); }

// An iteration found in a cycle: what cycled; the plain pass that refused the last converged
// averaged pass, or the last averaged pass, which did not converge; then either the node whose
// stiffness cycles at its section's capacity, or what more iterations, the tolerance and the
// increments can still do.
void Write_Cycle_Advice(const Node_Excess& at_capacity) {
    const Solver_State_Data& s = Solver_State;
    const Cycled_Names names = Names_Of(What_Cycled());
    const std::string by = Change(s.dy_MaxChange);
    Line("The iterations fell into a cycle at iteration " + Fmt_I0(s.i_CyclePass) +
         ": the deflections came back every " + Fmt_I0(s.i_CyclePeriod));
    for (const std::string& line : names.lines) Line(line);
    if (s.b_RefusedByLastPass) {
        Line("averaged with those they used. The averaged iteration " + Fmt_I0(s.i_RefusedPass) +
             " converged, but one plain");
        Line("iteration from its deflections, with the secant values they give, changed the deflection");
        Line("at node " + Fmt_I0(s.i_dyMaxNode) + " by " + by + ", more than the convergence tolerance: its deflections do not");
        Line("satisfy the " + names.curves + " within it.");
    } else {
        Line("averaged with those they used, and by iteration " + Fmt_I0(Run_Options.IterationsLimit) +
             " the averaged iterations had not");
        Line("converged: the last changed the deflection at node " + Fmt_I0(s.i_dyMaxNode) + " by " + by +
             ", more than the");
        Line("convergence tolerance.");
    }
    if (at_capacity.node > 0) {
        Line("The bending stiffness cycles at " + Node_Below_Head(at_capacity.node, Rpt_Mark()) +
             ", whose moment has");
        Line("reached the moment capacity of its section, " + Fmt_ES(at_capacity.limit, 10, 4, Rpt_Mark()) + " " +
             Unit_Labels.c_UnitMoment.Trimmed() + ": the pile may not carry the");
        Line("load. Use a stronger pile section or smaller loads.");
    } else if (s.i_RefusedPass > 0) {
        Line("More iterations help only while the averaged iterations still shrink their changes of");
        Line("deflection. The plain iterations that checked converged averaged iterations changed the");
        if (s.dy_RefusalMax < Tolerance_Limit()) {
            Line("deflections by " + Change(s.dy_RefusalMax) + " at most: a solution may be possible with a convergence");
            Line("tolerance just above that change or, with a lesser chance, with another number of pile");
            Line("increments.");
        } else {
            Line("deflections by " + Change(s.dy_RefusalMax) + " at most, above the recommended upper limit of the convergence");
            Line("tolerance, " + Change(Tolerance_Limit()) + ": a solution may be possible, with a lesser chance, with");
            Line("another number of pile increments.");
        }
    } else {
        Line("More iterations help only while the averaged iterations still shrink their changes of");
        Line("deflection; else a solution may be possible with a larger convergence tolerance or");
        Line("another number of pile increments.");
    }
    Blank();
}

}  // namespace

void Write_Non_Convergence_Figures() {
    const Solver_State_Data& s = Solver_State;
    const std::string unit = " " + Unit_Labels.c_UnitLength.Trimmed();
    Out_Blank_Lines(Channel::Report, 2);
    Line(std::string(36, '-'));
    Line("  ****  Runtime Error No. 10  ****  ");
    Line(std::string(36, '-'));
    Blank();
    Line("The analysis failed to converge within the limit of " + Fmt_I0(Run_Options.IterationsLimit) + " iterations.");
    Blank();
    Line("Maximum change in nodal deflections                      = " + ES(s.dy_MaxChange) + unit);
    Blank();
    Line("Maximum change in nodal deflections from prior iteration = " + ES(s.dy_MaxChangeDelta) + unit);
    Blank();
    Line("Minimum change in nodal deflections in all interations   = " + ES(s.dy_MaxChangeMin) + unit);
    Blank();
    Line("Specified convergence tolerance on nodal deflections     = " + ES(Run_Options.ConvergenceTolerance) + unit);
}

// The estimate extends the last change of deflection to the tolerance at the last rate
// of change: |limit + (dY - tol) / dDelta|, truncated to a 64-bit count; a quotient that
// is not finite or fits no such count cannot be computed.
void Write_Non_Convergence_Report(const Node_Excess& at_capacity) {
    const Solver_State_Data& s = Solver_State;
    const bool us = Run_In_US_Units();
    const Convergence_Figures f{us, Run_Options.ConvergenceTolerance, s.dy_MaxChange, Run_Options.IterationsLimit,
                                Tolerance_Limit()};
    Write_Non_Convergence_Figures();
    Write_Analysis_Heading();
    if (s.i_CyclePass > 0) {
        Write_Cycle_Advice(at_capacity);
        return;
    }
    const double estimate = std::fabs(f.limit + (f.dy - f.tol) / s.dy_MaxChangeDelta);
    if (std::isfinite(estimate) && estimate < k_EstimateCeiling) {
        const auto n = static_cast<std::int64_t>(estimate);
        Line("The estimated number of iterations needed to obtain a solution for the current convergence ");
        Line("tolerance value is " + Fmt_I0(n) + " iterations.");
        Blank();
        Write_Verdicts(f, n);
        return;
    }
    Line("The estimated number of iterations needed to obtain a solution cannot be computed.");
    Line("for the current convergence limit values.");
    Blank();
    const bool advise = us ? f.tol < f.tol_limit && f.limit <= k_IterationsCeiling && f.dy < f.tol_limit
                           : f.tol < f.tol_limit && f.dy < f.tol_limit;
    if (advise) Write_Tolerance_Advice(f, false);
}

}  // namespace quarn
