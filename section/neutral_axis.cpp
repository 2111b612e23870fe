// Newton search for the neutral axis, section moment and curve lookup.

#include "section/neutral_axis.h"

#include <cmath>

#include "engine/codes.h"
#include "engine/errors_warnings.h"
#include "engine/output_files.h"
#include "engine/section_types.h"
#include "section/section_work.h"
#include "section/slice_forces.h"
#include "engine/unit_constants.h"

namespace quarn {

namespace {

constexpr int k_SearchIterationLimit = 1000;
constexpr double k_ZeroSlopeStep = 1e-8;          // depth step on a flat residual (in; m)
constexpr double k_StepUS = 1e-7;                 // difference step of the slope (in)
constexpr double k_ToleranceUS = 1e-6;            // depth step of convergence (in)
constexpr double k_ResidualFraction = 1e-6;       // converged residual, as a fraction of the force scale

// Force scale of the section: the span of axial force it can carry, and the thrust.
double Residual_Tolerance(double p) {
    const Section_Work_Data& w = Section_Work;
    return k_ResidualFraction * (std::fabs(w.Cur_AxialCapacity) + std::fabs(w.Cur_AxialTensileCapacity) + std::fabs(p));
}

// k_Run_NeutralAxis (report only), then the stop code.
void Report_Search_Failure(const char* first_line) {
    Rpt_Line("**** Runtime Error No. 16 ****");
    Out_Blank_Lines(Channel::Report, 1);
    Rpt_Line(first_line);
    Rpt_Line("Convergence for location of neutral axis is not possible.");
    Stop_Run(Error_Kind::Runtime, k_Run_NeutralAxis);
}

}  // namespace

double fn_Axial_Force_Residual(double c, double p) {
    Section_Work.c_NA_Trial = c;
    double force;
    bool cracked_before;
    Compute_Axial_Thrust_Forces(1, &c, &force, cracked_before);
    return force - p;
}

// Each iteration evaluates the residual at c, c - h and c + h, in that order and together
// (the trial depth stays c for the cracking test), and steps by Newton; a small step at a
// residual worse than the best one met restarts from the best depth; convergence needs a
// small step and a small residual. The residuals are net forces alone; at convergence the
// last evaluation, at c + h, is repeated from the same state with every slice table filled,
// for the moment of the point.
void Find_Neutral_Axis(int k) {
    Section_Work_Data& w = Section_Work;
    const double to_units = !Section_In_US_Units() ? k_MetresPerInch : 1.0;
    const double h = k_StepUS * to_units;
    const double tolerance = k_ToleranceUS * to_units;
    const double p = w.P_CurveThrust(w.i_Thrust);
    const double residual_tolerance = Residual_Tolerance(p);
    // The evaluation at mid-depth leaves nothing the iterations do not overwrite but the
    // curve's yield flag, so it is needed only while that flag is clear.
    if (w.b_SteelYielded) w.c_NA_Trial = 0.5 * w.D_Section;
    else fn_Axial_Force_Residual(0.5 * w.D_Section, p);
    if (std::fabs(w.c_NA_Prev) > w.D_Section) w.c_NA_Prev = 0.5 * w.D_Section;
    double c = w.c_NA_Prev;
    double best_c = c, best_r = 0.0;
    for (int iteration = 1;; ++iteration) {
        const double trial = w.c_NA_Trial;
        const double depths[k_SearchDepths] = {c, c - h, c + h};
        double force[k_SearchDepths];
        bool cracked_before_last;
        Compute_Axial_Thrust_Forces(k_SearchDepths, depths, force, cracked_before_last);
        const double r0 = force[0] - p, r_minus = force[1] - p, r_plus = force[2] - p;
        const double slope = (r_plus - r_minus) / (2.0 * h);
        if (std::isnan(r0) || std::isnan(slope)) {
            Report_Search_Failure("The axial force of the section is not a number at a trial neutral-axis depth.");
            return;
        }
        if (iteration == 1 || std::fabs(r0) < std::fabs(best_r)) {
            best_c = c;
            best_r = r0;
        }
        const double step = slope == 0.0 ? k_ZeroSlopeStep : -r0 / slope;
        const double c_next = c + step;
        w.c_NA_Trial = w.c_NA_Prev = c_next;
        if (iteration == k_SearchIterationLimit) {
            Report_Search_Failure("Location of neutral axis was not found within 1,000 iterations.");
            return;
        }
        if (std::fabs(step) <= tolerance && std::fabs(r0) > std::fabs(best_r)) {
            w.c_NA_Prev = c = best_c;
            continue;
        }
        if (std::fabs(step) <= tolerance && std::fabs(r0) <= residual_tolerance) {
            w.c_NA_Trial = trial;
            w.b_ConcreteCracked = cracked_before_last;
            Compute_Trial_Slice_State(c + h);
            w.c_NA_Trial = c_next;
            w.Cur_MPhi_NADepth(w.i_Curv, k) = c_next;
            return;
        }
        c = c_next;
    }
}

void Compute_Section_Moment(int k) {
    Section_Work_Data& w = Section_Work;
    const int i = w.i_Curv;
    w.M_Concrete = w.M_Core = w.M_InnerConcrete = w.M_Rebar = w.M_Casing = 0.0;
    switch (w.i_SectionType) {
    case k_SquarePile:
    case k_DrilledShaftOrRoundPile:
    case k_NoncircularPileShaft:
    case k_CompositePile: Compute_Concrete_Moment(); Compute_Rebar_Moment(); break;
    case k_SquarePileWithCore: Compute_Concrete_Moment(); Compute_Rebar_Moment(); Compute_Core_Moment(); break;
    case k_DrilledShaftWithPipeInsert:
        Compute_Concrete_Moment();
        Compute_Rebar_Moment();
        Compute_Core_Moment();
        Compute_Concrete_Moment_Inside_Core();
        break;
    case k_DrilledShaftWithPermanentCasing: Compute_Concrete_Moment(); Compute_Rebar_Moment(); Compute_Casing_Moment(); break;
    case k_DrilledShaftWithCasingAndCore:
        Compute_Concrete_Moment();
        Compute_Rebar_Moment();
        Compute_Casing_Moment();
        Compute_Core_Moment();
        Compute_Concrete_Moment_Inside_Core();
        break;
    case k_SteelPipePile: Compute_Casing_Moment(); break;
    default: break;
    }
    double m = w.M_Concrete + w.M_Core + w.M_InnerConcrete + w.M_Rebar + w.M_Casing;
    const bool pipe = w.i_SectionType == k_SteelPipePile;
    if (!pipe && i > 1) m = std::max(m, w.Cur_MPhi_Moment(i - 1, k));  // the moment column never falls
    const double phi = w.Cur_MPhi_Curvature(i, k);
    const double c = w.Cur_MPhi_NADepth(i, k);
    w.Cur_MPhi_Moment(i, k) = m;
    w.Cur_MPhi_EI(i, k) = m / phi;
    w.Cur_MPhi_StrainComp(i, k) = phi * c + (pipe ? 0.0 : w.PrestressStrainConcrete);
    w.Cur_MPhi_StrainTens(i, k) = phi * (c - w.D_Section);
}

// Linear between the two points around x, along the first interval below the curve's start,
// the last ordinate beyond its end; equal abscissae give the lower point's ordinate.
void Interp_Section_Curve(int k, double x, double& result, const Curve_Table& x_table, const Curve_Table& y_table,
                          int n) {
    if (n < 2) {
        result = y_table(1, k);
        return;
    }
    if (x > x_table(n, k)) {
        result = y_table(n, k);
        return;
    }
    int j = 1;
    while (x > x_table(j + 1, k) && j + 1 < n) ++j;
    const double dx = x_table(j + 1, k) - x_table(j, k);
    result = dx == 0.0 ? y_table(j, k) : y_table(j, k) + (x - x_table(j, k)) * (y_table(j + 1, k) - y_table(j, k)) / dx;
}

}  // namespace quarn
