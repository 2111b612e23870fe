// Bar and strand layouts against their closed forms.

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "engine/model.h"
#include "input/bar_layout.h"
#include "support/stop_code.h"

namespace quarn_test {
namespace {

using namespace quarn;
using Positions = Arr1<double, k_MaxBars>;

// Expected centre of one bar or strand, measured from the middle of the section.
struct Point {
    double x, y;
};

// Bars count from 1. The tolerance of 1e-9 is absolute and leaves room for rounding only.
void Expect_At(const Positions& x, const Positions& y, int i, Point p) {
    EXPECT_NEAR(x(i), p.x, 1e-9) << "bar " << i;
    EXPECT_NEAR(y(i), p.y, 1e-9) << "bar " << i;
}

// Runs the circle layout with a cleared stop code; returns it (the error blocks go to stderr).
int Circle(Positions& x, Positions& y, double D, double cover, double& d, int bundles, int per_bundle, bool& ok) {
    // The error flag is global, so without this a code left by an earlier call would be returned
    // as the result of this one.
    quarn_test::Clear_Stop_Code();
    testing::internal::CaptureStderr();
    Compute_Rebar_Circle_Positions(x, y, D, cover, d, bundles, per_bundle, ok);
    testing::internal::GetCapturedStderr();
    return Run_State.i_ErrorFlag;
}

TEST(BarLayout, CircleOfSingleBarsPairsAndTriangles) {
    static Positions x, y;
    bool ok;
    double d = 1.0;
    // The bar circle has radius 36/2 - 3 - 1/2 = 14.5, and four bars sit every 90 degrees
    // counterclockwise from the positive x axis.
    ASSERT_EQ(Circle(x, y, 36.0, 3.0, d, 4, 1, ok), 0);
    EXPECT_TRUE(ok);
    for (auto [i, p] : {std::pair{1, Point{14.5, 0}}, {2, {0, 14.5}}, {3, {-14.5, 0}}, {4, {0, -14.5}}, {5, {0, 0}}})
        Expect_At(x, y, i, p);
    EXPECT_EQ(x(300), 0.0);

    ASSERT_EQ(Circle(x, y, 36.0, 3.0, d, 3, 2, ok), 0);
    // Arc over radius, 0.5 / 14.5 = 0.0345 rad, so the two centres are one bar diameter apart
    // along the arc and straddle the bundle's own angle.
    const double delta = 0.5 / 14.5;  // half the angle between the two bars of a pair
    const double third = 2.0 * std::numbers::pi / 3.0;
    Expect_At(x, y, 1, {14.5 * std::cos(-delta), 14.5 * std::sin(-delta)});
    Expect_At(x, y, 2, {14.5 * std::cos(delta), 14.5 * std::sin(delta)});
    // Bundle b holds bars 2b-1 and 2b: bar 4 is the second of the bundle at 120 degrees, bar 5 the
    // first of the one at 240.
    Expect_At(x, y, 4, {14.5 * std::cos(third + delta), 14.5 * std::sin(third + delta)});
    Expect_At(x, y, 5, {14.5 * std::cos(2 * third - delta), 14.5 * std::sin(2 * third - delta)});

    ASSERT_EQ(Circle(x, y, 36.0, 3.0, d, 2, 3, ok), 0);
    // The third bar lies inward by the height of an equilateral triangle of side d: 14.5 - 0.866 =
    // 13.634.
    Expect_At(x, y, 3, {14.5 - std::sqrt(3.0) / 2.0, 0});
    Expect_At(x, y, 6, {-(14.5 - std::sqrt(3.0) / 2.0), 0});
}

TEST(BarLayout, SingleBundleAndLargeBarDiameter) {
    static Positions x, y;
    bool ok;
    double d = 1.0;
    // A lone bundle is centred on the section instead of lying on the circle.
    ASSERT_EQ(Circle(x, y, 36.0, 3.0, d, 1, 1, ok), 0);
    Expect_At(x, y, 1, {0, 0});
    ASSERT_EQ(Circle(x, y, 36.0, 3.0, d, 1, 2, ok), 0);
    Expect_At(x, y, 1, {-0.5, 0});
    Expect_At(x, y, 2, {0.5, 0});
    d = 150.0;  // more than 100: taken as 0, also for the caller
    // With d as 0 the radius is 300/2 - 10 = 140; the given 150 would have made it 65.
    ASSERT_EQ(Circle(x, y, 300.0, 10.0, d, 2, 1, ok), 0);
    EXPECT_EQ(d, 0.0);
    Expect_At(x, y, 1, {140.0, 0});
}

TEST(BarLayout, ErrorsPlaceNothingThatDoesNotFit) {
    static Positions x, y;
    bool ok;
    double d = 1.0;
    // A marker value: if x(1) still reads 7 after a rejected call, nothing was placed there.
    x.Fill(7.0);
    EXPECT_EQ(Circle(x, y, 36.0, 3.0, d, 400, 1, ok), 242);  // 400 bundles would overrun the arrays
    EXPECT_FALSE(ok);
    EXPECT_EQ(x(1), 7.0);
    EXPECT_EQ(Circle(x, y, 36.0, 3.0, d, 100, 4, ok), 243);
    EXPECT_FALSE(ok);
    EXPECT_EQ(x(1), 7.0);
    // Wider than the circle of 36 but below 100, so it is rejected and not taken as 0.
    d = 37.0;
    EXPECT_EQ(Circle(x, y, 36.0, 3.0, d, 4, 1, ok), 239);
    EXPECT_FALSE(ok);
    d = 1.0;
    EXPECT_EQ(Circle(x, y, 36.0, 0.0, d, 4, 1, ok), 241);  // no cover: reported, bars still placed
    EXPECT_TRUE(ok);
    Expect_At(x, y, 1, {17.5, 0});
}

TEST(BarLayout, StrandsOnASquare) {
    static Positions x, y;
    bool ok;
    const double a = 5.75;  // (14 - 0.5) / 2 - 1
    for (auto* layout : {&Position_Strands_Square, &Position_Strands_Square_2}) {
        layout(x, y, 14.0, 1.0, 0.5, 8, ok);
        EXPECT_TRUE(ok);
        // Counterclockwise from the lower left corner, corners included.
        const Point eight[] = {{-a, -a}, {0, -a}, {a, -a}, {a, 0}, {a, a}, {0, a}, {-a, a}, {-a, 0}};
        for (int i = 1; i <= 8; ++i) Expect_At(x, y, i, eight[i - 1]);
        // The ninth strand does not fit the even spread over four sides and goes to the centre.
        layout(x, y, 14.0, 1.0, 0.5, 9, ok);
        Expect_At(x, y, 9, {0, 0});
    }
    const double third = 2.0 * a / 3.0;
    Position_Strands_Square(x, y, 14.0, 1.0, 0.5, 10, ok);
    // Of ten strands, two are left after one between each pair of corners. This layout gives them
    // to the bottom and top, at x = -1.917 and 1.917.
    const Point ten_1[] = {{-a, -a}, {-a + third, -a}, {a - third, -a}, {a, -a}, {a, 0},
                           {a, a},   {a - third, a},   {-a + third, a}, {-a, a}, {-a, 0}};
    for (int i = 1; i <= 10; ++i) Expect_At(x, y, i, ten_1[i - 1]);
    // The second layout gives the same two to the right and left sides instead.
    Position_Strands_Square_2(x, y, 14.0, 1.0, 0.5, 10, ok);
    const Point ten_2[] = {{-a, -a}, {0, -a},          {a, -a}, {a, -a + third}, {a, a - third},
                           {a, a},   {0, a},           {-a, a}, {-a, a - third}, {-a, -a + third}};
    for (int i = 1; i <= 10; ++i) Expect_At(x, y, i, ten_2[i - 1]);
    Position_Strands_Square(x, y, 14.0, 1.0, 0.5, 12, ok);
    Expect_At(x, y, 5, {a, -a + third});
    Expect_At(x, y, 12, {-a, -a + third});
    x.Fill(7.0);
    Position_Strands_Square(x, y, 14.0, 1.0, 0.5, 5, ok);
    Expect_At(x, y, 4, {-a, a});
    Expect_At(x, y, 5, {0, 0});
    EXPECT_EQ(x(6), 7.0);  // entries after the last strand are not touched
}

}  // namespace
}  // namespace quarn_test
