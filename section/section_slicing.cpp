// Slice areas of the parts of a section.

#include "section/section_slicing.h"

#include <cmath>
#include <numbers>

#include "engine/codes.h"
#include "engine/section_types.h"
#include "section/section_geometry.h"
#include "section/section_work.h"

namespace quarn {

namespace {

constexpr double k_TouchingSpacing = 1e-4;  // clear spacings up to this are bars that touch (in; m)

// Cuts a circle-like part of the given area, extending from y_top down to y_bottom, into the
// slices it crosses: SegAreaWork(top..bottom) receives the part's area in each of them, the
// cumulative areas of a circle of diameter seg_d differenced, the last slice taking the rest.
void Distribute_Circle(double seg_d, double y_top, double y_bottom, double area, int& top, int& bottom) {
    Section_Work_Data& w = Section_Work;
    top = fn_FindSliceY(y_top);
    bottom = fn_FindSliceY(y_bottom);
    if (top == bottom) {
        w.SegAreaWork(top) = area;
        return;
    }
    for (int k = top; k < bottom; ++k) w.SegAreaWork(k) = fn_Circular_Segment_Area(seg_d, y_top - w.SliceBoundY(k));
    w.SegAreaWork(bottom) = area;
    for (int k = bottom; k > top; --k) w.SegAreaWork(k) -= w.SegAreaWork(k - 1);
}

// Whole circle of diameter d centred on the section: cumulative areas to each boundary,
// differenced into part(1..n).
void Slice_Full_Circle(double d, Arr1<double, k_NumSlices>& part) {
    Section_Work_Data& w = Section_Work;
    const int n = w.n_Slices;
    for (int k = 1; k < n; ++k) w.SegAreaWork(k) = fn_Circular_Segment_Area(d, 0.5 * d - w.SliceBoundY(k));
    w.SegAreaWork(n) = fn_Circle_Area(d);
    for (int k = n; k >= 2; --k) part(k) = w.SegAreaWork(k) - w.SegAreaWork(k - 1);
    part(1) = w.SegAreaWork(1);
}

// Every slice of a rectangle holds D W / 100 of concrete.
void Slice_Rectangle() {
    Section_Work_Data& w = Section_Work;
    for (int k = 1; k <= w.n_Slices; ++k) w.ConcSliceArea(k) = w.D_Section * w.W_Section / w.NSlicesReal;
}

void Slice_Circle() { Slice_Full_Circle(Section_Work.D_Section, Section_Work.ConcSliceArea); }

// Concrete of each slice: the strip of the rotated outline between its boundaries.
void Slice_Polygon() {
    Section_Work_Data& w = Section_Work;
    for (int k = 1; k <= w.n_Slices; ++k) {
        w.ConcSliceArea(k) = fn_Polygon_Strip_Area(w.OutlineXt, w.OutlineYt, w.n_OutlineVertices,
                                                   w.Y_SectionTop - k * w.SliceThickness,
                                                   w.Y_SectionTop - (k - 1) * w.SliceThickness);
    }
}

// Total concrete and bar areas of the slices.
void Sum_Area_Totals() {
    Section_Work_Data& w = Section_Work;
    w.TotalConcArea = 0.0;
    w.TotalBarArea = 0.0;
    for (int k = 1; k <= w.n_Slices; ++k) {
        w.TotalConcArea += w.ConcSliceArea(k);
        w.TotalBarArea += w.BarSliceArea(k);
    }
}

}  // namespace

void Compute_Slice_Areas() {
    Section_Work_Data& w = Section_Work;
    switch (w.i_SectionType) {
    case k_SquarePile: Slice_Rectangle(); Compute_Rebar_Slice_Areas(); break;
    case k_SquarePileWithCore: Slice_Rectangle(); Compute_Rebar_Slice_Areas(); Compute_Core_Slice_Areas(1); break;
    case k_DrilledShaftOrRoundPile: Slice_Circle(); Compute_Rebar_Slice_Areas(); break;
    case k_DrilledShaftWithPipeInsert: Slice_Circle(); Compute_Rebar_Slice_Areas(); Compute_Core_Slice_Areas(1); break;
    case k_DrilledShaftWithPermanentCasing: Slice_Circle(); Compute_Casing_Slice_Areas(); Compute_Rebar_Slice_Areas(); break;
    case k_DrilledShaftWithCasingAndCore:
        Slice_Circle();
        Compute_Casing_Slice_Areas();
        Compute_Rebar_Slice_Areas();
        Compute_Core_Slice_Areas(1);
        break;
    case k_SteelPipePile: Compute_Casing_Slice_Areas(); return;  // no concrete, no bars, no totals
    case k_NoncircularPileShaft: Slice_Polygon(); Compute_Rebar_Slice_Areas(); break;
    case k_CompositePile:
        Slice_Polygon();
        Compute_Rebar_Slice_Areas();
        for (int k = 1; k <= w.n_Cores; ++k) Compute_Core_Slice_Areas(k);
        break;
    default: return;
    }
    Sum_Area_Totals();
}

// Each bar's extent is fixed by its nominal diameter, its cut by the circle of its area.
void Compute_Rebar_Slice_Areas() {
    Section_Work_Data& w = Section_Work;
    w.BarSliceArea.Fill(0.0);
    w.SegAreaWork.Fill(0.0);
    // A bar's extent is its nominal diameter. A strand's is the circle of its area, centred
    // on it: the nominal diameter of a seven-wire strand is wider than that circle, and the
    // circle hung from the top of the wider extent would shift every strand towards the
    // compression edge, so that a symmetric pile would bend under its prestress alone.
    const bool strands = w.i_SectionKind >= k_FirstPrestressedKind;
    for (int i = 1; i <= w.NumBars; ++i) {
        const double d_equivalent = std::sqrt(4.0 * w.Cur_BarArea(i) / std::numbers::pi);
        const double extent = strands ? d_equivalent : w.Cur_BarDiameter(i);
        const double y_top = w.BarYt(i) + 0.5 * extent;
        int top, bottom;
        Distribute_Circle(d_equivalent, y_top, y_top - extent, w.Cur_BarArea(i), top, bottom);
        for (int k = top; k <= bottom; ++k) w.BarSliceArea(k) += w.SegAreaWork(k);
    }
    w.BarFirstSlice = w.BarLastSlice = w.n_BarAreaSlices = 0;
    for (int k = 1; k <= w.n_Slices; ++k) {
        w.ConcSliceArea(k) -= w.BarSliceArea(k);
        if (w.BarSliceArea(k) == 0.0) continue;
        if (w.BarFirstSlice == 0) w.BarFirstSlice = k;
        w.BarLastSlice = k;
        w.BarAreaSlices(++w.n_BarAreaSlices) = k;
    }
}

void Compute_Core_Slice_Areas(int k) {
    Section_Work_Data& w = Section_Work;
    const double dc = w.Cur_InnerDiameter(k);
    const double yc = w.CoreYt(k);
    const double t = w.Cur_CoreThickness;
    w.CoreSliceArea.Fill(0.0);
    w.InnerConcSliceArea.Fill(0.0);
    w.SegAreaWork.Fill(0.0);
    const double top = yc + 0.5 * dc;
    Distribute_Circle(dc, top, top - dc, fn_Circle_Area(dc), w.CoreTopSlice, w.CoreBottomSlice);
    for (int i = 1; i <= w.n_Slices; ++i) {
        w.CoreSliceArea(i) = w.SegAreaWork(i);
        w.ConcSliceArea(i) -= w.CoreSliceArea(i);
    }
    if (t <= 0.0 && !w.b_Cur_FillCoreWithConcrete) return;  // a void: its circle is all the core holds
    const double di = dc - 2.0 * t;
    int inner_top, inner_bottom;
    w.SegAreaWork.Fill(0.0);
    Distribute_Circle(di, top - t, yc - 0.5 * dc + t, fn_Circle_Area(di), inner_top, inner_bottom);
    for (int i = 1; i <= w.n_Slices; ++i) w.CoreSliceArea(i) -= w.SegAreaWork(i);
    if (w.i_InnerConcreteModel != k_ConcreteNone && w.b_Cur_FillCoreWithConcrete) {
        for (int i = 1; i <= w.n_Slices; ++i) w.InnerConcSliceArea(i) = w.SegAreaWork(i);
    }
}

void Compute_Casing_Slice_Areas() {
    Section_Work_Data& w = Section_Work;
    const double d = w.D_Section;
    const double t = w.Cur_CasingThickness;
    w.CasingSliceArea.Fill(0.0);
    w.SegAreaWork.Fill(0.0);
    if (t <= 0.0) return;
    Slice_Full_Circle(d, w.CasingSliceArea);
    const double di = d - 2.0 * t;
    int top, bottom;
    w.SegAreaWork.Fill(0.0);
    Distribute_Circle(di, 0.5 * d - t, -0.5 * d + t, fn_Circle_Area(di), top, bottom);
    for (int k = 1; k <= w.n_Slices; ++k) w.CasingSliceArea(k) -= w.SegAreaWork(k);
    if (w.i_SectionType == k_SteelPipePile) return;
    for (int k = 1; k <= w.n_Slices; ++k) w.ConcSliceArea(k) -= w.CasingSliceArea(k);
}

void Compute_Slice_Centroids() {
    Section_Work_Data& w = Section_Work;
    w.SliceY(1) = w.D_Section / (2.0 * w.n_Slices);
    for (int k = 1; k < w.n_Slices; ++k) w.SliceY(k + 1) = w.SliceY(k) + w.D_Section / w.n_Slices;
}

// The smallest clear spacing among pairs of bars that do not touch (the bars of a bundle do);
// 0 for bars 1 and 2 when every pair touches or there are fewer than two bars.
void Compute_Min_Bar_Spacing(double& spacing, int& bar_a, int& bar_b) {
    const Section_Work_Data& w = Section_Work;
    spacing = 0.0;
    bar_a = bar_b = w.NumBars;
    if (w.NumBars < 2) return;
    bar_a = 1;
    bar_b = 2;
    bool found = false;
    for (int i = 1; i <= w.NumBars; ++i) {
        for (int j = i + 1; j <= w.NumBars; ++j) {
            const double s = std::hypot(w.Cur_BarX(i) - w.Cur_BarX(j), w.Cur_BarY(i) - w.Cur_BarY(j)) -
                             0.5 * (w.Cur_BarDiameter(i) + w.Cur_BarDiameter(j));
            if (s <= k_TouchingSpacing || (found && s >= spacing)) continue;
            spacing = s;
            bar_a = i;
            bar_b = j;
            found = true;
        }
    }
}

}  // namespace quarn
