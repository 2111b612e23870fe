// Geometry and slice tables of the working section.

#include "section/section_setup.h"

#include <cmath>

#include "engine/codes.h"
#include "engine/section_types.h"
#include "section/concrete_models.h"
#include "section/prestress_strains.h"
#include "section/section_geometry.h"
#include "section/section_slicing.h"
#include "section/section_work.h"

namespace quarn {

namespace {

constexpr int k_RectangleVertices = 4;

// RotMatrix for the loading angle (radians).
void Set_Rotation(double angle) {
    auto& r = Section_Work.RotMatrix;
    r(1, 1) = std::cos(angle);
    r(1, 2) = -std::sin(angle);
    r(2, 1) = std::sin(angle);
    r(2, 2) = std::cos(angle);
}

// Bar centres in the loading direction.
void Rotate_Bars() {
    Section_Work_Data& w = Section_Work;
    Transform_Polygon(w.Cur_BarX, w.Cur_BarY, w.BarXt, w.BarYt, w.NumBars);
}

// Centres of the first n cores in the loading direction.
void Rotate_Cores(int n) {
    Section_Work_Data& w = Section_Work;
    Transform_Polygon(w.CoreX, w.CoreY, w.CoreXt, w.CoreYt, n);
}

// Outline as input counter-clockwise from the bottom left corner: (-W/2, -D/2) .. (-W/2, D/2).
void Set_Rectangle_Outline() {
    Section_Work_Data& w = Section_Work;
    const double hw = 0.5 * w.W_Section, hd = 0.5 * w.D_Section;
    w.n_OutlineVertices = k_RectangleVertices;
    const double x[k_RectangleVertices] = {-hw, hw, hw, -hw};
    const double y[k_RectangleVertices] = {-hd, -hd, hd, hd};
    for (int k = 1; k <= k_RectangleVertices; ++k) {
        w.OutlineX(k) = x[k - 1];
        w.OutlineY(k) = y[k - 1];
    }
}

// Slices of an outline: its rotated vertical extent cut into equal slices from the top.
void Slice_Outline_Extent() {
    Section_Work_Data& w = Section_Work;
    Transform_Polygon(w.OutlineX, w.OutlineY, w.OutlineXt, w.OutlineYt, w.n_OutlineVertices);
    Polygon_Y_Range(w.OutlineYt, w.n_OutlineVertices, w.Y_SectionBottom, w.Y_SectionTop);
    w.D_Section = w.Y_SectionTop - w.Y_SectionBottom;
    w.SliceThickness = std::fabs(w.Y_SectionTop - w.Y_SectionBottom) / w.NSlicesReal;
    for (int k = 0; k <= w.n_Slices; ++k) w.SliceBoundY(k) = w.Y_SectionTop - k * w.SliceThickness;
}

// Slices of a circular section: its diameter cut into equal slices from the top.
void Slice_Circle_Extent() {
    Section_Work_Data& w = Section_Work;
    w.SliceThickness = w.D_Section / w.NSlicesReal;
    for (int k = 0; k <= w.n_Slices; ++k) w.SliceBoundY(k) = 0.5 * w.D_Section - k * w.SliceThickness;
}

}  // namespace

void Initialize_EI_Vars(double angle, int concrete_model) {
    Section_Work_Data& w = Section_Work;
    w.D_Section = w.Cur_SectionDepth;
    const bool rectangle = w.i_SectionType == k_SquarePile || w.i_SectionType == k_SquarePileWithCore;
    w.W_Section = rectangle ? w.Cur_SectionWidth : w.Cur_SectionDepth;
    Set_Rotation(angle);
    switch (w.i_SectionType) {
    case k_SquarePile:
    case k_SquarePileWithCore:
        Set_Rectangle_Outline();
        Rotate_Bars();
        if (w.i_SectionType == k_SquarePileWithCore) Rotate_Cores(1);
        Slice_Outline_Extent();
        break;
    case k_NoncircularPileShaft:
    case k_CompositePile:
        Rotate_Bars();
        if (w.i_SectionType == k_CompositePile && w.n_Cores >= 1) Rotate_Cores(w.n_Cores);
        Slice_Outline_Extent();
        break;
    case k_DrilledShaftOrRoundPile:
    case k_DrilledShaftWithPermanentCasing: Rotate_Bars(); Slice_Circle_Extent(); break;
    case k_DrilledShaftWithPipeInsert:
    case k_DrilledShaftWithCasingAndCore:
        Rotate_Bars();
        Rotate_Cores(1);
        Slice_Circle_Extent();
        break;
    case k_SteelPipePile: Slice_Circle_Extent(); break;
    default: break;
    }
    Compute_Slice_Areas();
    Compute_Slice_Centroids();
    Compute_Concrete_Parameters(concrete_model);
    if (w.i_SectionKind >= k_FirstPrestressedKind && w.i_Angle == 1) Calc_Bending_Strains_Due_To_Prestressing();
}

}  // namespace quarn
