// Plane geometry and slicing of sections against hand values.

#include <cmath>

#include <gtest/gtest.h>

#include "engine/codes.h"
#include "engine/model.h"
#include "engine/section_types.h"
#include "section/section_geometry.h"
#include "section/section_setup.h"
#include "section/section_slicing.h"
#include "section/section_work.h"

using namespace quarn;

namespace quarn_test {
namespace {

// A working section of the given slicing case and depth, without concrete constants.
Section_Work_Data& Working_Section(int slicing_case, double depth) {
    // Section_Work is one global object, so a second call inside a test hands back the same object
    // as the first, emptied by Clear_Model. PipeWallAndCasingRings needs this: the 0.5 in wall it
    // sets for the pipe has to be gone before the cased shaft is sliced.
    Clear_Model();
    Section_Work_Data& w = Section_Work;
    // The tests index slices 1 to 100 and boundaries 0 to 100, so they hold only while k_NumSlices
    // is 100.
    w.n_Slices = k_NumSlices;
    w.NSlicesReal = k_NumSlices;
    w.i_Angle = 1;
    w.i_SectionKind = k_KindReinforcingBars;
    w.i_SectionType = slicing_case;
    w.Cur_SectionDepth = depth;
    w.Cur_SectionWidth = depth;
    return w;
}

// The argument is not used: slicing works on the global Section_Work, so everything a case needs
// has to be set there before this call.
void Slice(Section_Work_Data&) { Initialize_EI_Vars(0.0, k_ConcreteNone); }

TEST(SectionGeometry, CircularSegmentAreas) {
    Working_Section(k_DrilledShaftOrRoundPile, 36.0);
    const double circle = M_PI * 36.0 * 36.0 / 4.0;
    // The second argument is the depth of the segment from the edge of the circle, not a height
    // from its centre: 18 of 36 gives the half circle. A depth below 0 counts as 0 and one above
    // the diameter as the whole circle, as -0.5 and 40 show.
    EXPECT_NEAR(fn_Circular_Segment_Area(36.0, 18.0), circle / 2.0, 1e-9);
    EXPECT_NEAR(fn_Circular_Segment_Area(36.0, 36.0), circle, 1e-9);
    EXPECT_NEAR(fn_Circular_Segment_Area(36.0, -0.5), 0.0, 1e-12);
    EXPECT_NEAR(fn_Circular_Segment_Area(36.0, 40.0), circle, 1e-9);
    // A segment of depth D/4: half-angle 60 degrees, area D^2/8 (2pi/3 - sin(2pi/3)).
    EXPECT_NEAR(fn_Circular_Segment_Area(36.0, 9.0), 36.0 * 36.0 / 8.0 * (2.0 * M_PI / 3.0 - std::sqrt(3.0) / 2.0), 1e-9);
}

// With a depth of 100 each slice is 1 thick, numbered from the top at y = 50 down. A height on a
// boundary belongs to the slice below it (49 gives 2, 0 gives 51), except that the bottom edge,
// -50, stays in slice 100. A height of 60, above the section, also gives 100.
TEST(SectionGeometry, SliceOfAHeight) {
    Section_Work_Data& w = Working_Section(k_DrilledShaftOrRoundPile, 100.0);
    Slice(w);
    const struct {
        double y;
        int slice;
    } cases[] = {{50.0, 1}, {49.5, 1}, {49.0, 2}, {-49.5, 100}, {-50.0, 100}, {60.0, 100}, {0.0, 51}};
    for (const auto& c : cases) EXPECT_EQ(fn_FindSliceY(c.y), c.slice) << c.y;
}

TEST(SectionGeometry, SquareAreasBelowLevels) {
    Section_Work_Data& w = Working_Section(k_SquarePile, 14.0);
    Vertex_Array x{}, y{};
    const double xs[4] = {-7, 7, 7, -7}, ys[4] = {-7, -7, 7, 7};
    for (int k = 1; k <= 4; ++k) x(k) = xs[k - 1], y(k) = ys[k - 1];
    // Levels are heights from the centre: the strip is 0.14 high and 14 wide, so 1.96. A level
    // under the polygon, such as -8, gives 0 and no negative area.
    EXPECT_NEAR(fn_Polygon_Strip_Area(x, y, 4, 6.86, 7.0), 1.96, 1e-12);
    EXPECT_NEAR(fn_Polygon_Area_Below(x, y, 4, -7.0), 0.0, 1e-12);
    EXPECT_NEAR(fn_Polygon_Area_Below(x, y, 4, 7.0), 196.0, 1e-12);
    EXPECT_NEAR(fn_Polygon_Area_Below(x, y, 4, 0.0), 98.0, 1e-12);
    EXPECT_NEAR(fn_Polygon_Area_Below(x, y, 4, -8.0), 0.0, 1e-12);
    Vertex_Array xc{}, yc{};  // the same square listed clockwise
    // Index 5 - k reverses the vertices, and the area takes its sign from their order: an outline
    // has to run counterclockwise to give a positive area.
    for (int k = 1; k <= 4; ++k) xc(k) = x(5 - k), yc(k) = y(5 - k);
    EXPECT_NEAR(fn_Polygon_Area_Below(xc, yc, 4, 7.0), -196.0, 1e-12);
    (void)w;
}

TEST(SectionGeometry, CircleSlicesAddUpToTheCircle) {
    Section_Work_Data& w = Working_Section(k_DrilledShaftOrRoundPile, 36.0);
    Slice(w);
    EXPECT_NEAR(w.SliceThickness, 0.36, 1e-12);
    EXPECT_DOUBLE_EQ(w.SliceBoundY(0), 18.0);
    // SliceBoundY is a height above the centre and falls from 18 to -18, while SliceY is the depth
    // of the slice's middle below the top edge: 0.36 / 2 = 0.18 for the first slice and 36 - 0.18
    // = 35.82 for the last.
    EXPECT_DOUBLE_EQ(w.SliceBoundY(100), -18.0);
    EXPECT_NEAR(w.SliceY(1), 0.18, 1e-12);
    EXPECT_NEAR(w.SliceY(100), 35.82, 1e-9);
    EXPECT_NEAR(w.ConcSliceArea(1), 1.723, 5e-4);
    EXPECT_NEAR(w.ConcSliceArea(50), 12.959, 5e-4);
    EXPECT_NEAR(w.TotalConcArea, M_PI * 36.0 * 36.0 / 4.0, 1e-9);
    for (int k = 1; k <= 50; ++k) EXPECT_NEAR(w.ConcSliceArea(k), w.ConcSliceArea(101 - k), 1e-9) << k;
}

// Bar of 0.79 in^2, diameter 1 in, centred 15 in above the centre of a 36 in shaft: from
// 15.5 down to 14.5, slices 7 to 10, its slice areas adding up to its area.
TEST(SectionGeometry, BarAreaIsCutIntoTheSlicesItCrosses) {
    Section_Work_Data& w = Working_Section(k_DrilledShaftOrRoundPile, 36.0);
    w.NumBars = 1;
    w.Cur_BarArea(1) = 0.79;
    w.Cur_BarDiameter(1) = 1.0;
    w.Cur_BarY(1) = 15.0;
    Slice(w);
    // The bar spans depths 2.5 to 3.5 below the top; divided by 0.36 these are 6.94 and 9.72,
    // hence slices 7 to 10. Slice 7 ends at 2.52 and so takes a sliver only 0.02 in deep.
    const double expected[4] = {0.0038, 0.2706, 0.3505, 0.1651};
    double sum = 0.0;
    for (int k = 7; k <= 10; ++k) {
        EXPECT_NEAR(w.BarSliceArea(k), expected[k - 7], 1e-4) << k;
        sum += w.BarSliceArea(k);
    }
    // A circle of diameter 1 has the area 0.7854, not 0.79, so this sum holds to 1e-12 only if the
    // slice parts are scaled to the given bar area.
    EXPECT_NEAR(sum, 0.79, 1e-12);
    EXPECT_NEAR(w.TotalBarArea, 0.79, 1e-12);
    EXPECT_NEAR(w.TotalConcArea, M_PI * 36.0 * 36.0 / 4.0 - 0.79, 1e-9);
}

TEST(SectionGeometry, PipeWallAndCasingRings) {
    Section_Work_Data& w = Working_Section(k_SteelPipePile, 24.0);
    w.Cur_CasingThickness = 0.5;
    Slice(w);
    double ring = 0.0;
    for (int k = 1; k <= 100; ++k) ring += w.CasingSliceArea(k);
    EXPECT_NEAR(ring, M_PI / 4.0 * (24.0 * 24.0 - 23.0 * 23.0), 1e-9);
    Section_Work_Data& c = Working_Section(k_DrilledShaftWithPermanentCasing, 24.0);
    Slice(c);  // a casing of no thickness leaves all the circle to the concrete
    for (int k = 1; k <= 100; ++k) EXPECT_EQ(c.CasingSliceArea(k), 0.0);
    EXPECT_NEAR(c.TotalConcArea, M_PI / 4.0 * 24.0 * 24.0, 1e-9);
}

TEST(SectionGeometry, PolygonSectionsTakeTheirDepthFromTheOutline) {
    Section_Work_Data& w = Working_Section(k_SquarePile, 14.0);
    Slice(w);
    EXPECT_DOUBLE_EQ(w.D_Section, 14.0);
    EXPECT_NEAR(w.SliceBoundY(0) - w.SliceBoundY(1), 0.14, 1e-12);
    EXPECT_NEAR(w.TotalConcArea, 196.0, 1e-9);
    // The depth handed in is 0, so the 20 expected below can come only from the outline, which
    // runs from -10 to 10.
    Section_Work_Data& o = Working_Section(k_NoncircularPileShaft, 0.0);
    const double h = 10.0, a = 0.2071 * 20.0;
    const double xs[8] = {a, h, h, a, -a, -h, -h, -a}, ys[8] = {-h, -a, a, h, h, a, -a, -h};
    o.n_OutlineVertices = 8;
    for (int k = 1; k <= 8; ++k) o.OutlineX(k) = xs[k - 1], o.OutlineY(k) = ys[k - 1];
    Slice(o);
    EXPECT_DOUBLE_EQ(o.D_Section, 20.0);
    // Each corner cut off is a triangle with legs h - a = 5.858, so the four take 2 x 5.858^2 =
    // 68.6 from 400.
    EXPECT_NEAR(o.TotalConcArea, 400.0 - 2.0 * (h - a) * (h - a), 1e-9);  // square less four corners
}

TEST(SectionGeometry, SmallestClearSpacingBetweenBars) {
    Section_Work_Data& w = Working_Section(k_DrilledShaftOrRoundPile, 36.0);
    w.NumBars = 8;
    for (int i = 1; i <= 8; ++i) {
        w.Cur_BarX(i) = 14.5 * std::cos(M_PI / 4.0 * (i - 1));
        w.Cur_BarY(i) = 14.5 * std::sin(M_PI / 4.0 * (i - 1));
        w.Cur_BarDiameter(i) = 1.0;
    }
    double spacing;
    int a, b;
    Compute_Min_Bar_Spacing(spacing, a, b);
    // Neighbours stand 45 degrees apart, so their centres are a chord of 11.10 in apart; half a
    // diameter at each end leaves 10.10 in clear.
    EXPECT_NEAR(spacing, 2.0 * 14.5 * std::sin(M_PI / 8.0) - 1.0, 1e-9);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    // Bars 1 and 2 touching (a bundle): the spacing is that of the nearest bars that do not touch.
    w.Cur_BarX(2) = w.Cur_BarX(1);
    w.Cur_BarY(2) = w.Cur_BarY(1) + 0.99;
    Compute_Min_Bar_Spacing(spacing, a, b);  // the other neighbours keep the chord of 45 degrees
    EXPECT_NEAR(spacing, 2.0 * 14.5 * std::sin(M_PI / 8.0) - 1.0, 1e-9);
    EXPECT_GE(a, 3);
    w.NumBars = 2;  // nothing but a bundle: no spacing
    Compute_Min_Bar_Spacing(spacing, a, b);
    EXPECT_EQ(spacing, 0.0);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
}

}  // namespace
}  // namespace quarn_test
