// The section cut into horizontal slices of equal thickness, numbered from the compression
// edge: the area of every part of the section in every slice, and the slice centroids.
#pragma once

namespace quarn {

// Slice areas of every part of the current slicing case, and the area totals.
void Compute_Slice_Areas();

// Bars or strands into BarSliceArea, taken off the concrete.
void Compute_Rebar_Slice_Areas();

// Core k: its steel ring into CoreSliceArea and its filling into InnerConcSliceArea, the
// whole core circle taken off the concrete.
void Compute_Core_Slice_Areas(int k);

// Casing ring (or pipe wall) into CasingSliceArea, taken off the concrete but for the pipe.
void Compute_Casing_Slice_Areas();

// Depth of the mid-height of every slice below the compression edge.
void Compute_Slice_Centroids();

// Smallest clear spacing between two bars that do not touch, and the two bars.
void Compute_Min_Bar_Spacing(double& spacing, int& bar_a, int& bar_b);

}  // namespace quarn
