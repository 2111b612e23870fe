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

// Outer concrete and bars or strands at depth c and curvature phi: the stresses and slice
// forces of both, summed into F_Concrete and F_Rebar in slice order (the leading compression
// slices by Compression_Stresses). A slice force of zero leaves a sum as it is, so such
// slices are not summed: once the concrete has cracked, the strains fall from slice to slice,
// and every slice from one in tension on carries nothing; the bar sum runs over the slices
// that hold bar area.
void Concrete_And_Rebar_Force(double c, double phi) {
    Section_Work_Data& w = Section_Work;
    Compute_Rebar_Stresses();
    if (w.i_ConcreteModel == k_ConcreteNone) w.ConcSliceStress.Fill(0.0);
    Concrete_Trial trial = Start_Concrete_Trial();
    const int n = w.n_Slices;
    const double* strain = w.SliceStrain.v;
    const double *conc_area = w.ConcSliceArea.v, *bar_area = w.BarSliceArea.v, *bar_stress = w.BarSliceStress.v;
    double *conc_stress = w.ConcSliceStress.v, *conc_force = w.ConcSliceForce.v, *bar_force = w.BarSliceForce.v;
    double concrete = 0.0;
    int i = Compression_Stresses(trial, c, phi, conc_stress);
    for (int k = 0; k < i; ++k) {
        conc_force[k] = conc_area[k] * conc_stress[k];
        concrete += conc_force[k];
    }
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

// The slicing cases with outer concrete and bars or strands, and those with nothing else.
bool With_Concrete_And_Bars(int type) {
    return type == k_SquarePile || type == k_DrilledShaftOrRoundPile || type == k_NoncircularPileShaft ||
           type == k_CompositePile || type == k_SquarePileWithCore || type == k_DrilledShaftWithPipeInsert ||
           type == k_DrilledShaftWithPermanentCasing || type == k_DrilledShaftWithCasingAndCore;
}
bool Concrete_And_Bars_Only(int type) {
    return type == k_SquarePile || type == k_DrilledShaftOrRoundPile || type == k_NoncircularPileShaft ||
           type == k_CompositePile;
}

// The forces of the parts beyond the outer concrete and the bars, from the slice strains,
// and the net force F_TotalAxial of the slicing case, its parts summed in their order.
void Other_Parts_And_Total() {
    Section_Work_Data& w = Section_Work;
    switch (w.i_SectionType) {
    case k_SquarePile:
    case k_DrilledShaftOrRoundPile:
    case k_NoncircularPileShaft:
    case k_CompositePile: w.F_TotalAxial = w.F_Concrete + w.F_Rebar; break;
    case k_SquarePileWithCore:
        Core_Force();
        w.F_TotalAxial = w.F_Concrete + w.F_Rebar + w.F_Core;
        break;
    case k_DrilledShaftWithPipeInsert:
        Core_Force();
        Inner_Concrete_Force();
        w.F_TotalAxial = w.F_Concrete + w.F_Rebar + w.F_Core + w.F_InnerConcrete;
        break;
    case k_DrilledShaftWithPermanentCasing:
        Casing_Force();
        w.F_TotalAxial = w.F_Concrete + w.F_Casing + w.F_Rebar;
        break;
    case k_DrilledShaftWithCasingAndCore:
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

double Current_Curvature() {
    const Section_Work_Data& w = Section_Work;
    return w.Cur_MPhi_Curvature(w.i_Curv, w.i_Thrust);
}

}  // namespace

void Compute_Slice_Strains(double phi, double c) {
    Section_Work_Data& w = Section_Work;
    const double* y = w.SliceY.v;
    double* e = w.SliceStrain.v;
    for (int i = 0; i < k_NumSlices; ++i) e[i] = (c - y[i]) * phi;
}

void Compute_Axial_Thrust_Forces(int n, const double* c, double* force, bool& cracked_before_last) {
    Section_Work_Data& w = Section_Work;
    const double phi = Current_Curvature();
    const int type = w.i_SectionType;
    const bool concrete_and_bars = With_Concrete_And_Bars(type);
    double concrete[k_SearchDepths], rebar[k_SearchDepths];
    Concrete_Trial ends[k_SearchDepths];
    if (concrete_and_bars) {
        Bar_Force_Sums(n, c, phi, rebar);
        Concrete_Force_Sums(n, c, phi, concrete, ends);
    }
    for (int j = 0; j < n; ++j) {
        cracked_before_last = w.b_ConcreteCracked;
        if (concrete_and_bars) {
            Finish_Concrete_Trial(ends[j]);
            w.F_Concrete = concrete[j];
            w.F_Rebar = rebar[j];
        }
        if (!Concrete_And_Bars_Only(type)) Compute_Slice_Strains(phi, c[j]);
        Other_Parts_And_Total();
        force[j] = w.F_TotalAxial;
    }
}

void Compute_Trial_Slice_State(double c) {
    const double phi = Current_Curvature();
    Compute_Slice_Strains(phi, c);
    if (With_Concrete_And_Bars(Section_Work.i_SectionType)) Concrete_And_Rebar_Force(c, phi);
    Other_Parts_And_Total();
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
