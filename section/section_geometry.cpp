// Plane geometry of the section slicing.

#include "section/section_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "section/section_work.h"

namespace quarn {

namespace {

constexpr double k_DuplicateDistance2 = 1e-8;  // squared distance below which two clipped vertices merge
constexpr double k_RightAngleCosine = 1e-12;   // a cosine this small is a half-angle of pi/2

// Vertices of a polygon clipped against a half-plane.
struct Clip_List {
    Vertex_Array x;
    Vertex_Array y;
    int n;
};

// Adds the vertex (x, y) at the end of the clipped list.
void Append(Clip_List& out, double x, double y) {
    ++out.n;
    out.x(out.n) = x;
    out.y(out.n) = y;
}

// The edge from vertex a to vertex b of the source list, clipped to y <= level, appended
// to out: the first inside vertex once, the crossing point of the level, the end vertex.
void Clip_Polygon_Edge(const Vertex_Array& x, const Vertex_Array& y, int a, int b, Clip_List& out, double level) {
    const bool a_in = y(a) <= level;
    const bool b_in = y(b) <= level;
    if (!a_in && !b_in) return;
    if (a_in && out.n == 0) Append(out, x(a), y(a));
    if (a_in != b_in) {
        const double xc = x(a) == x(b) ? x(a) : x(a) + (level - y(a)) / ((y(b) - y(a)) / (x(b) - x(a)));
        Append(out, xc, level);
    }
    if (b_in) Append(out, x(b), y(b));
}

// Drops vertex j, the later vertices moving down one place.
void Remove_Vertex(Clip_List& list, int j) {
    for (int k = j; k < list.n; ++k) {
        list.x(k) = list.x(k + 1);
        list.y(k) = list.y(k + 1);
    }
    --list.n;
}

// Drops a closing vertex equal to the first and every vertex that nearly repeats an earlier one.
void Remove_Repeated_Vertices(Clip_List& list) {
    if (list.n > 0 && list.x(1) == list.x(list.n) && list.y(1) == list.y(list.n)) --list.n;
    for (int i = 1; i <= list.n; ++i) {
        int j = i + 1;
        while (j <= list.n) {
            const double dx = list.x(j) - list.x(i);
            const double dy = list.y(j) - list.y(i);
            if (dx * dx + dy * dy < k_DuplicateDistance2) Remove_Vertex(list, j);
            else ++j;
        }
    }
}

}  // namespace

void Transform_Polygon(const Vertex_Array& src_x, const Vertex_Array& src_y, Vertex_Array& dst_x,
                       Vertex_Array& dst_y, int n) {
    const auto& r = Section_Work.RotMatrix;
    dst_x.Fill(0.0);
    dst_y.Fill(0.0);
    for (int k = 1; k <= n; ++k) {
        dst_x(k) = r(1, 1) * src_x(k) + r(1, 2) * src_y(k);
        dst_y(k) = r(2, 1) * src_x(k) + r(2, 2) * src_y(k);
    }
}

void Polygon_Y_Range(const Vertex_Array& y, int n, double& y_min, double& y_max) {
    y_min = y(1);
    y_max = y(1);
    for (int k = 2; k <= n; ++k) {
        y_min = std::min(y_min, y(k));
        y_max = std::max(y_max, y(k));
    }
}

// Sutherland-Hodgman clip against y <= level, then the shoelace area of what is left.
double fn_Polygon_Area_Below(const Vertex_Array& x, const Vertex_Array& y, int n, double level) {
    Clip_List out;
    out.n = 0;
    for (int k = 1; k < n; ++k) Clip_Polygon_Edge(x, y, k, k + 1, out, level);
    if (n >= 1) Clip_Polygon_Edge(x, y, n, 1, out, level);
    Remove_Repeated_Vertices(out);
    if (out.n < 3 || out.n > Section_Work.n_Slices) return 0.0;
    double twice_area = 0.0;
    for (int k = 1; k <= out.n; ++k) {
        const int next = k == out.n ? 1 : k + 1;
        twice_area += out.x(k) * out.y(next) - out.x(next) * out.y(k);
    }
    return 0.5 * twice_area;
}

double fn_Polygon_Strip_Area(const Vertex_Array& x, const Vertex_Array& y, int n, double y_low, double y_high) {
    return fn_Polygon_Area_Below(x, y, n, y_high) - fn_Polygon_Area_Below(x, y, n, y_low);
}

// Area = d^2/8 (2t - sin 2t), t the half-angle of the segment, cos t = 1 - h/(d/2).
double fn_Circular_Segment_Area(double d, double h) {
    const double c = std::clamp(1.0 - h / (0.5 * d), -1.0, 1.0);  // a depth outside 0..d: none or all
    double t = 0.5 * std::numbers::pi;
    if (std::fabs(c) >= k_RightAngleCosine) {
        t = std::atan(std::sqrt(std::fabs(1.0 - c * c)) / c);
        if (c < 0.0) t += std::numbers::pi;
    }
    return d * d / 8.0 * (2.0 * t - std::sin(2.0 * t));
}

// The first slice i with SliceBoundY(i - 1) >= y > SliceBoundY(i).
int fn_FindSliceY(double y) {
    const auto& bound = Section_Work.SliceBoundY;
    for (int i = 1; i <= Section_Work.n_Slices; ++i) {
        if (bound(i - 1) >= y && y > bound(i)) return i;
    }
    return Section_Work.n_Slices;
}

}  // namespace quarn
