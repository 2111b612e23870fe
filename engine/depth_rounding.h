// Depths compared with a layer's top or bottom up to rounding.
#pragma once

namespace quarn {

// A depth this close to a soil point or a layer boundary lies on it. Node depths are
// multiples of the node spacing and miss a boundary given in the input by their rounding;
// every rule that compares a depth with a layer's top or bottom reads them through the
// three predicates below. (in; m)
inline constexpr double k_DepthTolerance = 1e-6;

// Depth x lies below the boundary by more than rounding.
constexpr bool fn_Depth_Below(double x, double boundary) { return x > boundary + k_DepthTolerance; }

// Depth x lies above the boundary by more than rounding.
constexpr bool fn_Depth_Above(double x, double boundary) { return x < boundary - k_DepthTolerance; }

// Depth x lies on the boundary up to rounding.
constexpr bool fn_Depth_On(double x, double boundary) {
    return !fn_Depth_Below(x, boundary) && !fn_Depth_Above(x, boundary);
}

}  // namespace quarn
