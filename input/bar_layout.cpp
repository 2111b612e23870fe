// Bar and strand layouts of the section plane.

#include "input/bar_layout.h"

#include <cmath>
#include <numbers>

#include "engine/output_files.h"
#include "engine/errors_warnings.h"

namespace quarn {

namespace {

constexpr int k_MaxBarsPerBundle = 3;
constexpr double k_MaxBarDiameter = 100.0;  // a larger bar diameter is taken as 0
constexpr int k_MinStrandsOnSquare = 4;     // one strand at each corner at least

// A runtime error of the circle layout: banner, blank line, Problem and Solution lines,
// blank line, to the report; the stop without the closing line.
void Layout_Error(int n, const char* banner, const char* problem, const char* solution) {
    Rpt_Line(banner);
    Rpt_Line("");
    Rpt_Line(problem);
    Rpt_Line(solution);
    Rpt_Line("");
    Stop_Run(Error_Kind::Runtime, n, Closing_Line::Omit);
}

// The point at radius r and angle phi (from +x towards +y) into entry i.
void Place_Polar(Arr1<double, k_MaxBars>& x, Arr1<double, k_MaxBars>& y, int i, double r, double phi) {
    x(i) = r * std::cos(phi);
    y(i) = r * std::sin(phi);
}

// The square layouts: h strands on each of the faces y = -a and y = +a (corners included),
// the rest between the corners of the faces x = +a and x = -a, counter-clockwise from (-a, -a).
void Position_Strands_On_Square(Arr1<double, k_MaxBars>& x, Arr1<double, k_MaxBars>& y, double D, double cover,
                                double d, int n, bool extra_pair_on_y_faces, bool& status) {
    status = true;
    const double a = (D - d) / 2.0 - cover;
    const int m = n % 2 == 1 ? n - 1 : n;
    if (n % 2 == 1) {
        x(n) = 0.0;
        y(n) = 0.0;
    }
    if (m < k_MinStrandsOnSquare) return;
    const int q = n / 4;
    const int r = n % 4;
    const int h = q + 1 + ((extra_pair_on_y_faces && (r == 2 || r == 3)) ? 1 : 0);
    const int v = m / 2 - h;
    const double h_step = 2.0 * a / (h - 1);
    const double v_step = 2.0 * a / (v + 1);
    int i = 0;
    for (int j = 0; j <= h - 1; ++j) {
        ++i;
        x(i) = -a + j * h_step;
        y(i) = -a;
    }
    for (int j = 1; j <= v; ++j) {
        ++i;
        x(i) = a;
        y(i) = -a + j * v_step;
    }
    for (int j = 0; j <= h - 1; ++j) {
        ++i;
        x(i) = a - j * h_step;
        y(i) = a;
    }
    for (int j = 1; j <= v; ++j) {
        ++i;
        x(i) = -a;
        y(i) = a - j * v_step;
    }
}

}  // namespace

void Compute_Rebar_Circle_Positions(Arr1<double, k_MaxBars>& x, Arr1<double, k_MaxBars>& y, double D,
                                    double cover, double& d, int n_bundles, int per_bundle, bool& status) {
    status = false;
    if (d > D) {
        Layout_Error(k_Run_BarOverDiameter, "**** Runtime Error No. 39 ****",
                     "Problem:  Input value for rebar diameter is greater than pile diameter.",
                     "Solution: Correct the pile geometry data.");
        return;
    }
    if (D <= 0.0) {
        Layout_Error(k_Run_PileDiameter, "**** Runtime Error No. 40 ****", "Problem:  Input pile diameter is less than zero.",
                     "Solution: Correct the pile geometry data.");
        return;
    }
    if (cover <= 0.0)
        Layout_Error(k_Run_CoverBelowZero, "**** Runtime Error No. 41 ****", "Problem:  Clear cover over rebar is less than zero.",
                     "Solution: Correct pile geometry data.");
    const bool bundles_ok = n_bundles > 0 && n_bundles <= k_MaxBars;
    if (!bundles_ok)
        Layout_Error(k_Run_BundleCount, "**** Runtime Error No. 42 ****",
                     "Problem:  Number of bar bundles is less than zero or greater than 300.",
                     "Solution: Correct pile geometry data.");
    const bool per_bundle_ok = per_bundle > 0 && per_bundle <= k_MaxBarsPerBundle;
    if (!per_bundle_ok)
        Layout_Error(k_Run_BarsPerBundle, "**** Runtime Error No. 43 ****",
                     "Problem:  Number of bars per bundle is less than zero or greater than 3.",
                     "Solution: Correct pile geometry data.");
    if (std::abs(d) > k_MaxBarDiameter) d = 0.0;
    const double R = (D - d) / 2.0 - cover;
    if (R <= 0.0)
        Layout_Error(k_Run_CircleRadius, "**** RUNTIME ERROR NO. 44 ****",
                     "Problem:  Computed diameter of rebar circle is less than or equal to zero.",
                     "Solution: Correct pile geometry data.");
    // A bundle count or size outside its range places no bar: the bars would not fit the arrays.
    if (!bundles_ok || !per_bundle_ok) return;

    x.Fill(0.0);
    y.Fill(0.0);
    const double step = 2.0 * std::numbers::pi / n_bundles;
    const double delta = R > 0.0 ? d / (2.0 * R) : 0.0;  // half the angle between two bars side by side
    const double inner_radius = R - std::sqrt(3.0) / 2.0 * d;  // third bar of a triangle, towards the centre
    for (int k = 1; k <= n_bundles; ++k) {
        const double theta = (k - 1) * step;
        if (per_bundle == 1) {
            Place_Polar(x, y, k, R, theta);
        } else if (per_bundle == 2) {
            Place_Polar(x, y, 2 * k - 1, R, theta - delta);
            Place_Polar(x, y, 2 * k, R, theta + delta);
        } else {
            Place_Polar(x, y, 3 * k - 2, R, theta - delta);
            Place_Polar(x, y, 3 * k - 1, R, theta + delta);
            Place_Polar(x, y, 3 * k, inner_radius, theta);
        }
    }
    if (n_bundles == 1 && per_bundle == 1) {
        x(1) = 0.0;
        y(1) = 0.0;
    } else if (n_bundles == 1 && per_bundle == 2) {
        x(1) = -d / 2.0;
        y(1) = 0.0;
        x(2) = d / 2.0;
        y(2) = 0.0;
    }
    status = true;
}

void Position_Strands_Square(Arr1<double, k_MaxBars>& x, Arr1<double, k_MaxBars>& y, double D, double cover,
                             double d, int n, bool& status) {
    Position_Strands_On_Square(x, y, D, cover, d, n, true, status);
}

void Position_Strands_Square_2(Arr1<double, k_MaxBars>& x, Arr1<double, k_MaxBars>& y, double D, double cover,
                               double d, int n, bool& status) {
    Position_Strands_On_Square(x, y, D, cover, d, n, false, status);
}

}  // namespace quarn
