// Slice forces, part forces and part moments of a section.

#include "section/slice_forces.h"

#include <algorithm>

#include "engine/codes.h"
#include "engine/section_types.h"
#include "section/concrete_models.h"
#include "section/section_work.h"
#include "section/steel_models.h"

namespace quarn {

namespace {

using Slice_Array = Arr1<double, k_NumSlices>;

// force(i) = area(i) x stress(i) for slices first..last; returns their sum.
double Slice_Forces(const Slice_Array& area, const Slice_Array& stress, Slice_Array& force, int first, int last) {
    const double* a = area.v;
    const double* f = stress.v;
    double* p = force.v;
    double total = 0.0;
    for (int i = first - 1; i < last; ++i) {
        p[i] = a[i] * f[i];
        total += p[i];
    }
    return total;
}

// Sum of force(i) x (D/2 - SliceY(i)) over slices first..last.
double Part_Moment(const Slice_Array& force, int first, int last) {
    const Section_Work_Data& w = Section_Work;
    const double half_depth = 0.5 * w.D_Section;
    const double* p = force.v;
    const double* y = w.SliceY.v;
    double m = 0.0;
    for (int i = first - 1; i < last; ++i) m += p[i] * (half_depth - y[i]);
    return m;
}

// Outer concrete and bars or strands: the stresses and slice forces of both, summed into
// F_Concrete and F_Rebar in slice order. A slice force of zero leaves a sum as it is, so
// such slices are not summed: once the concrete has cracked, the strains fall from slice to
// slice, and every slice from one in tension on carries nothing; the bar sum runs over the
// slices that hold bar area.
void Concrete_And_Rebar_Force() {
    Section_Work_Data& w = Section_Work;
    Compute_Rebar_Stresses();
    if (w.i_ConcreteModel == k_ConcreteNone) w.ConcSliceStress.Fill(0.0);
    Concrete_Trial trial = Start_Concrete_Trial();
    const int n = w.n_Slices;
    const double* strain = w.SliceStrain.v;
    const double *conc_area = w.ConcSliceArea.v, *bar_area = w.BarSliceArea.v, *bar_stress = w.BarSliceStress.v;
    double *conc_stress = w.ConcSliceStress.v, *conc_force = w.ConcSliceForce.v, *bar_force = w.BarSliceForce.v;
    double concrete = 0.0;
    int i = 0;
    for (; i < n; ++i) {
        if (Concrete_Done(trial, strain[i], strain[n - 1])) break;
        conc_stress[i] = Concrete_Slice_Stress(trial, strain[i]);
        conc_force[i] = conc_area[i] * conc_stress[i];
        concrete += conc_force[i];
    }
    std::fill(conc_stress + i, conc_stress + n, 0.0);
    std::fill(conc_force + i, conc_force + n, 0.0);
    Finish_Concrete_Trial(trial);
    double rebar = 0.0;
    if (w.BarFirstSlice != 0) {
        for (int k = w.BarFirstSlice - 1; k < w.BarLastSlice; ++k) bar_force[k] = bar_area[k] * bar_stress[k];
        for (int k = 1; k <= w.n_BarAreaSlices; ++k) rebar += bar_force[w.BarAreaSlices(k) - 1];
    }
    w.F_Concrete = concrete;
    w.F_Rebar = rebar;
}

// Outer concrete and bars or strands: with their slice tables, or their net forces alone.
void Concrete_And_Rebar(double c, double phi, bool tables) {
    Section_Work_Data& w = Section_Work;
    if (tables) {
        Concrete_And_Rebar_Force();
        return;
    }
    w.F_Rebar = Bar_Force_Sum(c, phi);
    w.F_Concrete = Concrete_Force_Sum(c, phi);
}

// Casing or pipe wall: stresses, slice forces and F_Casing.
void Casing_Force() {
    Compute_Casing_Steel_Stresses();
    Compute_Casing_Force();
}

// Steel core: stresses, the slice forces of its slices and F_Core (0 without a core).
void Core_Force() {
    Section_Work_Data& w = Section_Work;
    Compute_Core_Steel_Stresses();
    if (w.Cur_InnerDiameter(1) <= 0.0) {
        w.F_Core = 0.0;
        w.CoreSliceForce.Fill(0.0);
        return;
    }
    w.F_Core = Slice_Forces(w.CoreSliceArea, w.CoreSliceStress, w.CoreSliceForce, w.CoreTopSlice, w.CoreBottomSlice);
}

// Concrete inside the core: stresses and, for a filled core, forces and F_InnerConcrete.
void Inner_Concrete_Force() {
    Section_Work_Data& w = Section_Work;
    Compute_Core_Concrete_Stresses();
    if (w.i_InnerConcreteModel == k_ConcreteNone || !w.b_Cur_FillCoreWithConcrete) {
        w.F_InnerConcrete = 0.0;
        return;
    }
    w.F_InnerConcrete = Slice_Forces(w.InnerConcSliceArea, w.InnerConcSliceStress, w.InnerConcSliceForce, 1, w.n_Slices);
}

// The part forces of the slicing case at depth c for the current point's curvature, summed
// into F_TotalAxial; the tables of the outer concrete and the bars only when asked for (the
// other parts work from the slice strains and always fill theirs).
void Sum_Part_Forces(double c, bool tables) {
    Section_Work_Data& w = Section_Work;
    const double phi = w.Cur_MPhi_Curvature(w.i_Curv, w.i_Thrust);
    const int type = w.i_SectionType;
    const bool concrete_and_bars_only =
        type == k_SquarePile || type == k_DrilledShaftOrRoundPile || type == k_NoncircularPileShaft || type == k_CompositePile;
    if (tables || !concrete_and_bars_only) Compute_Slice_Strains(phi, c);
    switch (type) {
    case k_SquarePile:
    case k_DrilledShaftOrRoundPile:
    case k_NoncircularPileShaft:
    case k_CompositePile:
        Concrete_And_Rebar(c, phi, tables);
        w.F_TotalAxial = w.F_Concrete + w.F_Rebar;
        break;
    case k_SquarePileWithCore:
        Concrete_And_Rebar(c, phi, tables);
        Core_Force();
        w.F_TotalAxial = w.F_Concrete + w.F_Rebar + w.F_Core;
        break;
    case k_DrilledShaftWithPipeInsert:
        Concrete_And_Rebar(c, phi, tables);
        Core_Force();
        Inner_Concrete_Force();
        w.F_TotalAxial = w.F_Concrete + w.F_Rebar + w.F_Core + w.F_InnerConcrete;
        break;
    case k_DrilledShaftWithPermanentCasing:
        Concrete_And_Rebar(c, phi, tables);
        Casing_Force();
        w.F_TotalAxial = w.F_Concrete + w.F_Casing + w.F_Rebar;
        break;
    case k_DrilledShaftWithCasingAndCore:
        Concrete_And_Rebar(c, phi, tables);
        Casing_Force();
        Core_Force();
        Inner_Concrete_Force();
        w.F_TotalAxial = w.F_Concrete + w.F_Casing + w.F_Rebar + w.F_Core + w.F_InnerConcrete;
        break;
    case k_SteelPipePile:
        Casing_Force();
        w.F_TotalAxial = w.F_Casing;
        break;
    default: break;
    }
}

}  // namespace

void Compute_Slice_Strains(double phi, double c) {
    Section_Work_Data& w = Section_Work;
    const double* y = w.SliceY.v;
    double* e = w.SliceStrain.v;
    for (int i = 0; i < k_NumSlices; ++i) e[i] = (c - y[i]) * phi;
}

void Compute_Axial_Thrust_Force(double c) { Sum_Part_Forces(c, false); }

void Compute_Trial_Slice_State(double c) { Sum_Part_Forces(c, true); }

// Slices without bar area keep a zero force.
void Compute_Rebar_Force() {
    Section_Work_Data& w = Section_Work;
    w.F_Rebar = w.BarFirstSlice == 0 ? 0.0
                                     : Slice_Forces(w.BarSliceArea, w.BarSliceStress, w.BarSliceForce, w.BarFirstSlice,
                                                    w.BarLastSlice);
}

void Compute_Casing_Force() {
    Section_Work_Data& w = Section_Work;
    if (w.Cur_CasingThickness <= 0.0) {
        w.F_Casing = 0.0;
        w.CasingSliceForce.Fill(0.0);
        return;
    }
    w.F_Casing = Slice_Forces(w.CasingSliceArea, w.CasingSliceStress, w.CasingSliceForce, 1, w.n_Slices);
}

void Compute_Concrete_Moment() {
    Section_Work_Data& w = Section_Work;
    w.M_Concrete = Part_Moment(w.ConcSliceForce, 1, w.n_Slices);
}

void Compute_Concrete_Moment_Inside_Core() {
    Section_Work_Data& w = Section_Work;
    w.M_InnerConcrete = Part_Moment(w.InnerConcSliceForce, 1, w.n_Slices);
}

void Compute_Rebar_Moment() {
    Section_Work_Data& w = Section_Work;
    w.M_Rebar = Part_Moment(w.BarSliceForce, 1, w.n_Slices);
}

void Compute_Core_Moment() {
    Section_Work_Data& w = Section_Work;
    w.M_Core = Part_Moment(w.CoreSliceForce, w.CoreTopSlice, w.CoreBottomSlice);
}

void Compute_Casing_Moment() {
    Section_Work_Data& w = Section_Work;
    w.M_Casing = Part_Moment(w.CasingSliceForce, 1, w.n_Slices);
}

}  // namespace quarn
