// Plane geometry of the section slicing: rotation of vertex lists, the vertical extent and
// the area below a level of a polygon, the area and moment of inertia of a circle, the area
// of a circular segment, and the slice that holds a height.
#pragma once

#include <cmath>
#include <numbers>

#include "engine/capacities.h"
#include "engine/fixed_array.h"

namespace quarn {

// A list of vertex (or centre) coordinates in section axes (in; m).
using Vertex_Array = Arr1<double, k_MaxVertices>;

// Rotates the n vertices of (src_x, src_y) by RotMatrix into (dst_x, dst_y), whose other
// entries are cleared.
void Transform_Polygon(const Vertex_Array& src_x, const Vertex_Array& src_y, Vertex_Array& dst_x,
                       Vertex_Array& dst_y, int n);

// Smallest and largest y of the n vertices.
void Polygon_Y_Range(const Vertex_Array& y, int n, double& y_min, double& y_max);

// Signed area of the part of the polygon at or below y = level (positive counter-clockwise).
double fn_Polygon_Area_Below(const Vertex_Array& x, const Vertex_Array& y, int n, double level);

// Area of the polygon between the lines y = y_low and y = y_high.
double fn_Polygon_Strip_Area(const Vertex_Array& x, const Vertex_Array& y, int n, double y_low, double y_high);

// Area of a circle of diameter d: pi d^2 / 4.
inline double fn_Circle_Area(double d) { return 0.25 * std::numbers::pi * d * d; }

// Moment of inertia of a circle of diameter d about a diameter: pi d^4 / 64.
inline double fn_Circle_Inertia(double d) { return std::numbers::pi / 64.0 * std::pow(d, 4); }

// Area of the part of a circle of diameter d that lies within depth h of its top.
double fn_Circular_Segment_Area(double d, double h);

// Number of the slice holding the height y (section axes); n_Slices when none does.
int fn_FindSliceY(double y);

}  // namespace quarn
